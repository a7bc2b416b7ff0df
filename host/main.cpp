// dornavel: the stand-in host's command-line program. It loads the DORNAVEL
// library from the build's own library directory and runs one command on it.
#include <iostream>
#include <string>
#include <vector>

#include "host/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // No command and help need no library.
  if (args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h")
    return RunCommand(TableTypeSource(), args, std::cout, std::cerr);
  DornavelLibrary lib;
  if (!lib.ok()) {
    std::cerr << "dornavel: " << lib.error() << "\n";
    return 1;
  }
  LibraryTypeSource types(lib);
  return RunCommand(types, args, std::cout, std::cerr);
}
