// Running the cases of an exercise, and the verdict of M-T-P.Exe FICHIER V.
#include "course/interpreter/verify.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "console/cp437.h"
#include "console/plain_text.h"
#include "console/textfile.h"
#include "course/interpreter/codegen.h"
#include "course/interpreter/terminal_io.h"
#include "course/interpreter/vm.h"
#include "course/lang/front_end.h"
#include "course/lang/listing.h"

namespace interp {

namespace {

// What a verdict shows of a line it quotes.
constexpr size_t kShownChars = 100;

std::string Shown(const std::string& cp437) {
  std::string s = "« " + console::Cp437ToUtf8(cp437.substr(0, kShownChars));
  if (cp437.size() > kShownChars) s += "...";
  return s + " »";
}

std::string Plural(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n > 1 ? many : one);
}

// The lines an algorithm wrote, as "Resultats.Vtn" would hold them.
std::vector<std::string> SplitLines(const char* bytes, size_t size) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i + 1 < size; ++i) {
    if (bytes[i] == '\r' && bytes[i + 1] == '\n') {
      lines.emplace_back(bytes + start, i - start);
      start = i + 2;
      ++i;
    }
  }
  if (start < size) lines.emplace_back(bytes + start, size - start);
  return lines;
}

std::string CaseTitle(size_t number, const TestCase& c, const char* word) {
  std::string t = std::string(word) + " " + std::to_string(number);
  if (!c.name.empty()) t += " (" + console::Cp437ToUtf8(c.name) + ")";
  return t;
}

// What failed, in a few lines (UTF-8) for the verdict file and the screen.
// brief: without the notes that only a student checking alone needs.
std::vector<std::string> FailureLines(const TestCase& c, const CaseResult& r, bool brief = false) {
  std::vector<std::string> out;
  switch (r.kind) {
    case CaseResult::kPassed: break;
    case CaseResult::kDiffers: {
      const std::string line = "ligne " + std::to_string(r.diff.line);
      out.push_back(line + " attendue : " +
                    (r.diff.expectedLine ? Shown(r.diff.expected)
                                         : "rien, le cas en attend " + Plural(c.expected.size(), "ligne", "lignes")));
      out.push_back(line + " obtenue  : " +
                    (r.diff.obtainedLine ? Shown(r.diff.obtained)
                                         : "rien, l'algorithme n'en a écrit que " +
                                               std::to_string(r.diff.line - 1)));
      break;
    }
    case CaseResult::kFault:
      out.push_back(r.message);
      if (r.fault == Fault::kSteps && !brief)
        out.push_back("le cas est arrêté à cette limite ; les autres cas sont vérifiés");
      if (r.fault == Fault::kEndOfInput)
        out.push_back(c.data.empty() ? std::string("l'algorithme attend une donnée, le cas n'en donne aucune")
                                     : "l'algorithme attend plus de données que le cas n'en donne (" +
                                           Plural(c.data.size(), "ligne", "lignes") + ")");
      break;
    case CaseResult::kTimedOut:
    case CaseResult::kLost: out.push_back(r.message); break;
  }
  return out;
}

}  // namespace

CaseResult CheckCase(const Program& program, const TestCase& c, uint64_t seed) {
  LineInput input;
  input.fd = -1;
  input.ended = true;  // the case's lines and nothing more: never the terminal
  for (const std::string& d : c.data) input.buf += console::Cp437ToUtf8(d) + "\n";

  char* bytes = nullptr;
  size_t size = 0;
  console::TextWriter written;
  written.file = open_memstream(&bytes, &size);
  CaseResult r;
  if (!written.file) {
    r.kind = CaseResult::kLost;
    r.message = "mémoire insuffisante pour garder ce que l'algorithme écrit";
    return r;
  }
  RunContext ctx;
  ctx.input = &input;
  ctx.results = &written;
  ctx.random = seed;
  const RunOutcome outcome = Run(program, ctx);
  std::fclose(written.file);
  std::vector<std::string> lines = SplitLines(bytes, size);
  std::free(bytes);

  if (outcome.fault.kind != Fault::kNone) {
    r.kind = CaseResult::kFault;
    r.fault = outcome.fault.kind;
    r.message = FaultMessage(program, outcome.fault);
    return r;
  }
  r.diff = FirstDifference(c.expected, lines, c.decimals);
  r.kind = r.diff.differs ? CaseResult::kDiffers : CaseResult::kPassed;
  return r;
}

std::vector<std::string> VerdictLines(size_t number, const TestCase& c, const CaseResult& r) {
  std::vector<std::string> out;
  out.push_back(console::ToCp437(CaseTitle(number, c, "Cas") + " : " +
                                 (r.kind == CaseResult::kPassed ? "réussi" : "échoué")));
  for (const std::string& f : FailureLines(c, r)) out.push_back(console::ToCp437("    " + f));
  return out;
}

std::string FailureSummary(size_t number, const TestCase& c, const CaseResult& r) {
  std::string s = CaseTitle(number, c, "cas") + " : ";
  std::vector<std::string> lines = FailureLines(c, r, true);
  for (size_t i = 0; i < lines.size(); ++i) {
    // One sentence of parts: a part's own full stop would cut it.
    if (!lines[i].empty() && lines[i].back() == '.') lines[i].pop_back();
    s += (i ? " ; " : "") + lines[i];
  }
  return s;
}

std::string PassedText(size_t passed, size_t total) {
  return std::to_string(passed) + " cas sur " + std::to_string(total) + (passed > 1 ? " réussis" : " réussi");
}

CheckedAlgorithm CompileForCases(const std::string& path, const char* listing) {
  CheckedAlgorithm a;
  lang::Compilation c;
  c.keepTokens = false;
  c.keepText = false;
  lang::g_stopFlag = &g_interrupt;
  std::string tooLarge;
  try {
    c.source = lang::LoadSource(path);
    c.diagnostics = c.source.diagnostics;
    if (c.source.loaded) {
      lang::Parse(c);
      lang::Check(c);
    }
    a.errors = lang::ErrorCount(c);
    if (a.errors == 0) a.compiled = CompileProgram(c.program, CompileOptions{false}, a.program, tooLarge);
  } catch (const lang::Stopped&) {
    a.interrupted = true;
    a.failure = "la compilation a été interrompue";
  } catch (const std::bad_alloc&) {
    a.failure = "la compilation a échoué : mémoire insuffisante";
  }
  if (!a.failure.empty()) {
    // What was built goes first; the listing then says why, so that window
    // 1 shows no listing of an earlier run.
    c = lang::Compilation{};
    if (listing) {
      console::TextWriter w;
      if (console::CreateText(w, listing)) {
        console::WriteTextLine(w, console::ToCp437("      *** " + a.failure + "."));
        console::CloseWriter(w);
      }
    }
    return a;
  }
  if (listing) lang::WriteListing(c, listing);
  if (a.errors > 0) {
    a.failure = "la compilation a échoué : " + lang::ErrorCountText(a.errors);
    if (!c.diagnostics.empty()) a.failure += " (" + lang::FormatDiagnostic(c.diagnostics.front()) + ")";
  } else if (!a.compiled) {
    a.failure = "l'algorithme ne peut pas être exécuté : " + tooLarge;
  }
  return a;
}

int RunVerification(const Arguments& args, const SessionConsole& con) {
  ScreenOutput screen = ScreenOf(con);
  LineInput keys = KeyboardOf(con);
  std::vector<std::string> problems;

  console::TextWriter verdict;
  if (!console::CreateText(verdict, kVerdictFile)) problems.push_back(std::string("impossible de créer ") + kVerdictFile);
  // Each line goes to the file (CP437) and to the terminal.
  auto out = [&](const std::string& cp437) {
    if (verdict.file) console::WriteTextLine(verdict, cp437);
    Say(screen, console::Cp437ToUtf8(cp437));
  };
  auto finish = [&](int status) {
    if (verdict.file && !console::CloseWriter(verdict))
      problems.push_back(std::string("écriture de ") + kVerdictFile + " impossible");
    EndSession(screen, keys, con, problems);
    return status;
  };

  const std::string algorithm = console::FileLineToCp437(args.file);
  // Looked for as every file is, by its shell form, without regard to
  // case: somme.tst is the cases file of SOMME.ALG too. Shown as the disk
  // spells it.
  const std::string casesPath = console::ResolveName(console::FileLineToCp437(CasesFileFor(args.file)));
  const std::string casesShown = console::FileLineToCp437(casesPath);
  if (con.outTerminal) ClearScreen(screen);
  out(console::ToCp437("Vérification de ") + algorithm + console::ToCp437(" par les cas de ") + casesShown);

  CheckedAlgorithm a = CompileForCases(args.file, kListingFile);
  if (!a.compiled) {
    if (a.errors > 0) {
      out(console::ToCp437("La compilation a échoué : " + lang::ErrorCountText(a.errors) + "."));
      out(console::ToCp437("Les messages sont sous les lignes de l'algorithme, dans la fenêtre Algorithme "
                           "(Fcompil.Vtn)."));
    } else {
      out(console::ToCp437("Rien n'a été exécuté : " + a.failure + "."));
    }
    out(console::ToCp437("Aucun cas n'a été vérifié."));
    return finish(a.interrupted ? kExitRunError : kExitCompileErrors);
  }

  CasesFile cases;
  std::string error;
  if (!ReadCasesFile(casesPath, cases, error)) {
    out(console::ToCp437(error));
    out(console::ToCp437("Aucun cas n'a été vérifié."));
    return finish(kExitUsage);
  }

  // One seed for every case: the draws of ALEA are the same in each.
  const uint64_t seed = RandomSeed();
  size_t passed = 0, done = 0;
  for (size_t i = 0; i < cases.cases.size(); ++i) {
    const CaseResult r = CheckCase(a.program, cases.cases[i], seed);
    if (r.fault == Fault::kInterrupted) {
      out(console::ToCp437("Vérification interrompue avant la fin du cas " + std::to_string(i + 1) + "."));
      break;
    }
    ++done;
    if (r.kind == CaseResult::kPassed) ++passed;
    for (const std::string& line : VerdictLines(i + 1, cases.cases[i], r)) out(line);
  }
  const size_t total = cases.cases.size();
  std::string summary = PassedText(passed, total);
  if (done < total) summary += " (" + std::to_string(total - done) + " non vérifiés)";
  out(console::ToCp437(summary));
  return finish(passed == total ? kExitDone : kExitRunError);
}

}  // namespace interp
