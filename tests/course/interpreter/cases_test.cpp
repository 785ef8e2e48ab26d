// The cases file of Vérifier: what a teacher writes, what is refused and
// with which line, and how written lines are compared with expected ones.
#include <gtest/gtest.h>

#include <sstream>

#include "console/cp437.h"
#include "course/interpreter/cases.h"
#include "interp_test_util.h"

using interp::CasesFile;
using interp::ParseCases;

namespace {

// The lines of a text as the reader gives them: CP437.
std::vector<std::string> Lines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  for (std::string l; std::getline(in, l);) lines.push_back(console::ToCp437(l));
  return lines;
}

std::vector<std::string> Cp437(std::vector<std::string> utf8) {
  for (std::string& s : utf8) s = console::ToCp437(s);
  return utf8;
}

struct Expected {
  std::string name;
  std::vector<std::string> data;
  std::vector<std::string> expected;
  int decimals = interp::kExactNumbers;
};

}  // namespace

TEST(CasesFile, WhatTheTeacherWritesIsRead) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Expected> cases;
  } cases[] = {
      {"one line each, repeated",
       "Cas : n = 5\nDonnées : 5\nAttendu : Donner n :\nAttendu : La somme vaut 15\n",
       {{"n = 5", {"5"}, {"Donner n :", "La somme vaut 15"}}}},
      {"comments, blank lines, several cases, no data",
       "# les cas\n// aussi un commentaire\n\nCas : a\nAttendu : x\n\n  # retrait\nCas : b\nDonnées : 1\nAttendu : y\n",
       {{"a", {}, {"x"}}, {"b", {"1"}, {"y"}}}},
      {"keywords in any case, accents or not, blanks around the colon",
       "CAS:un\nDONNEES :  7\n  donnée: 8\nAttendus   : z\nattendue : w\n",
       {{"un", {"7", "8"}, {"z", "w"}}}},
      {"blocks: lines as they stand up to Fin, blanks at the end dropped",
       "Cas : bloc\nDonnées :\n  deux blancs devant\n\n# pas un commentaire\nFin\nAttendu :\nligne 1   \n  fin  \n",
       {}},  // not closed: the " fin " line closes it, see below
      {"Attendu : Fin is a line that reads Fin",
       "Cas : c\nAttendu : Fin\n", {{"c", {}, {"Fin"}}}},
      {"an empty name",
       "Cas :\nAttendu : x\n", {{"", {}, {"x"}}}},
      {"decimals for all, and for one case",
       "Décimales : 2\nCas : a\nAttendu : 1\nCas : b\nDecimales : 0\nAttendu : 2\n",
       {{"a", {}, {"1"}, 2}, {"b", {}, {"2"}, 0}}},
      {"accents kept in the lines",
       "Cas : été\nDonnées : Hélène\nAttendu : Bonjour Hélène\n",
       {{"été", {"Hélène"}, {"Bonjour Hélène"}}}},
  };
  // The block case in full: its expected block ends at "  fin  ".
  cases[3].cases = {{"bloc", {"  deux blancs devant", "", "# pas un commentaire"}, {"ligne 1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CasesFile out;
    std::string error;
    ASSERT_TRUE(ParseCases(Lines(c.text), "T.TST", out, error)) << error;
    ASSERT_EQ(out.cases.size(), c.cases.size());
    for (size_t i = 0; i < c.cases.size(); ++i) {
      EXPECT_EQ(out.cases[i].name, console::ToCp437(c.cases[i].name));
      EXPECT_EQ(out.cases[i].data, Cp437(c.cases[i].data));
      EXPECT_EQ(out.cases[i].expected, Cp437(c.cases[i].expected));
      EXPECT_EQ(out.cases[i].decimals, c.cases[i].decimals);
    }
  }
}

TEST(CasesFile, AMalformedFileIsRefusedWithItsLine) {
  const std::string longLine(interp::kMaxCaseLineChars + 1, 'x');
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"Cas : a\nDonnees 5\nAttendu : x\n",
       "T.TST, ligne 2 : « Donnees 5 » n'est pas compris : une ligne commence par « Cas : », "
       "« Données : », « Attendu : » ou « Décimales : », un commentaire par # ou //."},
      {"\nDonnées : 5\nCas : a\nAttendu : x\n", "T.TST, ligne 2 : « Données : » avant le premier « Cas : »."},
      {"Attendu : x\n", "T.TST, ligne 1 : « Attendu : » avant le premier « Cas : »."},
      {"Cas : a\nAttendu :\nx\n",
       "T.TST, ligne 2 : le bloc « Attendu : » ouvert ici n'est fermé par aucune ligne « Fin »."},
      {"Cas : a\nAttendu : x\nFin\n",
       "T.TST, ligne 3 : « Fin » ne ferme aucun bloc « Données : » ou « Attendu : »."},
      {"Cas : a\nDonnées : 1\nCas : b\nAttendu : x\n",
       "T.TST, ligne 1 : le cas « a » n'a aucune ligne « Attendu : »."},
      {"Cas : a\nAttendu : x\nCas :\nDonnées : 1\n", "T.TST, ligne 3 : le cas n'a aucune ligne « Attendu : »."},
      {"Décimales : deux\nCas : a\nAttendu : x\n",
       "T.TST, ligne 1 : « Décimales : » attend un nombre de 0 à 9, pas « deux »."},
      {"Cas : a\nDécimales : 12\nAttendu : x\n",
       "T.TST, ligne 2 : « Décimales : » attend un nombre de 0 à 9, pas « 12 »."},
      {"# rien que des commentaires\n\n", "T.TST : aucun cas (une ligne « Cas : » commence chacun)."},
      {"Cas : a\nAttendu : " + longLine + "\n", "T.TST, ligne 2 : ligne trop longue (plus de 1 000 caractères)."},
  };
  for (const Case& c : cases) {
    CasesFile out;
    std::string error;
    EXPECT_FALSE(ParseCases(Lines(c.text), "T.TST", out, error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
  }
}

TEST(CasesFile, EveryEncodingReadsTheSame) {
  const std::string dir = interp_test::ScratchDir("encodings");
  // "Données : Hélène" / "Attendu : Été" in each code page.
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"utf8.TST", "Cas : a\nDonn\xC3\xA9" "es : H\xC3\xA9l\xC3\xA8ne\nAttendu : \xC3\x89t\xC3\xA9\n"},
      {"bom.TST", "\xEF\xBB\xBF" "Cas : a\nDonn\xC3\xA9" "es : H\xC3\xA9l\xC3\xA8ne\nAttendu : \xC3\x89t\xC3\xA9\n"},
      {"w1252.TST", "Cas : a\r\nDonn\xE9" "es : H\xE9l\xE8ne\r\nAttendu : \xC9t\xE9\r\n"},
      {"cp437.TST", "Cas : a\r\nDonn\x82" "es : H\x82l\x8Ane\r\nAttendu : \x90t\x82\r\n"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    interp_test::WriteFile(dir + "/" + f.name, f.bytes);
    CasesFile out;
    std::string error;
    ASSERT_TRUE(interp::ReadCasesFile(dir + "/" + f.name, out, error)) << error;
    ASSERT_EQ(out.cases.size(), 1u);
    EXPECT_EQ(out.cases[0].data, Cp437({"Hélène"}));
    EXPECT_EQ(out.cases[0].expected, Cp437({"Été"}));
  }
  CasesFile out;
  std::string error;
  EXPECT_FALSE(interp::ReadCasesFile(dir + "/absent.TST", out, error));
  EXPECT_NE(error.find("absent.TST est introuvable"), std::string::npos) << error;
}

TEST(CasesFile, TheNameIsTheAlgorithmsWithTst) {
  EXPECT_EQ(interp::CasesFileFor("SOMME.ALG"), "SOMME.TST");
  EXPECT_EQ(interp::CasesFileFor("essai"), "essai.TST");
  EXPECT_EQ(interp::CasesFileFor("mes.algos/essai"), "mes.algos/essai.TST");
  EXPECT_EQ(interp::CasesFileFor("a.b.alg"), "a.b.TST");
}

TEST(CasesFile, LinesAreComparedAsTheTeacherAsked) {
  struct Case {
    const char* expected;
    const char* obtained;
    int decimals;
    bool match;
  } cases[] = {
      {"La somme vaut 15", "La somme vaut 15", interp::kExactNumbers, true},
      {"Donner n :", "Donner n : ", interp::kExactNumbers, true},       // blanks at the end
      {"Donner n :  \t", "Donner n :", interp::kExactNumbers, true},
      {"Donner n :", " Donner n :", interp::kExactNumbers, false},      // not at the start
      {"vaut 2.5", "vaut 2.50", interp::kExactNumbers, false},          // numbers as text
      {"vaut 3.14", "vaut 3.14159", 2, true},
      {"vaut 3.14", "vaut 3.146", 2, false},
      {"vaut 3.15", "vaut 3.14159", 2, false},
      {"vaut 2.5", "vaut 2.5", 2, true},
      {"moyenne 12 et 0.33", "moyenne 12 et 0.333333", 2, true},
      {"moyenne 12 et 0.33", "moyenne 13 et 0.333333", 2, false},
      {"15", "15.4", 0, true},
      {"15", "15.6", 0, false},
      {"x = -2.5", "x = -2.4999999", 3, true},
      {"1.5E-7", "0.00000015", 9, true},
      {"x2 vaut 4", "x3 vaut 4", 2, false},                          // a digit in a name is text
      {"vaut 1E999", "vaut 1E999", 2, true},                         // past a double: by its digits
      {"vaut 4", "vaut 4 ou 5", 2, false},
      {"vaut 4", "vaut", 2, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(interp::LinesMatch(c.expected, c.obtained, c.decimals), c.match)
        << "« " << c.expected << " » / « " << c.obtained << " », " << c.decimals;
}

TEST(CasesFile, TheFirstDifferenceIsFound) {
  using V = std::vector<std::string>;
  struct Case {
    V expected, obtained;
    bool differs;
    size_t line;
    bool expectedLine, obtainedLine;
  } cases[] = {
      {{"a", "b"}, {"a ", "b"}, false, 0, false, false},
      {{"a", "b", "c"}, {"a", "x", "y"}, true, 2, true, true},    // a wrong line
      {{"a", "b"}, {"a"}, true, 2, true, false},                // a missing line
      {{"a"}, {"a", "b"}, true, 2, false, true},                // a line too many
      {{"a"}, {}, true, 1, true, false},
  };
  for (const Case& c : cases) {
    const interp::Difference d = interp::FirstDifference(c.expected, c.obtained, interp::kExactNumbers);
    EXPECT_EQ(d.differs, c.differs);
    EXPECT_EQ(d.line, c.line);
    EXPECT_EQ(d.expectedLine, c.expectedLine);
    EXPECT_EQ(d.obtainedLine, c.obtainedLine);
  }
}
