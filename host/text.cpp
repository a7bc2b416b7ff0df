#include "text.h"

#include <cmath>
#include <cstdio>

std::string Join(const std::vector<std::string>& items, const char* sep, size_t most) {
  std::string out;
  for (size_t n = 0; n < items.size() && n < most; ++n) out += (n ? sep : "") + items[n];
  if (items.size() > most) out += " and " + std::to_string(items.size() - most) + " more";
  return out;
}

std::string FormatNumber(double v, int digits) {
  if (std::isnan(v)) return "nan";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}
