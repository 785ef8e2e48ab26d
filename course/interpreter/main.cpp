// M-T-P.Exe FILE N|S|V|P OUI|NON LIMIT: compiles an algorithm of the course,
// then runs it (N) or simulates it (S) in the terminal the shell hands over,
// checks it against its cases (V) or translates it into Python (P);
// M-T-P.Exe FOLDER C CASES [REPORT] checks a class's submissions.
#include <string>

#include "console/plain_text.h"
#include "course/interpreter/arguments.h"
#include "course/interpreter/class_report.h"
#include "course/interpreter/session.h"
#include "course/interpreter/terminal_io.h"
#include "course/interpreter/verify.h"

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
    interp::LineInput in = interp::KeyboardOf(con);
    interp::EndSession(out, in, con);
    return interp::kExitUsage;
  }
  if (args.verify) return interp::RunVerification(args, con);
  if (args.classReport) return interp::RunClassReport(args, con);
  if (args.translate) return interp::TranslateSession(args, con);
  return interp::RunSession(args, con);
}
