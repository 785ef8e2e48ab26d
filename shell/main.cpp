// vortelian: the working environment of the algorithms course.
#include <cstdio>
#include <string>

#include "console/terminal.h"
#include "shell/main_loop.h"

int main() {
  std::string why;
  if (!console::StartTerminal(&why)) {
    std::fprintf(stderr, "vortelian : %s\n", why.c_str());
    return 1;
  }
  const int code = shell::RunShell();
  console::StopTerminal();
  return code;
}
