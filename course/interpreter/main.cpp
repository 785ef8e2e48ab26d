// M-T-P.Exe FILE N|S|P OUI|NON LIMIT: compiles an algorithm of the course, then
// runs it (N), simulates it (S) or translates it into Python (P) in the terminal the shell hands over.
#include <string>

#include "console/plain_text.h"
#include "course/interpreter/arguments.h"
#include "course/interpreter/session.h"
#include "course/interpreter/terminal_io.h"

int main(int argc, char** argv) {
  interp::InstallInterruptHandlers();
  interp::SessionConsole con;
  con.inTerminal = interp::IsTerminal(0);
  con.outTerminal = interp::IsTerminal(1);

  interp::Arguments args;
  std::string error;
  if (!interp::ParseArguments(argc, argv, args, error)) {
    interp::ScreenOutput out;
    out.fd = 2;
    out.terminal = interp::IsTerminal(2);
    interp::ScreenWrite(out, "M-T-P.Exe : " + error + ".\n" + interp::UsageText());
    interp::ScreenFlush(out);
    if (con.inTerminal) {
      interp::ScreenWrite(out, console::PressEnterTo("revenir"));
      interp::ScreenFlush(out);
      interp::LineInput in;
      interp::WaitForEnter(in);
    }
    return interp::kExitUsage;
  }
  if (args.translate) return interp::TranslateSession(args, con);
  return interp::RunSession(args, con);
}
