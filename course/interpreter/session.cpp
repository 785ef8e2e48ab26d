// Compile, run, and the work files.
#include "course/interpreter/session.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <new>
#include <string>

#include "console/cp437.h"
#include "console/plain_text.h"
#include "console/textfile.h"
#include "course/interpreter/codegen.h"
#include "course/interpreter/terminal_io.h"
#include "course/interpreter/trace_writer.h"
#include "course/interpreter/value_changes.h"
#include "course/interpreter/value_format.h"
#include "course/interpreter/vm.h"
#include "course/lang/front_end.h"
#include "course/lang/listing.h"

namespace interp {

uint64_t RandomSeed() {
  if (const char* given = std::getenv("VORTELIAN_GRAINE"); given && *given) {
    char* end = nullptr;
    errno = 0;
    const unsigned long long seed = std::strtoull(given, &end, 10);
    if (errno == 0 && end && *end == '\0') return seed;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(getpid()) << 32);
}

namespace {

// Diagnostics shown on the terminal when compilation fails; all of them are
// in the listing.
constexpr size_t kDiagnosticsShown = 10;

struct WorkFile {
  const char* name;
  console::TextWriter writer;
  bool open = false;
};

bool Create(WorkFile& f, std::vector<std::string>& problems) {
  f.open = console::CreateText(f.writer, f.name);
  if (!f.open) problems.push_back(std::string("impossible de créer ") + f.name);
  return f.open;
}

void Close(WorkFile& f, std::vector<std::string>& problems) {
  if (!f.open) return;
  if (!console::CloseWriter(f.writer)) problems.push_back(std::string("écriture de ") + f.name + " impossible");
  f.open = false;
}

void Line(WorkFile& f, const std::string& utf8) {
  if (f.open) console::WriteTextLine(f.writer, console::ToCp437(utf8));
}

// A simulation without a trace changes no value: "Valeurs.Vtn" is emptied,
// so that no earlier run's stands beside the new trace.
void NoValues(std::vector<std::string>& problems) {
  WorkFile values{kValuesFile, {}};
  Create(values, problems);
  Close(values, problems);
}

int CompileFailed(const lang::Compilation& c, const Arguments& args, ScreenOutput& screen, LineInput& input,
                  const SessionConsole& con, std::vector<std::string>& problems) {
  const size_t errors = lang::ErrorCount(c);
  WorkFile data{kDataFile, {}};
  WorkFile results{kResultsFile, {}};
  Create(data, problems);
  Create(results, problems);
  Line(results, "La compilation a échoué : " + lang::ErrorCountText(errors) + ".");
  Line(results, "Les messages sont sous les lignes de l'algorithme, dans la fenêtre Algorithme (Fcompil.Vtn).");
  if (args.simulate) {
    WorkFile trace{kTraceFile, {}};
    if (Create(trace, problems))
      console::WriteTextLine(trace.writer, console::ToCp437("000Pas de trace : la compilation a échoué (voir Fcompil.Vtn)."));
    Close(trace, problems);
    NoValues(problems);
  }
  Close(data, problems);
  Close(results, problems);
  if (con.outTerminal) ClearScreen(screen);
  Say(screen, "La compilation de " + console::Cp437ToUtf8(console::FileLineToCp437(args.file)) +
                  " a échoué : " + lang::ErrorCountText(errors) + ".");
  for (size_t i = 0; i < c.diagnostics.size() && i < kDiagnosticsShown; ++i)
    Say(screen, "  " + lang::FormatDiagnostic(c.diagnostics[i]));
  if (c.diagnostics.size() > kDiagnosticsShown) Say(screen, "  ...");
  Say(screen, "Les messages sont dans la fenêtre Algorithme (Fcompil.Vtn).");
  EndSession(screen, input, con, problems);
  return kExitCompileErrors;
}

// "(Ctrl-C)", as the message of an interrupted run names the signal.
std::string SignalText(int sig) {
  if (sig == SIGINT) return "(Ctrl-C)";
  if (sig == SIGQUIT) return "(Ctrl-\\)";
  return "(signal " + std::to_string(sig) + ")";
}

// The compilation ended before its end (a signal, no memory left): the
// listing says why above the source, nothing runs. What was built is
// dropped first, so that the listing has the memory it needs.
int CompileStopped(lang::Compilation& c, const std::string& message, const Arguments& args, ScreenOutput& screen,
                   LineInput& input, const SessionConsole& con, std::vector<std::string>& problems, int exitCode) {
  c.tokens = {};
  c.lineDepth = {};
  c.program = {};
  c.diagnostics = {};
  bool listed = false;
  try {
    c.diagnostics.push_back({0, 0, message + "."});
    listed = lang::WriteListing(c, kListingFile);
  } catch (const std::bad_alloc&) {
    c.source = {};
    WorkFile listing{kListingFile, {}};
    if (Create(listing, problems)) Line(listing, "      *** " + message + ".");
    Close(listing, problems);
    listed = true;
  }
  if (!listed) problems.push_back(std::string("impossible d'écrire ") + kListingFile);
  c.source = {};
  WorkFile data{kDataFile, {}};
  WorkFile results{kResultsFile, {}};
  Create(data, problems);
  Create(results, problems);
  Line(results, message + " : l'algorithme n'a pas été exécuté.");
  if (args.simulate) {
    WorkFile trace{kTraceFile, {}};
    if (Create(trace, problems))
      console::WriteTextLine(trace.writer, console::ToCp437("000Pas de trace : " + message + "."));
    Close(trace, problems);
    NoValues(problems);
  }
  Close(data, problems);
  Close(results, problems);
  Say(screen, "");
  Say(screen, message + " : l'algorithme n'a pas été exécuté.");
  EndSession(screen, input, con, problems);
  return exitCode;
}

}  // namespace

void Say(ScreenOutput& screen, const std::string& utf8) { ScreenWrite(screen, utf8 + "\n"); }

void EndSession(ScreenOutput& screen, LineInput& input, const SessionConsole& con,
                const std::vector<std::string>& problems) {
  for (const std::string& p : problems) Say(screen, "Attention : " + p + ".");
  if (con.inTerminal) {
    ScreenWrite(screen, console::PressEnterTo("revenir"));
    ScreenFlush(screen);
    WaitForEnter(input);
  }
  ScreenFlush(screen);
}

int RunSession(const Arguments& args, const SessionConsole& con) {
  ScreenOutput screen = ScreenOf(con);
  LineInput input = KeyboardOf(con);
  std::vector<std::string> problems;

  lang::Compilation c;
  // The parse needs them, the run does not (the listing shows the raw lines).
  c.keepTokens = false;
  c.keepText = false;
  Program program;
  std::string tooLarge;
  bool compiled = false;
  bool traced = false;
  // A huge source takes long enough to compile that a stop signal must not
  // wait for its end, and may exhaust memory: both end here, work files
  // written.
  lang::g_stopFlag = &g_interrupt;
  try {
    c.source = lang::LoadSource(args.file);
    c.diagnostics = c.source.diagnostics;
    if (c.source.loaded) {
      lang::Parse(c);
      lang::Check(c);
    }
    if (lang::ErrorCount(c) == 0) {
      traced = args.simulate && c.source.lines.size() <= kMaxTracedLines;
      compiled = CompileProgram(c.program, CompileOptions{traced}, program, tooLarge);
    }
  } catch (const lang::Stopped&) {
    return CompileStopped(c, "La compilation a été interrompue " + SignalText(g_interruptSignal), args, screen, input, con, problems,
                          kExitRunError);
  } catch (const std::bad_alloc&) {
    return CompileStopped(c, "La compilation a échoué : mémoire insuffisante", args, screen, input, con, problems,
                          kExitCompileErrors);
  }
  if (!lang::WriteListing(c, kListingFile)) problems.push_back(std::string("impossible d'écrire ") + kListingFile);
  if (lang::ErrorCount(c) > 0) return CompileFailed(c, args, screen, input, con, problems);

  // The run needs the compiled program alone: the tree and the source go
  // before it starts.
  const size_t lines = c.source.lines.size();
  const int firstLine = c.program.line;
  const std::string algorithmName = c.program.name;
  c = lang::Compilation{};
  WorkFile data{kDataFile, {}};
  WorkFile results{kResultsFile, {}};
  WorkFile traceFile{kTraceFile, {}};
  WorkFile valuesFile{kValuesFile, {}};
  Create(data, problems);
  Create(results, problems);
  if (args.simulate) {
    Create(traceFile, problems);
    Create(valuesFile, problems);
  }

  TraceWriter trace;
  trace.file = traced && traceFile.open ? &traceFile.writer : nullptr;
  ValueChanges values;
  values.file = valuesFile.open ? &valuesFile.writer : nullptr;
  if (trace.file && values.file) trace.values = &values;
  trace.everyIteration = args.everyIteration;
  trace.limit = args.loopLimit;
  if (args.simulate && !traced && traceFile.open) {
    console::WriteTextLine(traceFile.writer,
                           console::ToCp437("000Pas de trace : l'algorithme a " + std::to_string(lines) +
                                            " lignes ; une simulation en suit 999 au plus."));
    console::WriteTextLine(traceFile.writer,
                           console::ToCp437("000L'algorithme a été exécuté sans trace : voir les fenêtres "
                                            "Données et Résultats."));
  }

  if (!compiled) {
    Line(results, "L'algorithme ne peut pas être exécuté : " + tooLarge + ".");
    if (trace.file) TraceAlways(trace, firstLine, console::ToCp437("Pas de trace : " + tooLarge + "."));
    TraceFlushOut(trace);
    Close(data, problems);
    Close(results, problems);
    Close(traceFile, problems);
    Close(valuesFile, problems);
    Say(screen, "L'algorithme ne peut pas être exécuté : " + tooLarge + ".");
    EndSession(screen, input, con, problems);
    return kExitRunError;
  }

  if (con.outTerminal) ClearScreen(screen);
  const std::string algorithm = console::ToCp437(algorithmName);
  // An algorithm written without its ALGORITHME line has no name to show.
  if (trace.file)
    TraceAlways(trace, firstLine,
                algorithm.empty() ? console::ToCp437("Début de l'algorithme")
                                  : console::ToCp437("Début de l'algorithme ") + algorithm);

  RunContext ctx;
  ctx.input = &input;
  ctx.screen = &screen;
  ctx.results = results.open ? &results.writer : nullptr;
  ctx.data = data.open ? &data.writer : nullptr;
  ctx.trace = trace.file ? &trace : nullptr;
  ctx.random = RandomSeed();
  // The machine's own lack of memory is a fault like any other: the work
  // files still say why.
  RunOutcome outcome = Run(program, ctx);

  // What the silent end of the trace changed shows on its last line.
  if (trace.values) ValuesEnd(values, trace, program);
  const bool stopped = outcome.fault.kind != Fault::kNone;
  if (stopped) {
    const std::string message = FaultMessage(program, outcome.fault);
    Say(screen, "");
    Say(screen, message);
    Line(results, message);
    if (trace.file) TraceAlways(trace, outcome.fault.line, console::ToCp437("*** " + message));
  }
  // The stepper never shows the last line: this one closes the trace, on
  // the algorithm's first line.
  if (trace.file)
    TraceAlways(trace, firstLine,
                console::ToCp437(stopped ? "Fin de la simulation : l'exécution a été arrêtée."
                                         : "Fin de l'algorithme ") +
                    (stopped ? "" : algorithm));
  TraceFlushOut(trace);
  ValuesFlushOut(values);
  Close(data, problems);
  Close(results, problems);
  Close(traceFile, problems);
  Close(valuesFile, problems);
  Say(screen, "");
  Say(screen, "Fin de l'exécution");
  EndSession(screen, input, con, problems);
  return stopped ? kExitRunError : kExitDone;
}

}  // namespace interp
