// The dornavel program's commands, over a type source: the program passes
// the loaded DORNAVEL library, the tests a table of their own types.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "host/errors.h"
#include "host/type_source.h"

// Runs one command line (the arguments after the program name) and returns
// the exit status: 0 done, 1 the model or solver failed, 2 a usage error.
// Results go to out, messages to err.
int RunCommand(const TypeSource& types, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The help text.
extern const char* const kDornavelUsage;
