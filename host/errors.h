// The one error the host raises: a message for the user and the exit status
// that goes with it. Framework fatal errors met while the host drives an
// instance are turned into this with the instance named.
#pragma once

#include <stdexcept>
#include <string>

enum HostExit : int {
  kExitOk = 0,
  kExitFailed = 1,  // the model or the solver failed
  kExitUsage = 2,   // bad command line: unknown type, property, option or value
};

class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& message, HostExit exit = kExitFailed)
      : std::runtime_error(message), exit_(exit) {}
  HostExit exit() const { return exit_; }

 private:
  HostExit exit_;
};
