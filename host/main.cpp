// dornavel: the stand-in host's command-line program.
#include <cstdio>
#include <cstring>
#include <string>

#include "host/library.h"
#include "platform/framework/ql_record.h"

namespace {

const char* kUsage =
    "usage: dornavel <command> [arguments]\n"
    "\n"
    "commands:\n"
    "  types            list the types the library exports\n"
    "  describe TYPE    list a type's properties with their kinds and descriptions\n"
    "  help             show this text\n";

int Types(const DornavelLibrary& lib) {
  for (const auto& t : lib.Types()) std::printf("%s\n", t.c_str());
  return 0;
}

int Describe(const DornavelLibrary& lib, const std::string& type) {
  QL_ModelType* m = lib.Create(type);
  if (!m) {
    std::fprintf(stderr, "dornavel: unknown type '%s' (dornavel types lists them)\n", type.c_str());
    return 2;
  }
  std::printf("%s\n", m->QL_DefaultDESCRIPTION() ? m->QL_DefaultDESCRIPTION() : type.c_str());
  for (const auto& line : QL_RenderRegistrations(*m)) std::printf("  %s\n", line.c_str());
  m->Release();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QL_Session::Get().SetFatalHandler([](const std::string& message) { throw QL_FatalError{message}; });
  if (argc < 2 || !std::strcmp(argv[1], "help") || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    std::fputs(kUsage, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  DornavelLibrary lib;
  if (!lib.ok()) {
    std::fprintf(stderr, "dornavel: %s\n", lib.error().c_str());
    return 1;
  }
  try {
    std::string cmd = argv[1];
    if (cmd == "types") return Types(lib);
    if (cmd == "describe") {
      if (argc != 3) {
        std::fprintf(stderr, "dornavel: describe takes one type name\n");
        return 2;
      }
      return Describe(lib, argv[2]);
    }
    std::fprintf(stderr, "dornavel: unknown command '%s'\n%s", cmd.c_str(), kUsage);
    return 2;
  } catch (const QL_FatalError& e) {
    std::fprintf(stderr, "dornavel: error: %s\n", e.message.c_str());
    return 3;
  }
}
