// Small text helpers for the host's messages and listings.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The items separated by sep; past `most` items, "and N more".
std::string Join(const std::vector<std::string>& items, const char* sep = ", ", size_t most = static_cast<size_t>(-1));
// A number with up to `digits` significant digits; "nan" for not a number.
std::string FormatNumber(double v, int digits);
