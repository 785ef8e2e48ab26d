// Expressions, conversions and statements, each run by the machine and read
// back from what ECRIRE wrote.
#include <gtest/gtest.h>

#include <algorithm>

#include "course/interpreter/vm.h"
#include "interp_test_util.h"

using interp_test::Algorithm;
using interp_test::InProcess;
using interp_test::RunText;

namespace {

// The single line that ECRIRE(expression) writes.
std::string Eval(const std::string& declarations, const std::string& prelude, const std::string& expression) {
  const InProcess r = RunText(Algorithm(declarations, prelude + "\nECRIRE(" + expression + ")"));
  if (!r.compiled) {
    std::string all = "[compilation:";
    for (const std::string& d : r.diagnostics) all += " " + d;
    return all + "]";
  }
  if (!r.message.empty()) return "[" + r.message + "]";
  if (r.results.size() == 1) return r.results[0];
  const std::string count = std::to_string(r.results.size());
  return "[" + count + " lignes]";
}

}  // namespace

TEST(Expressions, ArithmeticAndPrecedence) {
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {"1 + 2 * 3", "7"},
      {"(1 + 2) * 3", "9"},
      {"10 - 4 - 3", "3"},
      {"-3 + 5", "2"},
      {"-(2 + 3)", "-5"},
      {"7 DIV 2", "3"},
      {"-7 DIV 2", "-3"},
      {"7 MOD 3", "1"},
      {"-7 MOD 3", "-1"},
      {"7 MOD -3", "1"},
      {"2 * 3 MOD 4", "2"},
      {"7 / 2", "3.5"},
      {"1 / 3", "0.333333"},
      {"6 / 3", "2"},
      {"1 + 0.5", "1.5"},
      {"2 * 0.5", "1"},
      {"0.1 + 0.2", "0.3"},
      {"9223372036854775807", "9223372036854775807"},
      {"3037000499 * 3037000499", "9223372030926249001"},
      {"-9223372036854775807 + 0", "-9223372036854775807"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval("", "", c.expression), c.value) << c.expression;
}

TEST(Expressions, PowersAndJoinedTexts) {
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {"2 ^ 10", "1024"},
      {"2 ** 10", "1024"},
      {"(-2) ^ 3", "-8"},
      {"-2 ^ 2", "-4"},
      {"2 ^ 3 ^ 2", "512"},
      {"7 ^ 0", "1"},
      {"0 ^ 0", "1"},
      {"(-1) ^ 9223372036854775807", "-1"},
      {"3 ^ 39", "4052555153018976267"},
      {"2 ^ 0.5", "1.414214"},
      {"2.0 ^ -1", "0.5"},
      {"2 * 3 ^ 2", "18"},
      {"\"n = \" + 12", "n = 12"},
      {"12 + \" ans\"", "12 ans"},
      {"1 + 2 + \" ans\"", "3 ans"},
      {"\"total \" + 1 + 2", "total 12"},
      {"\"x = \" + 2.5 + \" \" + (1 < 2)", "x = 2.5 VRAI"},
      {"1 & 2", "12"},
      {"'a' & 'b' & 1.5", "ab1.5"},
      {"\"\" & 0.000001", "0.000001"},
      {"LONGUEUR(\"ab\" & 100)", "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval("", "", c.expression), c.value) << c.expression;
}

TEST(Expressions, ComparisonsAndLogic) {
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {"3 < 5", "VRAI"},        {"5 <= 4", "FAUX"},         {"2.5 >= 2.5", "VRAI"},
      {"3 = 3.0", "VRAI"},      {"2 <> 2", "FAUX"},         {"1 < 1.5", "VRAI"},
      {"\"abc\" < \"abd\"", "VRAI"}, {"\"ab\" < \"abc\"", "VRAI"}, {"\"b\" > \"abc\"", "VRAI"},
      {"\"\" < \"a\"", "VRAI"}, {"'a' = \"a\"", "VRAI"},     {"'a' < 'b'", "VRAI"},
      {"\"Z\" < \"a\"", "VRAI"}, {"VRAI <> FAUX", "VRAI"},    {"VRAI = VRAI", "VRAI"},
      {"VRAI ET FAUX", "FAUX"}, {"VRAI OU FAUX", "VRAI"},   {"NON VRAI", "FAUX"},
      {"NON 3 > 4", "VRAI"},    {"1 < 2 ET 2 < 3", "VRAI"}, {"1 > 2 OU 2 > 3", "FAUX"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval("", "", c.expression), c.value) << c.expression;
}

TEST(Expressions, BuiltinsAndStrings) {
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {"ABS(-5)", "5"},
      {"ABS(-2.5)", "2.5"},
      {"ABS(-9223372036854775807)", "9223372036854775807"},
      {"RACINE(16)", "4"},
      {"RACINE(2)", "1.414214"},
      {"ENT(2.7)", "2"},
      {"ENT(-2.1)", "-3"},
      {"ENT(5)", "5"},
      {"ARRONDI(2.5)", "3"},
      {"ARRONDI(-2.5)", "-3"},
      {"ARRONDI(2.4)", "2"},
      {"LONGUEUR(\"été\")", "3"},
      {"LONGUEUR(\"\")", "0"},
      {"ORD('A')", "65"},
      {"ORD('é')", "233"},
      {"CHR(97)", "a"},
      {"CHR(ORD('a') + 1)", "b"},
      {"\"ab\" + \"cd\"", "abcd"},
      {"'x' + 'y'", "xy"},
      {"\"a\" + 'b' + \"c\"", "abc"},
      {"\"n = \" + \"\" + \"!\"", "n = !"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval("", "", c.expression), c.value) << c.expression;
}

// The text functions of French course books, MIN and MAX, and the
// conversions of a text, under each of their names, at the edges of a text.
TEST(Expressions, TextFunctionsAndConversionsUnderEveryName) {
  const struct {
    const char* expression;
    const char* value;
  } cases[] = {
      {"MAJUSCULE(\"Été ç 1\")", "ÉTÉ Ç 1"},
      {"Ord(Majuscule('œ')) + Ord(Majuscule('ÿ')) + Ord(Minuscule('Œ'))", "1053"},
      {"Minuscules(\"ÉTÉ À\") + Minuscule('Ç')", "été àç"},
      {"SousChaîne(\"bonjour\", 4, 3)", "jou"},
      {"SOUSCHAINE(\"bonjour\", 1, 0)", ""},
      {"Extraire(\"bonjour\", 6, 10)", "ur"},
      {"Milieu(\"bonjour\", 8, 1) + \"|\" + Milieu(\"bonjour\", 99, 1)", "|"},
      {"Gauche(\"bonjour\", 3) + \"|\" + Gauche(\"ab\", 5) + \"|\" + Gauche(\"ab\", 0)", "bon|ab|"},
      {"Droite(\"bonjour\", 4) + \"|\" + Droite(\"ab\", 5) + \"|\" + Droite(\"ab\", 0)", "jour|ab|"},
      {"Concat(\"a\", 1, 'c', VRAI, 2.5)", "a1cVRAI2.5"},
      {"Concaténer(\"x\", \"y\")", "xy"},
      {"Position(\"bonjour\", \"o\")", "2"},
      {"Chercher(\"bonjour\", \"jour\") + Trouve(\"bonjour\", \"soir\")", "4"},
      {"Position(\"bonjour\", \"\") + Position(\"\", \"a\")", "0"},
      {"Pos(\"our\", \"bonjour\")", "5"},
      {"NbCar(\"abc\") + Long(\"de\") + Longueur('x')", "6"},
      {"Asc('A') + Ord(\"B\")", "131"},
      {"Car(66)", "B"},
      {"Min(3, 2, 8) + Max(1, 7, 2)", "9"},
      {"Min(2, 1.5)", "1.5"},
      {"Max(-1, -2.5)", "-1"},
      {"RacineCarrée(16) + PartieEntière(-2.5)", "1"},
      {"Entier(\"  -42 \") * 2", "-84"},
      {"ConvEntier(\"+7\")", "7"},
      {"Réel(\"2,5\") + CNum(\"0.25\") + ConvNum(\"1\") + Valeur(\"1E2\")", "103.75"},
      {"Chaîne(3.5) + CCar(12) + ConvChaine(FAUX) + Chaine('c')", "3.512FAUXc"},
      {"\"aeiouy\"[2] + \"xyz\"[3]", "ez"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval("", "", c.expression), c.value) << c.expression;
}

// Chance: the draws stay in their range, and the same seed gives the same
// draws (the machine's generator is SplitMix64, whose first draw from 0 is
// known).
TEST(Expressions, ChanceStaysInItsRange) {
  uint64_t state = 0;
  EXPECT_EQ(interp::NextRandom(state), 0xE220A8397B1DCDAFu);
  const InProcess r = RunText(Algorithm(
      "VAR i, n, bas, haut : ENTIER\n x : REEL\n ok : BOOLEEN",
      "ok <- VRAI\nbas <- 10\nhaut <- 0\n"
      "POUR i <- 1 A 2000 FAIRE\n"
      " n <- Hasard(6)\n ok <- ok ET n >= 0 ET n <= 5\n"
      " n <- Aléatoire(-3, 3)\n ok <- ok ET n >= -3 ET n <= 3\n bas <- Min(bas, n)\n haut <- Max(haut, n)\n"
      " x <- Alea()\n ok <- ok ET x >= 0 ET x < 1\n"
      " ok <- ok ET Aléatoire(5, 5) = 5 ET Aleatoire(-9223372036854775807, 9223372036854775807) <> 0.5\n"
      "FINPOUR\nECRIRE(ok, \" \", bas, \" \", haut)"));
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.results, std::vector<std::string>{"VRAI -3 3"});
}

TEST(Expressions, EcrireJoinsItsValues) {
  const InProcess r = RunText(Algorithm("VAR x : REEL\n b : BOOLEEN\n c : CARACTERE",
                                        "x <- 2\nb <- x > 1\nc <- 'q'\n"
                                        "ECRIRE(\"x=\", x, \" b=\", b, \" c=\", c, 7)\nECRIRE()\nECRIRE(\"fin\")"));
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.results, (std::vector<std::string>{"x=2 b=VRAI c=q7", "", "fin"}));
}

TEST(Expressions, ShortCircuitProtectsTheSecondOperand) {
  // The cell is only read when the index is inside the bounds.
  const InProcess r = RunText(Algorithm("VAR t : TABLEAU[1..3] DE ENTIER\n i : ENTIER",
                                        "t[1] <- 1\nt[2] <- 2\nt[3] <- 3\ni <- 1\n"
                                        "TANTQUE i <= 3 ET t[i] > 0 FAIRE\n i <- i + 1\nFINTANTQUE\n"
                                        "SI i > 3 OU t[i] = 0 ALORS\n ECRIRE(\"fin \", i)\nFINSI"));
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.results, (std::vector<std::string>{"fin 4"}));
}

TEST(Statements, StringCharactersReadAndWritten) {
  const InProcess r = RunText(Algorithm("VAR s : CHAINE\n n : TABLEAU[1..2] DE CHAINE\n i : ENTIER",
                                        "s <- \"bonjour\"\ns[1] <- 'B'\nn[2] <- s\nn[2][7] <- 'S'\n"
                                        "POUR i <- LONGUEUR(s) A 1 PAS -1 FAIRE\n ECRIRE(s[i])\nFINPOUR\n"
                                        "ECRIRE(s, \" \", n[2], \" \", n[2][2])"));
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.message, "");
  ASSERT_EQ(r.results.size(), 8u);
  EXPECT_EQ(r.results[0], "r");
  EXPECT_EQ(r.results[6], "B");
  EXPECT_EQ(r.results[7], "Bonjour BonjouS o");
}

TEST(Statements, ForLoopBoundsStepsAndTheVariableAfterwards) {
  const struct {
    const char* header;
    const char* written;
  } cases[] = {
      {"POUR i <- 1 A 5 PAS 2 FAIRE", "1 3 5 | 5"},
      {"POUR i <- 5 A 1 PAS -2 FAIRE", "5 3 1 | 1"},
      {"POUR i <- 1 A 6 PAS 2 FAIRE", "1 3 5 | 5"},
      {"POUR i <- 3 A 1 FAIRE", "| 3"},
      {"POUR i DE 2 A 2 FAIRE", "2 | 2"},
      // The bound is evaluated once: changing n in the body does not stop it.
      {"POUR i <- 1 A n FAIRE\n n <- 1", "1 2 3 | 3"},
      // Near the end of the ENTIER range the step does not overflow.
      {"POUR i <- 9223372036854775806 A 9223372036854775807 FAIRE", "9223372036854775806 9223372036854775807 | "
                                                                   "9223372036854775807"},
  };
  for (const auto& c : cases) {
    const InProcess r = RunText(Algorithm("VAR i, n : ENTIER\n s : CHAINE",
                                          std::string("n <- 3\ns <- \"\"\n") + c.header +
                                              "\n s <- s + \"x\"\n ECRIRE(i)\nFINPOUR\nECRIRE(\"| \", i)"));
    ASSERT_TRUE(r.compiled) << c.header;
    EXPECT_EQ(r.message, "") << c.header;
    std::string all;
    for (const std::string& l : r.results) all += (all.empty() ? "" : " ") + l;
    EXPECT_EQ(all, c.written) << c.header;
  }
}

// A PAS computed at run time (PAS DE p), either way, and a NUMERIQUE
// counter and index in an algorithm that declares no ENTIER; a PAS of 0, or
// a REEL that is not whole where a whole number is wanted, stops the run.
TEST(Statements, ForWithAComputedStepAndNumericCounters) {
  const InProcess r = RunText(
      "Variables n, k, p en Numérique\nTableau t(4) en Numérique\nDébut\n"
      " n <- 4\n Pour k <- 0 à n\n  t(k) <- k * 2\n k Suivant\n"
      " Ecrire k, \" \", t(3), \" \", n Mod 3, \" \", 7 Div 2\n"
      " p <- 2\n Pour k <- 1 à 6 Pas de p\n  Ecrire \"a\", k\n FinPour\n"
      " p <- -3\n Pour k de 9 à 1 pas p\n  Ecrire \"b\", k\n FinPour\n"
      " Pour k <- 1 à n / 3\n  Ecrire \"c\", k\n FinPour\n"
      " Pour k <- 3 à 0.5 Pas -1\n  Ecrire \"d\", k\n FinPour\n"
      " p <- -1\n Pour k <- 2 à 0.5 Pas p\n  Ecrire \"e\", k\n FinPour\n"
      " p <- 0\n Pour k <- 1 à 3 Pas p\n FinPour\nFin\n");
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.results, (std::vector<std::string>{"4 6 1 3", "a1", "a3", "a5", "b9", "b6", "b3", "c1", "d3", "d2",
                                                 "d1", "e2", "e1"}));
  EXPECT_EQ(r.message, "Erreur d'exécution à la ligne 28 : le PAS du POUR vaut 0 : la boucle ne finirait pas.");
  const InProcess half = RunText("Variable x en Numérique\nTableau t(4) en Numérique\nDébut\n x <- 1.5\n"
                                 " t(x) <- 1\nFin\n");
  EXPECT_EQ(half.message,
            "Erreur d'exécution à la ligne 5 : la valeur 1.5 n'est pas un nombre entier, comme le demande un "
            "indice, un POUR, DIV ou MOD.");
  // Where ENTIER is declared, a REEL index stays a compilation error.
  // TABLEAU on its own line right after the constants.
  const InProcess after = RunText("CONST\n MAX = 3\nTABLEAU t(2) EN ENTIER\nDEBUT\n t(1) <- MAX\n ECRIRE(t(1) % 2)\nFIN\n");
  EXPECT_EQ(after.results, std::vector<std::string>{"1"});
  const InProcess typed = RunText("VAR i : ENTIER\n x : REEL\n t : TABLEAU[1..3] DE ENTIER\nDEBUT\n x <- 1\n"
                                  " t[x] <- 1\nFIN\n");
  EXPECT_FALSE(typed.compiled);
}

// In an algorithm that writes ECRIRELN, ECRIRE leaves its line open, as in
// Pascal; the trace keeps one line a statement. Elsewhere ECRIRE ends it.
TEST(Statements, EcrireLeavesTheLineOpenBesideEcrireLn) {
  const std::string pascal =
      "Programme P;\n(* un commentaire\n   de Pascal *)\nVar n : entier;\nDébut\n Ecrire('n = ');\n Lire(n);\n"
      " Ecrire('vu ', n);\n EcrireLn(' fin');\n EcrireLn;\n Afficher(\"seul\");\n Ecrire('reste')\nFin.\n";
  const interp_test::TraceSettings full;
  const InProcess r = RunText(pascal, "4\n", &full);
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.results, (std::vector<std::string>{"n = vu 4 fin", "", "seul", "reste"}));
  const std::vector<std::string> written = {"006Écriture : n = ", "008Écriture : vu 4",
                                            "009Écriture :  fin", "010Écriture : ",
                                            "011Écriture : seul", "012Écriture : reste"};
  std::vector<std::string> traced;
  for (const std::string& l : r.trace)
    if (l.find("criture") != std::string::npos) traced.push_back(l);
  EXPECT_EQ(traced, written);
  const InProcess plain = RunText(Algorithm("", "ECRIRE(\"a\")\nECRIRE(\"b\")"));
  EXPECT_EQ(plain.results, (std::vector<std::string>{"a", "b"}));
}

// The lycée's « langage naturel »: types in words, sections, « prend la
// valeur », no FIN; and the slips a teacher lets pass in a beginner's sheet.
TEST(Statements, LyceeSheetsAndBeginnersSlips) {
  const InProcess lycee = RunText(
      "Algorithme : somme des entiers\nVariables :\n    n, i et S sont des entiers naturels\n"
      "    m est un nombre réel\n    ok est un booléen\n    nom est une chaîne de caractères\n"
      "Entrée :\n    Saisir n\nInitialisation :\n    S prend la valeur 0\nTraitement et sortie :\n"
      "    Pour i allant de 1 à n\n        S prend la valeur S + i\n    Fin Pour\n    m prend la valeur S / 2\n"
      "    ok prend la valeur m > 1\n    nom prend la valeur \"fin\"\nSortie :\n    Afficher S, \" \", m, \" \", ok, \" \", nom\n",
      "4\n");
  ASSERT_TRUE(lycee.compiled) << (lycee.diagnostics.empty() ? "" : lycee.diagnostics[0]);
  EXPECT_EQ(lycee.results, std::vector<std::string>{"10 5 VRAI fin"});
  const InProcess slips = RunText(
      "Algorithme Fautes\nConst N : 10\nVariables a, b = entier\nFonction Carre(v : entier) : entier\nDebut\n"
      " Retourner v * v\nFin\nDebut\n a <- N\n b <- Carre(a)\n Si a > 20 alors\n  Ecrire(\"grand\")\n"
      " Sinon si a > 5 alors\n  Ecrire(\"moyen \" , b)\n Finsi\nFin\n");
  ASSERT_TRUE(slips.compiled) << (slips.diagnostics.empty() ? "" : slips.diagnostics[0]);
  EXPECT_EQ(slips.results, std::vector<std::string>{"moyen 100"});
  // What stays refused says what to write.
  const InProcess comma = RunText(Algorithm("VAR x : REEL", "x <- 1,05\nx <- 2 × x"));
  EXPECT_EQ(comma.diagnostics,
            (std::vector<std::string>{
                "ligne 4, colonne 7 : un nombre à virgule s'écrit avec un point dans un algorithme : 1.05, pas 1,05 "
                "(la virgule sépare les valeurs)",
                "ligne 5, colonne 8 : la multiplication s'écrit « * » : a * b, pas « × »"}));
  const InProcess division = RunText(Algorithm("VAR n : ENTIER", "n <- 7 / 2"));
  EXPECT_EQ(division.diagnostics,
            std::vector<std::string>{"ligne 4, colonne 8 : on ne peut pas affecter un REEL à la variable n de type "
                                     "ENTIER : / donne un REEL, DIV donne le quotient entier (a DIV b)"});
}

// TYPE gives a name to an array type, used for variables and parameters;
// a function of an online course, without DEBUT, closed by FINFONCTION.
TEST(Statements, TypeNamesAndModulesWithoutDebut) {
  const InProcess r = RunText(
      "Algorithme T\nConst N = 3\nType TabEntiers = Tableau[1..N] de entiers\nType\n  Grille = tableau[0..1][0..1] de réel;\n"
      "  Nom = chaîne;\nFonction Somme(t : TabEntiers) en Entier\nVariable i, s en Entier\ns <- 0\n"
      "Pour i <- 1 à N\n  s <- s + t[i]\ni Suivant\nRenvoyer s\nFinFonction\nVar t : TabEntiers\n g : Grille\n"
      " mot : Nom\n i : entier\nDébut\n Pour i <- 1 à N\n  t[i] <- i * i\n FinPour\n g[1][0] <- 2.5\n mot <- \"total\"\n"
      " Ecrire(mot, \" \", Somme(t), \" \", g[1, 0])\nFin\n");
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.results, std::vector<std::string>{"total 14 2.5"});
  // Without DEBUT, a module closed by FIN alone is still an error.
  const InProcess bare = RunText("FONCTION F() : ENTIER\nRETOURNER 1\nFIN\nDEBUT\n ECRIRE(F())\nFIN\n");
  EXPECT_FALSE(bare.compiled);
}

// A type named before its TYPE part, by a module written before the
// algorithm; a record that would hold itself; a name that is no type.
TEST(Statements, TypesNamedBeforeTheirDeclaration) {
  const std::string types =
      "ALGORITHME Avant\nTYPE Nuage = TABLEAU[1..2] DE Point\nTYPE Point = ENREGISTREMENT\n  x, y : ENTIER\n%s"
      "FINENREGISTREMENT\nTYPE Boucle = STRUCTURE\n  p : Point\nFINSTRUCTURE\nVAR a : Point\n n : Nuage\n%s";
  const auto text = [&](const char* field, const char* var) {
    char buf[512];
    std::snprintf(buf, sizeof buf, types.c_str(), field, var);
    return "PROCEDURE Montrer(p : Point ; t : Nuage)\nDEBUT\n ECRIRE(p.x, \" \", t[2].y)\nFIN\n" + std::string(buf) +
           "DEBUT\n a.x <- 1\n n[2].y <- 2\n Montrer(n[2], n)\nFIN\n";
  };
  const InProcess r = RunText(text("", ""));
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  const InProcess wrong = RunText(text("  autre : Boucle\n", " z : Inconnu\n"));
  EXPECT_EQ(wrong.diagnostics,
            (std::vector<std::string>{
                "ligne 12, colonne 3 : le champ « p » : un enregistrement ne peut pas contenir un Point, qui le contient",
                "ligne 16, colonne 6 : type attendu (ENTIER, REEL, BOOLEEN, CARACTERE, CHAINE ou TABLEAU), trouvé « Inconnu »"}));
}

// Pascal's blocks, in an algorithm that closes no SI, POUR or TANTQUE:
// one statement or DEBUT ... FIN, SINON after a « ; »; a procedure named
// Afficher; a CARACTERE given where a CHAINE is wanted.
TEST(Statements, PascalBlocks) {
  const std::string source =
      "Programme Blocs;\nVar i, j, s : entier;\n"
      "Procédure Afficher(titre : chaîne; v : entier);\nDébut\n EcrireLn(titre, ' = ', v);\nFin;\n"
      "Début\n s := 0;\n Pour i := 1 à 3 Faire\n Début\n  Pour j := 1 à i Faire\n   s := s + j;\n"
      "  Si s > 5 Alors\n   Ecrire('+')\n  Sinon Si s > 2 Alors\n  Début\n   Ecrire('=');\n  Fin;\n  Sinon\n   Ecrire('-');\n"
      " Fin;\n EcrireLn;\n i := 0;\n TantQue i < 3 Faire\n  i := i + 1;\n Afficher('s', s);\n Afficher('i', i);\n"
      " Afficher('c', 5);\n Afficher(\"x\", 1)\nFin.\n";
  const InProcess r = RunText(source);
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.results, (std::vector<std::string>{"-=+", "s = 10", "i = 3", "c = 5", "x = 1"}));
  const InProcess empty = RunText(Algorithm("VAR s : CHAINE", "s <- ''\nECRIRE(LONGUEUR(s), '|', s, '|')"));
  EXPECT_EQ(empty.results, std::vector<std::string>{"0||"});
  const InProcess letter = RunText("PROCEDURE P(t : CHAINE)\nDEBUT\n ECRIRE(t + \"!\")\nFIN\nDEBUT\n P('A')\nFIN\n");
  EXPECT_EQ(letter.results, std::vector<std::string>{"A!"});
  // Procedures Afficher and Saisir written after the algorithm that calls them.
  const InProcess later = RunText(
      "ALGORITHME Avant\nVAR n : ENTIER\nDEBUT\n n <- 3\n Afficher(n)\n Saisir(n)\n ECRIRE(n)\nFIN\n"
      "PROCEDURE Afficher(x : ENTIER)\nDEBUT\n ECRIRE(\"valeur : \", x)\nFIN\n"
      "  procédure saisir(S x : ENTIER)\nDEBUT\n x <- 42\nFIN\n");
  ASSERT_TRUE(later.compiled) << (later.diagnostics.empty() ? "" : later.diagnostics[0]);
  EXPECT_EQ(later.results, (std::vector<std::string>{"valeur : 3", "42"}));
}

// t <- [3, 8, 1]: the values of a whole array, as many as its cells.
TEST(Statements, AnArrayGivenAllItsValues) {
  const InProcess r = RunText(Algorithm("VAR t : TABLEAU[0..3] DE ENTIER\n s : TABLEAU[1..2] DE CHAINE\n x : TABLEAU[1..2] DE REEL",
                                        "t <- [3, 8, 1, 9]\ns <- [\"a\", 'b']\nx <- [1, 2.5]\nECRIRE(t[0] + t[3], s[2], x[1] + x[2])"));
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.results, std::vector<std::string>{"12b3.5"});
  const InProcess wrong = RunText(Algorithm("VAR t : TABLEAU[1..3] DE ENTIER\n n : ENTIER", "t <- [1, 2]\nn <- [1]\nt <- [1, \"a\", 3]"));
  EXPECT_EQ(wrong.diagnostics,
            (std::vector<std::string>{"ligne 5, colonne 6 : le tableau « t » a 3 cases, la liste 2 valeurs",
                                      "ligne 6, colonne 6 : une liste [...] donne ses valeurs à un tableau d'une dimension et de taille fixe",
                                      "ligne 7, colonne 10 : une case de « t » est un ENTIER, trouvé une CHAINE"}));
}

TEST(Statements, ModulesParametersAndGlobals) {
  const std::string source =
      "ALGORITHME M\n"
      "VAR g, a, b : ENTIER\n"
      "    t : TABLEAU[1..3] DE ENTIER\n"
      "    s : CHAINE\n"
      "PROCEDURE Echange(VAR x, y : ENTIER)\n"
      "VAR z : ENTIER\n"
      "DEBUT\n z <- x\n x <- y\n y <- z\nFIN\n"
      "PROCEDURE Copie(v : TABLEAU[1..3] DE ENTIER)\n"
      "DEBUT\n v[1] <- 100\n g <- g + v[1]\nFIN\n"
      "PROCEDURE Remplit(VAR v : TABLEAU[1..3] DE ENTIER; VAR c : CHAINE)\n"
      "VAR i : ENTIER\n"
      "DEBUT\n POUR i <- 1 A 3 FAIRE\n  v[i] <- i * 10\n FINPOUR\n c <- c + \"!\"\nFIN\n"
      "FONCTION Double(n : ENTIER) : ENTIER\n"
      "DEBUT\n Double <- n * 2\nFIN\n"
      "FONCTION Cherche(v : TABLEAU[1..3] DE ENTIER; x : ENTIER) : ENTIER\n"
      "VAR i : ENTIER\n"
      "DEBUT\n POUR i <- 1 A 3 FAIRE\n  SI v[i] = x ALORS\n   RETOURNER i\n  FINSI\n FINPOUR\n RETOURNER 0\nFIN\n"
      "DEBUT\n"
      " g <- 1\n a <- 1\n b <- 2\n s <- \"oui\"\n"
      " Echange(a, b)\n ECRIRE(a, \" \", b)\n"
      " Remplit(t, s)\n ECRIRE(t[1], \" \", t[3], \" \", s)\n"
      " Echange(t[1], t[3])\n ECRIRE(t[1], \" \", t[3])\n"
      " Copie(t)\n ECRIRE(t[1], \" \", g)\n"
      " ECRIRE(Double(Double(3)), \" \", Cherche(t, 20), \" \", Cherche(t, 7))\n"
      "FIN\n";
  const InProcess r = RunText(source);
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.results, (std::vector<std::string>{"2 1", "10 30 oui!", "30 10", "30 101", "12 2 0"}));
}

TEST(Statements, ArgumentsAreTakenBeforeACallChangesThem) {
  // Left to right: g and s are read before a call changes them, in an
  // expression, an ECRIRE and an argument list alike.
  const std::string source =
      "ALGORITHME O\n"
      "VAR g, r : ENTIER\n"
      "    s : CHAINE\n"
      "FONCTION Incr() : ENTIER\n"
      "DEBUT\n g <- g + 1\n RETOURNER g\nFIN\n"
      "FONCTION Marque() : CHAINE\n"
      "DEBUT\n s <- s + \"+\"\n RETOURNER \"!\"\nFIN\n"
      "FONCTION Somme(a, b : ENTIER) : ENTIER\n"
      "DEBUT\n RETOURNER a * 10 + b\nFIN\n"
      "DEBUT\n"
      " g <- 1\n s <- \"a\"\n"
      " r <- g + Incr()\n ECRIRE(r)\n"
      " ECRIRE(g, \" \", Incr(), \" \", s, \" \", s + Marque(), \" \", s)\n"
      " ECRIRE(Somme(g, Incr()))\n"
      "FIN\n";
  const InProcess r = RunText(source);
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.results, (std::vector<std::string>{"3", "2 3 a a! a+", "34"}));
}

// An array given by value is the array as it was when its turn came, even
// when a later argument's call changes it before the callee starts; in a
// loop, each call takes a fresh copy.
TEST(Statements, AnArrayByValueIsTakenInItsTurn) {
  const std::string source =
      "ALGORITHME O\n"
      "VAR t : TABLEAU[1..2] DE ENTIER\n"
      "    m : TABLEAU[1..2, 1..2] DE CHAINE\n"
      "    i : ENTIER\n"
      "FONCTION G() : ENTIER\n"
      "DEBUT\n t[1] <- t[1] + 100\n m[2, 2] <- \"changé\"\n RETOURNER t[1]\nFIN\n"
      "PROCEDURE F(u : TABLEAU[1..2] DE ENTIER; k : ENTIER; v : TABLEAU[1..2, 1..2] DE CHAINE; z : ENTIER)\n"
      "DEBUT\n ECRIRE(u[1], \" \", k, \" \", v[2, 2], \" \", z, \" \", t[1])\nFIN\n"
      "DEBUT\n t[1] <- 1\n t[2] <- 2\n m[2, 2] <- \"avant\"\n"
      " POUR i <- 1 A 2 FAIRE\n  F(t, t[1], m, G())\n FINPOUR\n"
      " F(t, G(), m, 0)\n"
      "FIN\n";
  for (const bool traced : {false, true}) {
    const interp_test::TraceSettings full;
    const InProcess r = RunText(source, "", traced ? &full : nullptr);
    ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.results, (std::vector<std::string>{"1 1 avant 101 101", "101 101 changé 201 201",
                                                   "201 301 changé 0 301"}));
  }
}

// SELON computes its value once, however many cases are tried, and its
// cases compare that one value (a number converted for a REEL case, a
// CARACTERE against CHAINE values).
TEST(Statements, SelonComputesItsValueOnce) {
  const std::string source =
      "ALGORITHME S\n"
      "VAR n : ENTIER\n"
      "    c : CARACTERE\n"
      "FONCTION F() : ENTIER\n"
      "DEBUT\n n <- n + 1\n RETOURNER n\nFIN\n"
      "DEBUT\n n <- 0\n c <- 'b'\n"
      " SELON F() + 2\n  1 : ECRIRE(\"un\")\n  2, 4.0 : ECRIRE(\"deux\")\n  3, 5 : ECRIRE(\"trois\")\n"
      "  SINON ECRIRE(\"autre\")\n FINSELON\n"
      " ECRIRE(n)\n"
      " SELON F()\n  7 : ECRIRE(\"sept\")\n  SINON ECRIRE(\"autre \", n)\n FINSELON\n"
      " SELON c\n  \"a\" : ECRIRE(\"a\")\n  \"b\", \"c\" : ECRIRE(\"b ou c\")\n FINSELON\n"
      "FIN\n";
  for (const bool traced : {false, true}) {
    const interp_test::TraceSettings full;
    const InProcess r = RunText(source, "", traced ? &full : nullptr);
    ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.results, (std::vector<std::string>{"trois", "1", "autre 2", "b ou c"}));
    if (traced) {
      EXPECT_EQ(std::count_if(r.trace.begin(), r.trace.end(),
                              [](const std::string& l) { return l.find(">>> Entr") != std::string::npos; }),
                2);
    }
  }
}

// An open array parameter given on to a parameter of constant bounds: the
// bounds are compared when the call is made.
TEST(Statements, AnOpenArrayGoesOnToConstantBoundsCheckedAtTheCall) {
  const std::string source =
      "ALGORITHME P\n"
      "VAR t : TABLEAU[1..3] DE ENTIER\n"
      "    v : TABLEAU[0..3] DE ENTIER\n"
      "    m : TABLEAU[1..2, 1..3] DE ENTIER\n"
      "PROCEDURE Q(VAR u : TABLEAU[1..3] DE ENTIER)\nDEBUT\n u[1] <- u[1] + 1\nFIN\n"
      "FONCTION R(w : TABLEAU[1..3] DE ENTIER) : ENTIER\nDEBUT\n RETOURNER w[1]\nFIN\n"
      "PROCEDURE O(VAR a : TABLEAU DE ENTIER)\nDEBUT\n Q(a)\n ECRIRE(R(a))\nFIN\n"
      "PROCEDURE Mat(b : TABLEAU[1..n, 1..k] DE ENTIER; n, k : ENTIER)\nDEBUT\n N2(b)\nFIN\n"
      "PROCEDURE N2(c : TABLEAU[1..2, 1..2] DE ENTIER)\nDEBUT\n ECRIRE(\"N2\")\nFIN\n"
      "DEBUT\n t[1] <- 1\n O(t)\n ECRIRE(t[1])\n";
  const InProcess fits = RunText(source + " Mat(m, 2, 3)\nFIN\n");
  ASSERT_TRUE(fits.compiled) << (fits.diagnostics.empty() ? "" : fits.diagnostics[0]);
  EXPECT_EQ(fits.results, (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(fits.message,
            "Erreur d'exécution à la ligne 20 : le paramètre 1 de N2 attend un tableau de deuxièmes indices "
            "1..2, et non 1..3 (tableau b).");
  const InProcess shifted = RunText(source + " O(v)\nFIN\n");
  EXPECT_EQ(shifted.results, (std::vector<std::string>{"2", "2"}));
  EXPECT_EQ(shifted.message,
            "Erreur d'exécution à la ligne 15 : le paramètre 1 de Q attend un tableau d'indices 1..3, et non "
            "0..3 (tableau a).");
}

TEST(Statements, RecursionAndWholeArrayCopy) {
  const std::string source =
      "ALGORITHME R\n"
      "VAR t, u : TABLEAU[0..4] DE ENTIER\n"
      "    i : ENTIER\n"
      "FONCTION Fib(n : ENTIER) : ENTIER\n"
      "DEBUT\n SI n < 2 ALORS\n  RETOURNER n\n SINON\n  RETOURNER Fib(n - 1) + Fib(n - 2)\n FINSI\nFIN\n"
      "DEBUT\n"
      " POUR i <- 0 A 4 FAIRE\n  t[i] <- Fib(i + 10)\n FINPOUR\n"
      " u <- t\n t[0] <- 0\n"
      " ECRIRE(u[0], \" \", u[4], \" \", t[0])\n"
      "FIN\n";
  const InProcess r = RunText(source);
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.results, (std::vector<std::string>{"55 377 0"}));
}

TEST(Statements, LireTakesOneValueALineAndAsksAgain) {
  const InProcess r = RunText(Algorithm("VAR n : ENTIER\n x : REEL\n c : CARACTERE\n s : CHAINE\n b : BOOLEEN\n"
                                        " t : TABLEAU[1..2, 1..2] DE ENTIER",
                                        "LIRE(n, x)\nLIRE c, s\nLIRE(b)\nLIRE(t[2, 1])\n"
                                        "ECRIRE(n, \"|\", x, \"|\", c, \"|\", s, \"|\", b, \"|\", t[2, 1])"),
                              "abc\n12\n3,25\nxy\nz\n  deux mots\npeut-être\nvrai\n2.5\n-4\n");
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.results, (std::vector<std::string>{"12|3.25|z|  deux mots|VRAI|-4"}));
  EXPECT_EQ(r.data, (std::vector<std::string>{"n = 12", "x = 3.25", "c = 'z'", "s = \"  deux mots\"", "b = VRAI",
                                              "t[2, 1] = -4"}));
  // Each refused line is answered on the screen with its reason.
  EXPECT_NE(r.screen.find("Valeur refusée pour n : « abc » n'est pas un nombre entier"), std::string::npos);
  EXPECT_NE(r.screen.find("Valeur refusée pour c : « xy » : un seul CARACTERE est attendu"), std::string::npos);
  EXPECT_NE(r.screen.find("Valeur refusée pour b"), std::string::npos);
  EXPECT_NE(r.screen.find("Valeur refusée pour t[2, 1] : « 2.5 » est un REEL"), std::string::npos);
}

TEST(Statements, WrittenTextsKeepTheirCharacters) {
  const InProcess r = RunText(Algorithm("VAR s : CHAINE", "LIRE(s)\nECRIRE(\"Élève : \", s, \" €\")"),
                              "Zoé\n");
  ASSERT_TRUE(r.compiled);
  // The screen shows UTF-8; the work file holds CP437, "?" for what it lacks.
  EXPECT_NE(r.screen.find("Élève : Zoé €\n"), std::string::npos);
  EXPECT_EQ(r.results, (std::vector<std::string>{"Élève : Zoé EUR"}));
  EXPECT_EQ(r.data, (std::vector<std::string>{"s = \"Zoé\""}));
}

// A call with thousands of arguments, one of them a call that changes the
// CHAINE given before it: the CHAINE is taken as it was when it was passed,
// wherever the call stands, and the code stays proportional to the call.
TEST(Statements, CallsWithManyArgumentsAndACallAmongThem) {
  const struct {
    int count;
    int callAt;
  } cases[] = {{1, 1}, {3, 1}, {3, 3}, {3000, 1}, {3000, 1500}, {3000, 3000}};
  size_t smallCode = 0;
  for (const auto& c : cases) {
    std::string params, args;
    for (int i = 1; i <= c.count; ++i) {
      params += (i > 1 ? ", p" : "p") + std::to_string(i);
      args += ", " + (i == c.callAt ? std::string("G()") : std::to_string(i));
    }
    const std::string last = std::to_string(c.count);
    const InProcess r = RunText(
        "ALGORITHME Appel\nVAR t : CHAINE\nFONCTION G() : ENTIER\nDEBUT\n t <- \"apres\"\n RETOURNER 0\nFIN\n"
        "PROCEDURE P(c : CHAINE; " + params + " : ENTIER)\nDEBUT\n ECRIRE(c, \" \", p1, \" \", p" + last +
        ")\nFIN\nDEBUT\n t <- \"avant\"\n P(t" + args + ")\n ECRIRE(t)\nFIN\n");
    ASSERT_TRUE(r.compiled) << c.count;
    const std::string first = c.callAt == 1 ? "0" : "1";
    const std::string end = c.callAt == c.count ? "0" : last;
    EXPECT_EQ(r.results, (std::vector<std::string>{"avant " + first + " " + end, "apres"})) << c.count << " " << c.callAt;
    if (c.count == 3) smallCode = r.program.code.size();
    // A few instructions an argument, as for three.
    if (c.count == 3000) {
      EXPECT_LT(r.program.code.size(), smallCode * 1000 + 6000) << c.callAt;
    }
  }
}

// Every comparison on operands below, equal to and above each other, for
// ENTIER, REEL and CHAINE: as a value, as the condition of a SI (a forward
// jump), of a TANTQUE and of a REPETER (backward ones), so that "<" made
// "<=" or ">=" made ">" in any of its forms shows.
TEST(Expressions, ComparisonsOnOperandsBelowEqualAndAbove) {
  struct Type {
    const char* name;
    const char* low;   // three values in increasing order
    const char* mid;
    const char* high;
  } const types[] = {
      {"ENTIER", "-3", "4", "9"},
      {"REEL", "-0.5", "2.25", "2.5"},
      {"CHAINE", "\"abc\"", "\"abd\"", "\"abda\""},
  };
  struct Op {
    const char* text;
    bool (*holds)(int);  // of the sign of a - b
  } const ops[] = {
      {"<", [](int s) { return s < 0; }},  {"<=", [](int s) { return s <= 0; }},
      {">", [](int s) { return s > 0; }},  {">=", [](int s) { return s >= 0; }},
      {"=", [](int s) { return s == 0; }}, {"<>", [](int s) { return s != 0; }},
  };
  for (const Type& t : types) {
    const char* values[] = {t.low, t.mid, t.high};
    for (int ai = 0; ai < 3; ++ai) {
      std::string body = std::string("b <- ") + t.mid + "\n";
      std::string expected;
      for (const Op& op : ops) {
        const int sign = ai - 1;
        const bool holds = op.holds(sign);
        // The value that makes the condition false, so that the loop ends.
        const char* stop = op.holds(-1) ? t.high : t.low;
        if (std::string(op.text) == "<>") stop = t.mid;
        body += std::string("a <- ") + values[ai] + "\nECRIRE(a " + op.text + " b)\n";
        body += std::string("SI a ") + op.text + " b ALORS\n ECRIRE(\"o\")\nSINON\n ECRIRE(\"n\")\nFINSI\n";
        body += std::string("n <- 0\nTANTQUE a ") + op.text + " b FAIRE\n n <- n + 1\n a <- " + stop +
                "\nFINTANTQUE\nECRIRE(n)\n";
        // REPETER jumps back on the opposite comparison; the second turn
        // makes the condition hold.
        const char* go = std::string(op.text) == "=" ? t.mid : (op.holds(-1) ? t.low : t.high);
        body += std::string("a <- ") + values[ai] + "\nn <- 0\nREPETER\n n <- n + 1\n SI n > 1 ALORS\n  a <- " + go +
                "\n FINSI\nJUSQUA a " + op.text + " b\nECRIRE(n)\n";
        expected += std::string(holds ? "VRAI" : "FAUX") + "|" + (holds ? "o" : "n") + "|" + (holds ? "1" : "0") + "|" +
                    (holds ? "1" : "2") + "|";
      }
      const InProcess r = RunText(Algorithm(std::string("VAR a, b : ") + t.name + "\n n : ENTIER", body));
      ASSERT_TRUE(r.compiled) << t.name << (r.diagnostics.empty() ? "" : ": " + r.diagnostics[0]);
      std::string got;
      for (const std::string& line : r.results) got += line + "|";
      EXPECT_EQ(got, expected) << t.name << " with a = " << values[ai] << ", b = " << t.mid;
    }
  }
}

// An array named like a built-in function: with its parenthesis the name is
// the function, with brackets the array; an array declared in parentheses
// (the online-course style) has its cells in parentheses as well.
TEST(Expressions, AnArrayNamedLikeABuiltInLeavesTheFunctionItsParenthesis) {
  const InProcess r = RunText(
      "ALGORITHME A\nVAR abs : TABLEAU[1..3] DE ENTIER\n longueur : TABLEAU[1..2] DE ENTIER\n"
      "TABLEAU ent(2) EN ENTIER\nDEBUT\n abs[1] <- 5\n longueur[1] <- 3\n ent(1) <- 7\n"
      " ECRIRE(ABS(-2), \" \", abs[1], \" \", LONGUEUR(\"abc\"), \" \", longueur[1], \" \", ent(1), \" \", ENT[1])\n"
      "FIN\n");
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.results, std::vector<std::string>{"2 5 3 3 7 7"});
}

// MOD by a divisor known when compiling takes a multiplication: the same
// remainder as the division for every dividend and divisor, both signs, the
// ends of the ENTIER range, powers of two and their neighbours.
TEST(Operators, ModByAConstantIsTheRemainderOfTheDivision) {
  std::vector<int64_t> divisors = {1, -1, 2, -2, 3, 7, -7, 10, 60, 1000, 1023, 1024, 1025, 65535,
                                   (int64_t{1} << 32) + 1, INT64_MAX, -INT64_MAX, INT64_MIN};
  std::vector<int64_t> dividends = {0, 1, -1, 6, 7, 8, -6, -7, -8, 123456789, -987654321, INT64_MAX, -INT64_MAX,
                                    INT64_MAX - 1, (int64_t{1} << 62) + 3};
  uint64_t state = 20261225;
  for (int i = 0; i < 2000; ++i) {
    dividends.push_back(static_cast<int64_t>(interp::NextRandom(state)));
    if (i % 20 == 0) divisors.push_back(static_cast<int64_t>(interp::NextRandom(state) >> (i % 60)));
  }
  for (const int64_t d : divisors) {
    if (d == 0) continue;
    const interp::ConstantDivisor k = interp::MakeConstantDivisor(d);
    for (const int64_t n : dividends) {
      if (n == INT64_MIN) continue;  // no ENTIER holds it
      const int64_t want = d == INT64_MIN ? (n == INT64_MIN ? 0 : n) : (d == -1 ? 0 : n % d);
      ASSERT_EQ(interp::ConstantRemainder(k, n), want) << n << " MOD " << d;
    }
  }
  // And through the interpreter, in an expression.
  const InProcess r = RunText(Algorithm("VAR i, s : ENTIER", "s <- 0\nPOUR i <- -20 A 20\n s <- s + i MOD 7 + i MOD -3\nFINPOUR\nECRIRE(s, ' ', -17 MOD 5, ' ', 17 MOD -5)"));
  ASSERT_TRUE(r.compiled) << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
  EXPECT_EQ(r.results, std::vector<std::string>{"0 -2 2"});
}

// An ENTIER literal beside a variable travels in the instruction (an
// addition, subtraction or multiplication, a comparison that a SI or a loop
// tests): the same values as computed from slots, on either side, at the
// ends of what an instruction carries and just past them, and the same
// overflow.
TEST(Operators, LiteralsCarriedByTheInstructionKeepTheirValue) {
  const std::vector<int64_t> literals = {0, 3, -3, 32767, 32768, -32768, -32769, 2147483647, 2147483648, -2147483647};
  const std::vector<int64_t> values = {-32769, -32768, -3, 0, 3, 32767, 32768};
  const char* const relations[] = {"<", "<=", ">", ">=", "=", "<>"};
  auto holds = [](const std::string& op, int64_t a, int64_t b) {
    return op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : op == ">=" ? a >= b : op == "=" ? a == b : a != b;
  };
  for (const int64_t k : literals) {
    const std::string lit = std::to_string(k);
    std::string body, expected;
    for (const int64_t x : values) {
      body += "x <- " + std::to_string(x) + "\nECRIRE(x + " + lit + ", \" \", " + lit + " + x, \" \", x - " + lit +
              ", \" \", " + lit + " - x, \" \", x * " + lit + ", \" \", " + lit + " * x)\n";
      expected += std::to_string(x + k) + " " + std::to_string(k + x) + " " + std::to_string(x - k) + " " +
                  std::to_string(k - x) + " " + std::to_string(x * k) + " " + std::to_string(k * x) + "|";
      std::string line;
      for (const char* op : relations) {
        // A forward jump (SI), then the loop's test at its end (a backward
        // jump after the first term of ET), the literal on either side.
        body += std::string("SI x ") + op + " " + lit + " ALORS\n ECRIRE(\"o\")\nSINON\n ECRIRE(\"n\")\nFINSI\n";
        body += "SI " + lit + " " + op + " x ALORS\n ECRIRE(\"o\")\nSINON\n ECRIRE(\"n\")\nFINSI\n";
        body += std::string("n <- 0\nTANTQUE NON (x ") + op + " " + lit + ") ET n < 2 FAIRE\n n <- n + 1\nFINTANTQUE\nECRIRE(n)\n";
        line += std::string(holds(op, x, k) ? "o" : "n") + "|" + (holds(op, k, x) ? "o" : "n") + "|" +
                (holds(op, x, k) ? "0" : "2") + "|";
      }
      expected += line;
    }
    const InProcess r = RunText(Algorithm("VAR x, n : ENTIER", body));
    ASSERT_TRUE(r.compiled) << lit << (r.diagnostics.empty() ? "" : ": " + r.diagnostics[0]);
    std::string got;
    for (const std::string& l : r.results) got += l + "|";
    EXPECT_EQ(got, expected) << "literal " << lit;
  }
  // Past the range, as from slots: the overflow's message and line.
  for (const char* expression : {"x + 1", "1 + x", "x - -1", "x * 2", "-2 * x"}) {
    const InProcess r = RunText(Algorithm("VAR x, y : ENTIER", std::string("x <- 9223372036854775807\ny <- ") + expression));
    ASSERT_TRUE(r.compiled) << expression;
    EXPECT_EQ(r.fault.kind, interp::Fault::kOverflow) << expression;
    EXPECT_EQ(r.fault.line, 5) << expression;
  }
  const InProcess low = RunText(Algorithm("VAR x, y : ENTIER", "x <- -9223372036854775807\ny <- x - 1"));
  EXPECT_EQ(low.fault.kind, interp::Fault::kOverflow);
  // A store at "j + k" carries k as well: each cell where it belongs.
  const InProcess cells = RunText(Algorithm(
      "VAR t : TABLEAU[-2..6] DE ENTIER\n r : TABLEAU[1..3] DE REEL\n j, x : ENTIER",
      "POUR j <- -2 A 6\n t[j] <- 0\nFINPOUR\nx <- 7\nj <- 2\nt[j + 4] <- x\nt[j - 4] <- -1\nt[j + 1] <- 5\n"
      "r[j - 1] <- 1.5\nr[j + 1] <- x\nPOUR j <- -2 A 6\n ECRIRE(t[j])\nFINPOUR\nECRIRE(r[1], \" \", r[3])"));
  ASSERT_TRUE(cells.compiled) << (cells.diagnostics.empty() ? "" : cells.diagnostics[0]);
  EXPECT_EQ(cells.message, "");
  EXPECT_EQ(cells.results, (std::vector<std::string>{"-1", "0", "0", "0", "0", "5", "0", "0", "7", "1.5 7"}));
}
