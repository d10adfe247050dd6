// plenavo dialog

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/cli/commands.h"
#include "host/core/problems.h"
#include "host/files/special_folders.h"

namespace plenavo {

ExitStatus RunDialog(std::vector<std::string> arguments) {
  std::string program = ApplicationFolder() / "bin" / "plenavo-dialog";
  // The array borrows its pointers from program and arguments, which both outlive the call, and
  // execv needs the null at its end. After a successful execv nothing below runs.
  std::vector<char*> argv = {program.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  PrintProblem(program, std::strerror(errno));
  return kExitTrouble;
}

}  // namespace plenavo
