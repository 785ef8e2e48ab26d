// Vérifier through the real M-T-P.Exe: the samples' own cases, the input of
// a case and nothing else, and the report of a class of ten submissions
// with the refusals that keep the students' files and the teacher's safe.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "console/cp437.h"
#include "course/interpreter/class_report.h"
#include "course/interpreter/verify.h"
#include "interp_test_util.h"

namespace fs = std::filesystem;
using interp_test::FileExists;
using interp_test::ReadFile;
using interp_test::RunProgram;
using interp_test::ScratchDir;
using interp_test::WorkLines;
using interp_test::kSum;
using interp_test::WriteFile;

namespace {

// kSum with one text replaced.
std::string SumWith(const std::string& from, const std::string& to) {
  std::string s = kSum;
  s.replace(s.find(from), from.size(), to);
  return s;
}

// Every file under dir with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    files[e.path().string()] = e.is_regular_file() ? ReadFile(e.path().string()) : "(dossier)";
  return files;
}

// The CR LF lines of a report, which is UTF-8.
std::vector<std::string> ReportLines(const std::string& path) {
  std::vector<std::string> lines;
  const std::string text = ReadFile(path);
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

interp::CheckedAlgorithm Compiled(const std::string& dir, const std::string& source) {
  WriteFile(dir + "/a.alg", source);
  return interp::CompileForCases(dir + "/a.alg", nullptr);
}

}  // namespace

TEST(Verify, TheSamplesPassTheirOwnCasesAndOnlyTheVerdictIsWritten) {
  for (const std::string name : {"SOMME", "MAXIMUM"}) {
    SCOPED_TRACE(name);
    const std::string dir = ScratchDir(name);
    fs::copy_file(std::string(DEMO_DIR) + "/" + name + ".ALG", dir + "/" + name + ".ALG");
    fs::copy_file(std::string(DEMO_DIR) + "/" + name + ".TST", dir + "/" + name + ".TST");
    // What waits on the standard input is never read: a case's lines are
    // the whole input.
    WriteFile(dir + "/.input", "99\n");
    const interp_test::ProgramRun run = RunProgram(dir, {name + ".ALG", "V", "OUI", "3"}, dir + "/.input");
    EXPECT_EQ(run.status, 0) << run.stdoutText;
    const std::vector<std::string> verdict = WorkLines(dir + "/Verifier.Vtn");
    ASSERT_FALSE(verdict.empty());
    EXPECT_EQ(verdict.back(), "4 cas sur 4 réussis");
    EXPECT_NE(run.stdoutText.find("4 cas sur 4 réussis"), std::string::npos);
    EXPECT_TRUE(FileExists(dir + "/Fcompil.Vtn"));
    for (const char* other : {"Donnees.Vtn", "Resultats.Vtn", "Simulation.Vtn", "Valeurs.Vtn"})
      EXPECT_FALSE(FileExists(dir + "/" + other)) << other;
  }
  // A name that is not ASCII: its cases file found, the extension's case
  // aside, and named as the disk spells it.
  const std::string dir = ScratchDir("stdin");
  WriteFile(dir + "/été.alg", kSum);
  WriteFile(dir + "/été.tst", "Cas : sans donnée\nAttendu : Donner n :\nAttendu : La somme vaut 99\n");
  WriteFile(dir + "/.input", "99\n");
  const interp_test::ProgramRun run = RunProgram(dir, {"été.alg", "V"}, dir + "/.input");
  EXPECT_EQ(run.status, 2);
  const std::vector<std::string> verdict = WorkLines(dir + "/Verifier.Vtn");
  ASSERT_EQ(verdict.size(), 5u);
  EXPECT_EQ(verdict[0], "Vérification de été.alg par les cas de été.tst");
  EXPECT_EQ(verdict[3], "    l'algorithme attend une donnée, le cas n'en donne aucune");
}

TEST(Verify, ACaseInItsOwnProcessGivesTheSameVerdictAndIsStoppedInTime) {
  const std::string dir = ScratchDir("child");
  interp::TestCase c;
  c.data = {"3"};
  c.expected = {"Donner n :", "La somme vaut 7"};
  const interp::CheckedAlgorithm sum = Compiled(dir, kSum);
  ASSERT_TRUE(sum.compiled) << sum.failure;
  const interp::CaseResult here = interp::CheckCase(sum.program, c, 1);
  const interp::CaseResult there = interp::CheckCaseInChild(sum.program, c, 1, interp::kCaseSeconds);
  EXPECT_EQ(there.kind, interp::CaseResult::kDiffers);
  EXPECT_EQ(interp::FailureSummary(2, c, there), interp::FailureSummary(2, c, here));
  EXPECT_EQ(interp::FailureSummary(2, c, there),
            "cas 2 : ligne 2 attendue : « La somme vaut 7 » ; ligne 2 obtenue  : « La somme vaut 6 »");

  // Each step copies megabytes: the step limit is far away when the clock
  // stops it.
  const interp::CheckedAlgorithm slow = Compiled(dir,
                                                 "ALGORITHME Lent\n"
                                                 "VAR s, t : CHAINE\n"
                                                 "    i : ENTIER\n"
                                                 "DEBUT\n"
                                                 "   s <- \"x\"\n"
                                                 "   POUR i <- 1 A 22 FAIRE\n"
                                                 "      s <- s + s\n"
                                                 "   FINPOUR\n"
                                                 "   TANTQUE VRAI FAIRE\n"
                                                 "      t <- s + \"y\"\n"
                                                 "   FINTANTQUE\n"
                                                 "FIN\n");
  ASSERT_TRUE(slow.compiled) << slow.failure;
  const interp::CaseResult stopped = interp::CheckCaseInChild(slow.program, c, 1, 1);
  EXPECT_EQ(stopped.kind, interp::CaseResult::kTimedOut);
  EXPECT_EQ(stopped.message, "arrêté après 1 seconde : le cas ne finit pas");
}

TEST(Verify, SpreadsheetFieldsAreQuotedAndNeverFormulas) {
  EXPECT_EQ(interp::CsvField("bob.ALG"), "\"bob.ALG\"");
  EXPECT_EQ(interp::CsvField("dit \"oui\"; non"), "\"dit \"\"oui\"\"; non\"");
  EXPECT_EQ(interp::CsvField("=HYPERLINK(\"x\").ALG"), "\"'=HYPERLINK(\"\"x\"\").ALG\"");
  EXPECT_EQ(interp::CsvField("-2.ALG"), "\"'-2.ALG\"");
  EXPECT_EQ(interp::CsvField("@a.ALG"), "\"'@a.ALG\"");
}

class ClassReport : public ::testing::Test {
 protected:
  void SetUp() override {
    top_ = ScratchDir("classe");
    copies_ = top_ + "/copies";
    fs::create_directories(copies_);
    fs::copy_file(std::string(DEMO_DIR) + "/SOMME.TST", top_ + "/SOMME.TST");
    // Ten submissions: an .ALG each, or a folder each.
    Put("alice.ALG", kSum);
    Put("bruno.alg", SumWith("s <- 0", "s <- 1"));                      // one too many
    Put("chloe.ALG", SumWith("   ECRIRE(\"Donner n : \")\n", ""));      // no question
    Put("david.ALG", SumWith("POUR i <- 1 A n", "POUR i <- 1 A n + 1"));
    Put("emma.ALG", SumWith("ECRIRE(\"La somme vaut \", s)", "ECRIRE(\"La somme vaut \", s + 0 * (s DIV (n - 1)))"));
    Put("farid.ALG", SumWith("s <- s + i", "s <- s + "));               // does not compile
    Put("gina/SOMME.ALG", kSum);
    Put("gina/brouillon.ALG", "n'importe quoi\n");
    Put("hugo/essai.alg", SumWith("s <- 0\n", "s <- 0\n   SI n = 0 ALORS\n      LIRE(n)\n   FINSI\n"));
    Put("ines/notes.txt", "pas d'algorithme\n");
    Put("jules/a.ALG", kSum);
    Put("jules/b.ALG", kSum);
    Put(".cache.ALG", kSum);  // hidden: no submission
  }
  void Put(const std::string& name, const std::string& text) {
    fs::create_directories(fs::path(copies_ + "/" + name).parent_path());
    WriteFile(copies_ + "/" + name, text);
  }
  interp_test::ProgramRun Report(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{"copies", "C", "SOMME.TST"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(top_, args, "");
  }
  std::string top_, copies_;
};

TEST_F(ClassReport, TenSubmissionsGiveTheTableAndTheSpreadsheet) {
  const auto before = Snapshot(copies_);
  const interp_test::ProgramRun run = Report();
  ASSERT_EQ(run.status, 0) << run.stdoutText << run.stderrText;
  EXPECT_EQ(Snapshot(copies_), before);  // nothing written into the copies

  const std::vector<std::string> table = ReportLines(top_ + "/Rapport-SOMME.txt");
  const std::vector<std::string> expected = {
      "Rapport de vérification de M-T-P.Exe",
      "Cas : SOMME.TST (4 cas)",
      "Copies : copies",
      "",
      "Copie           Réussis    Premier échec",
      "alice.ALG       4 sur 4",
      "bruno.alg       0 sur 4    cas 1 (n = 5) : ligne 2 attendue : « La somme vaut 15 » ; "
      "ligne 2 obtenue  : « La somme vaut 16 »",
      "chloe.ALG       0 sur 4    cas 1 (n = 5) : ligne 1 attendue : « Donner n : » ; "
      "ligne 1 obtenue  : « La somme vaut 15 »",
      "david.ALG       0 sur 4    cas 1 (n = 5) : ligne 2 attendue : « La somme vaut 15 » ; "
      "ligne 2 obtenue  : « La somme vaut 21 »",
      "emma.ALG        3 sur 4    cas 2 (un seul entier) : Erreur d'exécution à la ligne 10 : division par zéro",
      "farid.ALG       0 sur 4    la compilation a échoué : 1 erreur (ligne 8, colonne 16 : expression attendue, "
      "trouvé la fin de la ligne)",
      "gina/SOMME.ALG  4 sur 4",
      "hugo/essai.alg  3 sur 4    cas 3 (aucun entier) : Erreur d'exécution à la ligne 8 : plus aucune donnée à "
      "lire pour n (fin de l'entrée) ; l'algorithme attend plus de données que le cas n'en donne (1 ligne)",
      "ines/           0 sur 4    aucun fichier .ALG dans ce dossier",
      "jules/          0 sur 4    2 fichiers .ALG et aucun SOMME.ALG",
      "",
      "2 copies sur 10 réussissent tous les cas.",
  };
  EXPECT_EQ(table, expected);

  const std::string csv = ReadFile(top_ + "/Rapport-SOMME.csv");
  EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");  // tells a spreadsheet it is UTF-8
  const std::vector<std::string> rows = ReportLines(top_ + "/Rapport-SOMME.csv");
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], "\xEF\xBB\xBF" "Copie;Cas réussis;Cas;Premier échec");
  EXPECT_EQ(rows[1], "\"alice.ALG\";4;4;\"\"");
  EXPECT_EQ(rows[5], "\"emma.ALG\";3;4;\"cas 2 (un seul entier) : Erreur d'exécution à la ligne 10 : division par "
                     "zéro\"");
  EXPECT_EQ(rows[10], "\"jules/\";0;4;\"2 fichiers .ALG et aucun SOMME.ALG\"");
  // One line of progress per submission when the output is no terminal.
  EXPECT_NE(run.stdoutText.find("Copie 10 sur 10 : jules/ : 0 cas sur 4 réussi"), std::string::npos)
      << run.stdoutText;

  // A report of ours is written again in place.
  EXPECT_EQ(Report().status, 0);
  EXPECT_EQ(ReportLines(top_ + "/Rapport-SOMME.txt"), expected);
}

TEST_F(ClassReport, WhatWouldHarmAFileIsRefused) {
  WriteFile(top_ + "/notes.txt", "mes notes\n");
  WriteFile(top_ + "/MAL.TST", "Cas : a\nAttendu : 1\nDonnees 5\n");
  fs::create_directories(top_ + "/rapports");
  const auto before = Snapshot(top_);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"copies", "C", "SOMME.TST", "copies/rapport"},
       "le rapport n'est pas écrit dans le dossier des copies (copies) : donnez-lui un nom ailleurs, "
       "M-T-P.Exe DOSSIER C CAS.TST RAPPORT."},
      {{"copies", "C", "SOMME.TST", "copies/gina/rapport"}, "le rapport n'est pas écrit dans le dossier des copies"},
      {{"copies", "C", "SOMME.TST", "notes"},
       "« notes.txt » existe et n'est pas un rapport de M-T-P.Exe : il n'est pas remplacé."},
      {{"copies", "C", "SOMME.TST", "rapports"},
       "« rapports.txt » existe et n'est pas un rapport"},
      {{"absent", "C", "SOMME.TST"}, "le dossier des copies « absent » est introuvable."},
      {{"copies", "C", "MAL.TST"}, "MAL.TST, ligne 3 : « Donnees 5 » n'est pas compris"},
      {{"copies", "C", "AUCUN.TST"}, "AUCUN.TST est introuvable"},
      {{"copies", "C", "SOMME.TST", "nulle/part/r"}, "le dossier du rapport « nulle/part » est introuvable."},
      {{"copies", "C"}, "il manque le fichier des cas après C"},
  };
  // A folder named like the report's file is no report of ours either.
  fs::create_directories(top_ + "/rapports.txt");
  for (const Case& c : cases) {
    const interp_test::ProgramRun run = RunProgram(top_, c.args, "");
    EXPECT_EQ(run.status, 3) << c.message;
    EXPECT_NE(run.stderrText.find(c.message), std::string::npos) << run.stderrText;
  }
  fs::remove(top_ + "/rapports.txt");
  EXPECT_EQ(Snapshot(top_), before);  // nothing written anywhere
}
