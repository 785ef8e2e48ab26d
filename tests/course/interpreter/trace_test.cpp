// The simulation trace: numbering, the stepper's markers, the loop limit
// with NON, the length cap, and that a plain run carries no tracing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "course/interpreter/codegen.h"
#include "course/interpreter/trace_writer.h"
#include "course/lang/front_end.h"
#include "interp_test_util.h"

using interp_test::InProcess;
using interp_test::RunText;
using interp_test::TraceSettings;

namespace {

int StepOf(const std::string& line) { return std::stoi(line.substr(0, 3)); }
std::string TextOf(const std::string& line) { return line.substr(3); }

size_t Count(const std::vector<std::string>& trace, const std::string& part) {
  return static_cast<size_t>(std::count_if(trace.begin(), trace.end(), [&](const std::string& l) {
    return TextOf(l).find(part) != std::string::npos;
  }));
}

// The line numbers of the first trace line holding part.
int LineOf(const std::vector<std::string>& trace, const std::string& part) {
  for (const std::string& l : trace)
    if (TextOf(l).find(part) != std::string::npos) return StepOf(l);
  return -1;
}

const char* const kLoops =
    "ALGORITHME Boucles\n"          // 1
    "VAR i, j, n : ENTIER\n"        // 2
    "PROCEDURE P(k : ENTIER)\n"     // 3
    "DEBUT\n"                       // 4
    "   n <- k\n"                   // 5
    "FIN\n"                         // 6
    "DEBUT\n"                       // 7
    "   POUR i <- 1 A 20 FAIRE\n"   // 8
    "      n <- i\n"                // 9
    "   FINPOUR\n"                  // 10
    "   j <- 0\n"                   // 11
    "   TANTQUE j < 20 FAIRE\n"     // 12
    "      j <- j + 1\n"            // 13
    "   FINTANTQUE\n"               // 14
    "   P(30)\n"                    // 15
    "FIN\n";                        // 16

}  // namespace

TEST(Trace, MarkersAreNumberedWithTheLoopsAndModulesFirstLine) {
  const TraceSettings all;
  const InProcess r = RunText(kLoops, "", &all);
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(LineOf(r.trace, interp::kForExitMarker), 8);
  EXPECT_EQ(LineOf(r.trace, interp::kWhileExitMarker), 12);
  EXPECT_EQ(LineOf(r.trace, ">>> Entrée module P(k = 30)"), 3);
  EXPECT_EQ(LineOf(r.trace, "<<< Fin module P"), 3);
  EXPECT_EQ(LineOf(r.trace, "n <- 30"), 5);
  EXPECT_EQ(LineOf(r.trace, "n <- 7"), 9);
  EXPECT_EQ(LineOf(r.trace, "i <- 7"), 8);
  // The markers' texts are exact: the stepper looks for these.
  EXPECT_EQ(Count(r.trace, "+++ Sortie boucle \"POUR\""), 1u);
  EXPECT_EQ(Count(r.trace, "+++ Sortie boucle \"TANTQUE\""), 1u);
  // OUI: every iteration.
  EXPECT_EQ(Count(r.trace, "i <- "), 20u);
  EXPECT_EQ(Count(r.trace, "j <- "), 21u);
  EXPECT_EQ(Count(r.trace, "pas tracées"), 0u);
}

TEST(Trace, NonTracesTheFirstIterationsOfEachLoopRun) {
  for (int limit : {3, 5, 10}) {
    TraceSettings non;
    non.everyIteration = false;
    non.limit = limit;
    const InProcess r = RunText(kLoops, "", &non);
    ASSERT_TRUE(r.compiled);
    EXPECT_EQ(Count(r.trace, "i <- "), static_cast<size_t>(limit)) << limit;
    EXPECT_EQ(Count(r.trace, "n <- "), static_cast<size_t>(limit) + 1) << limit;  // and P's
    EXPECT_EQ(Count(r.trace, "TANTQUE : condition vraie"), static_cast<size_t>(limit)) << limit;
    EXPECT_EQ(Count(r.trace, "pas tracées"), 2u) << limit;
    // The exit markers still come, after the note.
    const int note = LineOf(r.trace, "pas tracées");
    EXPECT_EQ(note, 8);
    EXPECT_EQ(LineOf(r.trace, interp::kForExitMarker), 8);
    EXPECT_EQ(LineOf(r.trace, interp::kWhileExitMarker), 12);
    EXPECT_EQ(Count(r.trace, "<<< Fin module P"), 1u);
    EXPECT_EQ(LineOf(r.trace, "n <- 30"), 5);
  }
}

TEST(Trace, NestedLoopsPastTheLimitAreSilentInside) {
  TraceSettings non;
  non.everyIteration = false;
  non.limit = 3;
  const InProcess r = RunText(
      "ALGORITHME N\nVAR i, j, s : ENTIER\nDEBUT\n s <- 0\n POUR i <- 1 A 6 FAIRE\n  POUR j <- 1 A 6 FAIRE\n"
      "   s <- s + 1\n  FINPOUR\n FINPOUR\n ECRIRE(s)\nFIN\n",
      "", &non);
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.results, std::vector<std::string>{"36"});
  // Three outer iterations traced, each with three inner ones, its note and
  // its marker; the rest of the outer run is silent, its marker comes.
  EXPECT_EQ(Count(r.trace, "i <- "), 3u);
  EXPECT_EQ(Count(r.trace, "j <- "), 9u);
  EXPECT_EQ(Count(r.trace, "pas tracées"), 4u);
  EXPECT_EQ(Count(r.trace, interp::kForExitMarker), 4u);
  ASSERT_GE(r.trace.size(), 2u);
  EXPECT_EQ(r.trace[r.trace.size() - 2], std::string("005") + interp::kForExitMarker);
}

TEST(Trace, ReturnFromInsideLoopsClosesThemThenTheModule) {
  const TraceSettings all;
  const InProcess r = RunText(
      "ALGORITHME R\n"                           // 1
      "VAR x : ENTIER\n"                         // 2
      "FONCTION F(n : ENTIER) : ENTIER\n"        // 3
      "VAR i, j : ENTIER\n"                      // 4
      "DEBUT\n"                                  // 5
      " POUR i <- 1 A n FAIRE\n"                 // 6
      "  j <- 0\n"                               // 7
      "  TANTQUE j < n FAIRE\n"                  // 8
      "   j <- j + 1\n"                          // 9
      "   SI i * j = 6 ALORS\n"                  // 10
      "    RETOURNER i * 10 + j\n"               // 11
      "   FINSI\n"                               // 12
      "  FINTANTQUE\n"                           // 13
      " FINPOUR\n"                               // 14
      " RETOURNER 0\n"                           // 15
      "FIN\n"                                    // 16
      "DEBUT\n x <- F(4)\n ECRIRE(x)\nFIN\n",
      "", &all);
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.results, std::vector<std::string>{"23"});
  const auto at = std::find(r.trace.begin(), r.trace.end(), "011F retourne 23");
  ASSERT_NE(at, r.trace.end());
  ASSERT_GE(r.trace.end() - at, 4);
  EXPECT_EQ(at[1], std::string("008") + interp::kWhileExitMarker);
  EXPECT_EQ(at[2], std::string("006") + interp::kForExitMarker);
  EXPECT_EQ(at[3], "003<<< Fin module F");
  EXPECT_EQ(at[4], "018x <- 23");
}

TEST(Trace, CapCutsTheTraceAndTheRunGoesOn) {
  TraceSettings capped;
  capped.maxLines = 50;
  const InProcess r = RunText("ALGORITHME C\nVAR i : ENTIER\nDEBUT\n POUR i <- 1 A 100 FAIRE\n  ECRIRE(i)\n "
                              "FINPOUR\nFIN\n",
                              "", &capped);
  ASSERT_TRUE(r.compiled);
  ASSERT_EQ(r.trace.size(), 51u);
  EXPECT_EQ(TextOf(r.trace.back()),
            "... Trace arrêtée ici : plus de 50 lignes. L'exécution continue sans trace.");
  EXPECT_EQ(r.results.size(), 100u);
  EXPECT_EQ(r.results.back(), "100");
}

// Past the cap the run goes on in the program's plain copy, from wherever
// the cut falls (a loop, a call, a recursion): what it writes, the error it
// stops on and its line, and where the step limit stops it are the plain
// run's.
TEST(Trace, PastTheCapTheRunIsAPlainRun) {
  const std::string modules =
      "FONCTION Fib(n : ENTIER) : ENTIER\nDEBUT\n SI n < 2 ALORS\n  RETOURNER n\n FINSI\n"
      " RETOURNER Fib(n - 1) + Fib(n - 2)\nFIN\n"
      "PROCEDURE Monter(E/S x : ENTIER; n : ENTIER)\nVAR k : ENTIER\nDEBUT\n POUR k <- 1 A n FAIRE\n  x <- x + k\n"
      " FINPOUR\nFIN\n";
  const struct {
    const char* name;
    const char* body;
  } programs[] = {
      {"a loop calling, then recursion",
       " s <- 0\n POUR i <- 1 A 40 FAIRE\n  Monter(s, i)\n  SI i MOD 10 = 0 ALORS\n   ECRIRE(i, \" \", s)\n  FINSI\n"
       " FINPOUR\n ECRIRE(Fib(12))\n i <- 0\n REPETER\n  i <- i + 3\n JUSQUA i > 50\n ECRIRE(i)\n"},
      {"the cut inside the recursion, an error after",
       " ECRIRE(Fib(9))\n s <- 10\n TANTQUE s > -3 FAIRE\n  s <- s - 1\n  ECRIRE(100 DIV s)\n FINTANTQUE\n"},
      // Each change traced by the instruction that computes it: the cut
      // falls on one such, whose computation is not made twice.
      {"the cut on an assignment's own trace", " s <- 0\n POUR i <- 1 A 30 FAIRE\n  s <- s + i\n FINPOUR\n ECRIRE(s)\n"},
  };
  for (const auto& p : programs) {
    const std::string source = "ALGORITHME C\nVAR i, s : ENTIER\n" + modules + "DEBUT\n" + p.body + "FIN\n";
    for (const size_t cap : {20, 21}) {
      TraceSettings capped;
      capped.maxLines = cap;
      for (const int64_t steps : {interp::kStepLimit, int64_t{700}}) {
        const InProcess plain = RunText(source, "", nullptr, steps);
        const InProcess traced = RunText(source, "", &capped, steps);
        ASSERT_TRUE(plain.compiled && traced.compiled) << p.name;
        ASSERT_EQ(traced.trace.size(), cap + 1) << p.name;
        EXPECT_EQ(traced.results, plain.results) << p.name << ", cap " << cap << ", " << steps << " steps";
        EXPECT_EQ(traced.message, plain.message) << p.name << ", cap " << cap << ", " << steps << " steps";
        EXPECT_EQ(traced.fault.line, plain.fault.line) << p.name << ", cap " << cap << ", " << steps << " steps";
      }
    }
  }
}

TEST(Trace, LongLinesAreCutForTheStepper) {
  const TraceSettings all;
  const InProcess r = RunText("ALGORITHME L\nVAR s : CHAINE\n i : ENTIER\nDEBUT\n s <- \"\"\n POUR i <- 1 A 300 FAIRE\n"
                              "  s <- s + \"x\"\n FINPOUR\nFIN\n",
                              "", &all);
  ASSERT_TRUE(r.compiled);
  for (const std::string& l : r.trace) EXPECT_LE(l.size(), 3 + interp::kMaxTraceText);
  EXPECT_EQ(r.trace[r.trace.size() - 2].substr(r.trace[r.trace.size() - 2].size() - 3), "...");

  // Around the cut, with characters that take more than one byte in the
  // file: the line is the whole value's, cut.
  const struct {
    const char* piece;  // in the source
    const char* bytes;  // in the trace file
    int count;
  } cases[] = {{"x", "x", 249}, {"x", "x", 250}, {"x", "x", 251}, {"€", "EUR", 90}, {"œ", "oe", 300}};
  for (const auto& c : cases) {
    const InProcess t = RunText(std::string("ALGORITHME L\nVAR s : CHAINE\n i : ENTIER\nDEBUT\n s <- \"\"\n") +
                                    " POUR i <- 1 A " + std::to_string(c.count) + " FAIRE\n  s <- s + \"" + c.piece +
                                    "\"\n FINPOUR\n ECRIRE(s)\nFIN\n",
                                "", &all);
    ASSERT_TRUE(t.compiled);
    std::string whole = "s <- \"";
    for (int i = 0; i < c.count; ++i) whole += c.bytes;
    whole += "\"";
    if (whole.size() > interp::kMaxTraceText) whole = whole.substr(0, interp::kMaxTraceText - 3) + "...";
    const auto last = std::find_if(t.trace.rbegin(), t.trace.rend(),
                                   [](const std::string& l) { return l.rfind("007", 0) == 0; });
    ASSERT_NE(last, t.trace.rend()) << c.piece << c.count;
    EXPECT_EQ(last->substr(3), whole) << c.piece << c.count;
  }
}

// Every change of a value the algorithm can read has its trace line: the
// variable of a POUR that makes no turn, each cell a whole-array copy sets,
// each cell a REDIM renews.
TEST(Trace, EveryChangeOfAValueHasItsLine) {
  struct Case {
    const char* what;
    const char* declarations;
    const char* body;
    std::vector<std::string> lines;  // the machine's trace
  };
  const Case cases[] = {
      {"empty POUR", "VAR i : ENTIER", "POUR i <- 5 A 1 FAIRE\n ECRIRE(i)\nFINPOUR",
       {"004i <- 5", "004+++ Sortie boucle \"POUR\""}},
      {"empty POUR downwards", "VAR i : ENTIER", "POUR i <- 1 A 5 PAS -1 FAIRE\nFINPOUR",
       {"004i <- 1", "004+++ Sortie boucle \"POUR\""}},
      {"copy", "VAR t, u : TABLEAU[1..3] DE ENTIER", "t[1] <- 4\nt[3] <- 6\nu <- t",
       {"004t[1] <- 4", "005t[3] <- 6", "006u[1] <- 4", "006u[2] <- ?", "006u[3] <- 6"}},
      {"copy of two dimensions", "VAR m, k : TABLEAU[1..2, 0..1] DE CHAINE", "m[1, 0] <- \"a\"\nk <- m",
       {"004m[1, 0] <- \"a\"", "005k[1, 0] <- \"a\"", "005k[1, 1] <- ?", "005k[2, 0] <- ?", "005k[2, 1] <- ?"}},
      {"REDIM", "TABLEAU d() EN REEL", "REDIM d(2)\nd[1] <- 0.5\nREDIM d(1)",
       {"004d[0] <- ?", "004d[1] <- ?", "004d[2] <- ?", "005d[1] <- 0.5", "006d[0] <- ?", "006d[1] <- ?"}},
  };
  for (const Case& c : cases) {
    const TraceSettings all;
    const InProcess r = RunText(interp_test::Algorithm(c.declarations, c.body), "", &all);
    ASSERT_TRUE(r.compiled) << c.what;
    EXPECT_EQ(r.trace, c.lines) << c.what;
  }
}

TEST(Trace, APlainRunCarriesNoTracing) {
  const lang::Compilation c = lang::CompileText(kLoops);
  ASSERT_EQ(lang::ErrorCount(c), 0u);
  std::string message;
  interp::Program plain, traced;
  ASSERT_TRUE(interp::CompileProgram(c.program, interp::CompileOptions{false}, plain, message));
  ASSERT_TRUE(interp::CompileProgram(c.program, interp::CompileOptions{true}, traced, message));
  auto tracing = [](const interp::Program& p) {
    return std::count_if(p.code.begin(), p.code.end(),
                         [](const interp::Insn& i) { return i.op >= interp::kTSet && i.op <= interp::kTCond; });
  };
  EXPECT_EQ(tracing(plain), 0);
  EXPECT_GT(tracing(traced), 0);
}

namespace {

void AddLines(const std::vector<lang::Stmt>& body, std::set<int>& lines) {
  for (const lang::Stmt& s : body) {
    lines.insert(s.line);
    for (const lang::Branch& b : s.branches) {
      lines.insert(b.line);
      AddLines(b.body, lines);
    }
    AddLines(s.elseBody, lines);
    AddLines(s.body, lines);
    if (s.kind == lang::StmtKind::kRepeat) {
      lines.insert(s.condition->line);
      lines.insert(s.endLine);
    }
  }
}

// Lines that may number a trace line: those holding a statement, the
// headers of the algorithm and of its modules.
std::set<int> StatementLines(const lang::Program& p) {
  std::set<int> lines{p.line};
  AddLines(p.body, lines);
  for (const lang::Module& m : p.modules) {
    lines.insert(m.line);
    AddLines(m.body, lines);
  }
  return lines;
}

}  // namespace

// Every algorithm of the course folder and of the corpus, simulated: each
// step number is a line of the algorithm that holds a statement (or a loop
// or module header for the markers).
TEST(Trace, StepNumbersAreStatementLines) {
  // Each run may take 2 million steps, not the program's 100 million: every
  // algorithm here that ends does so long before, and an endless loop has
  // by then written all the trace it ever will (cut at the line cap with
  // OUI, muted past the loop limit with NON); the rest would only go round
  // in silence. A run that reaches the limit is held to that below.
  constexpr int64_t kSteps = 2'000'000;
  std::vector<std::filesystem::path> files;
  for (const char* dir : {DEMO_DIR, CORPUS_DIR})
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      const std::string ext = e.path().extension().string();
      if (ext == ".ALG" || ext == ".alg") files.push_back(e.path());
    }
  ASSERT_FALSE(files.empty());
  size_t checked = 0;
  for (const auto& f : files) {
    const std::string source = interp_test::ReadFile(f.string());
    const lang::Compilation c = lang::CompileText(source);
    if (lang::ErrorCount(c) > 0) continue;
    std::string input = "3\n5\n2\n7\n1\n4\n6\n-1\n";
    std::filesystem::path in = f;
    in.replace_extension(".in");
    if (std::filesystem::exists(in)) input = interp_test::ReadFile(in.string());
    for (bool every : {true, false}) {
      TraceSettings t;
      t.everyIteration = every;
      const InProcess r = RunText(source, input, &t, kSteps);
      ASSERT_TRUE(r.compiled) << f;
      const std::set<int> lines = StatementLines(c.program);
      for (const std::string& l : r.trace) {
        ASSERT_GE(l.size(), 3u) << f;
        EXPECT_TRUE(lines.count(StepOf(l))) << f << ": " << l;
      }
      if (r.fault.kind == interp::Fault::kSteps) {
        // Stopped by the limit: the real program, with all its steps, stops
        // there too (the corpus's expected results say so), and the trace
        // had gone silent: its last line is the cut or the loop limit's.
        std::filesystem::path results = f;
        results.replace_extension(".Resultats.Vtn");
        const std::vector<std::string> expected = interp_test::WorkLines(results.string());
        EXPECT_NE(std::find(expected.begin(), expected.end(), r.message), expected.end())
            << f << ": the run needs more than " << kSteps << " steps: " << r.message;
        ASSERT_FALSE(r.trace.empty()) << f;
        const std::string silent = every ? "... Trace arrêtée ici" : "... Les itérations suivantes";
        EXPECT_EQ(TextOf(r.trace.back()).rfind(silent, 0), 0u)
            << f << ": the trace still grew when the run was stopped: " << r.trace.back();
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 10u);
}

// The silent turns and those past the trace's cap run the program's plain
// copy: every algorithm of the course folder, the corpus and the cases of
// the translation, simulated with NON 1, NON 2 and a small cap, writes the
// same trace, table of values and results, and stops on the same error, as
// when the traced code runs them all.
TEST(Trace, PlainTurnsWriteWhatTheTracedCodeWrites) {
  constexpr int64_t kSteps = 2'000'000;  // as above: the endless loops are silent long before
  std::vector<std::filesystem::path> files;
  for (const std::string& dir : {std::string(DEMO_DIR), std::string(CORPUS_DIR), std::string(TRANSLATION_DIR) + "/cases"})
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      const std::string ext = e.path().extension().string();
      if (ext == ".ALG" || ext == ".alg") files.push_back(e.path());
    }
  std::sort(files.begin(), files.end());
  size_t compared = 0;
  for (const auto& f : files) {
    const std::string source = interp_test::ReadFile(f.string());
    if (lang::ErrorCount(lang::CompileText(source)) > 0) continue;
    std::string input = "3\n5\n2\n7\n1\n4\n6\n-1\n";
    std::filesystem::path in = f;
    in.replace_extension(".in");
    if (std::filesystem::exists(in)) input = interp_test::ReadFile(in.string());
    struct Mode {
      bool every;
      int limit;
      size_t cap;
    } const modes[] = {{false, 1, 0}, {false, 2, 0}, {true, 3, 60}};
    for (const Mode& mode : modes) {
      TraceSettings t;
      t.everyIteration = mode.every;
      t.limit = mode.limit;
      t.maxLines = mode.cap;
      t.values = true;
      const InProcess fast = RunText(source, input, &t, kSteps);
      t.plainTurns = false;
      const InProcess traced = RunText(source, input, &t, kSteps);
      ASSERT_TRUE(fast.compiled && traced.compiled) << f;
      const std::string what = f.filename().string() + (mode.every ? " OUI, cap " : " NON ") +
                               std::to_string(mode.every ? mode.cap : static_cast<size_t>(mode.limit));
      EXPECT_EQ(fast.trace, traced.trace) << what;
      EXPECT_EQ(fast.values, traced.values) << what;
      EXPECT_EQ(fast.results, traced.results) << what;
      EXPECT_EQ(fast.message, traced.message) << what;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0u);
}
