// Every way a run stops with a message: the reason, the line it names, and
// what was written before it is kept.
#include <gtest/gtest.h>

#include "course/interpreter/run_errors.h"
#include "course/interpreter/values.h"
#include "interp_test_util.h"

using interp::Fault;
using interp_test::InProcess;
using interp_test::RunText;
using interp_test::TraceSettings;

namespace {

// Compiles small algorithms held in strings, runs them through RunText, and compares the fault,
// its line and the message with what a table expects. Besides the stops themselves, the tests
// cover the limits around them: REDIM while a cell is held by reference, the budget shared by
// arrays and strings, values read before they are given, and the caps on the results file and the
// screen. The memory budget belongs to the interpreter and not to one run, so the tests that lower
// it put the former value back before they assert.
struct ErrorCase {
  const char* what;
  const char* source;
  const char* input;
  Fault fault;
  // Where the fault is reported, which depends on its kind: a value argument without value names
  // the line of the call, a VAR argument without value names the read inside the module, and a
  // function that ends without result names its header.
  int line;
  const char* message;  // the whole message
};

}  // namespace

// Several inputs are chosen by their arithmetic. 3037000500 squared is 9223372037000250000, just
// over the largest ENTIER 9223372036854775807, while 3037000499 squared would still fit. 3 ^ 40
// passes that limit where 3 ^ 39 does not. Seven squarings of 2 give 2^128, a REEL that ENT cannot
// bring back to an ENTIER. 55296 is the first UTF-16 surrogate, and 1114112 is one more than the
// last Unicode code point.
TEST(RunErrors, EachStopsTheRunWithItsMessageAndLine) {
  // The endless programs are shaped so that each meets its own limit first. P(40) calls itself
  // twice at each level, which would make about 2^41 calls but at most 41 deep, so the step limit
  // comes before the nesting limit of 100 000. F(n + 1) goes ever deeper and meets the nesting
  // limit. The doubled string reaches 16 777 216 characters, which is 2^24 and still allowed, and
  // is refused at the next doubling.
  const ErrorCase cases[] = {
      {"DIV by zero",
       "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- 0\n ECRIRE(\"avant\")\n ECRIRE(5 DIV a)\nFIN\n", "",
       Fault::kDivisionByZero, 6, "Erreur d'exécution à la ligne 6 : division par zéro."},
      {"MOD by zero", "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- 0\n a <- 5 MOD a\nFIN\n", "",
       Fault::kDivisionByZero, 5, nullptr},
      {"/ by zero", "ALGORITHME A\nVAR x : REEL\nDEBUT\n x <- 0\n x <- 1 / x\nFIN\n", "", Fault::kDivisionByZero, 5,
       nullptr},
      {"+ overflow", "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- 9223372036854775807\n a <- a + 1\nFIN\n", "",
       Fault::kOverflow, 5,
       "Erreur d'exécution à la ligne 5 : dépassement de capacité : le résultat sort des limites d'un ENTIER "
       "(-9223372036854775807 à 9223372036854775807)."},
      // The range is symmetric: -2^63 is not an ENTIER.
      {"- overflow", "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- -9223372036854775807\n a <- a - 1\nFIN\n", "",
       Fault::kOverflow, 5, nullptr},
      {"* overflow", "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- 3037000500\n a <- a * a\nFIN\n", "",
       Fault::kOverflow, 5, nullptr},
      {"^ overflow", "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- 3\n a <- a ^ 40\nFIN\n", "",
       Fault::kOverflow, 5, nullptr},
      {"^ negative exponent", "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- -1\n a <- 2 ^ a\nFIN\n", "",
       Fault::kNegativeExponent, 5,
       "Erreur d'exécution à la ligne 5 : puissance d'exposant négatif (-1) entre ENTIER : le résultat n'est "
       "pas entier, écrivez le nombre en REEL (2.0 ^ -1)."},
      {"a value joined before it is given", "ALGORITHME A\nVAR a : ENTIER\n s : CHAINE\nDEBUT\n s <- \"a = \" + a\nFIN\n",
       "", Fault::kUnset, 5, nullptr},
      {"an array without size", "ALGORITHME A\nTABLEAU t() EN ENTIER\nDEBUT\n ECRIRE(t[0])\nFIN\n", "",
       Fault::kIndex, 4,
       "Erreur d'exécution à la ligne 4 : le tableau t n'a pas encore de cases : REDIM t(n) les lui donne."},
      {"REDIM below 0", "ALGORITHME A\nTABLEAU t() EN ENTIER\nDEBUT\n REDIM t(-2)\nFIN\n", "",
       Fault::kRedimSize, 4, nullptr},
      {"REDIM past the memory", "ALGORITHME A\nTABLEAU t() EN ENTIER\nDEBUT\n REDIM t(9223372036854775807)\nFIN\n",
       "", Fault::kMemory, 4, nullptr},
      // A REDIM while a cell of the array is bound to a parameter by
      // reference would leave it pointing into freed cells: refused.
      {"REDIM under a VAR parameter",
       "ALGORITHME A\nTABLEAU t() EN ENTIER\nPROCEDURE P(VAR x : ENTIER)\nDEBUT\n REDIM t(5)\n x <- 7\nFIN\n"
       "DEBUT\n REDIM t(3)\n t[1] <- 1\n P(t[1])\nFIN\n",
       "", Fault::kRedimReferenced, 5,
       "Erreur d'exécution à la ligne 5 : REDIM t impossible : une case de t est passée à un paramètre VAR, S ou "
       "E/S d'un appel en cours, qui ne la trouverait plus."},
      {"REDIM under an E/S CHAINE read by LIRE",
       "ALGORITHME A\nTABLEAU t() EN CHAINE\nPROCEDURE P(E/S x : CHAINE)\nDEBUT\n REDIM t(5)\n LIRE(x)\nFIN\n"
       "DEBUT\n REDIM t(3)\n P(t[2])\nFIN\n",
       "abc\n", Fault::kRedimReferenced, 5, nullptr},
      // A cell given by reference is reached when the call is made, after a
      // later argument's REDIM: here there is no cell 1 any more.
      {"REDIM by a later argument of the call",
       "ALGORITHME A\nTABLEAU t() EN ENTIER\nFONCTION F() : ENTIER\nDEBUT\n REDIM t(0)\n RETOURNER 1\nFIN\n"
       "PROCEDURE P(S x : ENTIER ; n : ENTIER)\nDEBUT\n x <- n\nFIN\nDEBUT\n REDIM t(3)\n P(t[1], F())\nFIN\n",
       "", Fault::kIndex, 14, nullptr},
      {"REEL overflow",
       "ALGORITHME A\nVAR x : REEL\n i : ENTIER\nDEBUT\n x <- 2\n POUR i <- 1 A 20 FAIRE\n  x <- x * x\n "
       "FINPOUR\nFIN\n",
       "", Fault::kRealRange, 7, "Erreur d'exécution à la ligne 7 : dépassement de capacité : le résultat sort "
                                 "des limites d'un REEL."},
      {"index below",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE ENTIER\n i : ENTIER\nDEBUT\n i <- 0\n t[i] <- 1\nFIN\n", "",
       Fault::kIndex, 6,
       "Erreur d'exécution à la ligne 6 : l'indice 0 est hors des bornes du tableau t (1..3)."},
      {"index above in a read",
       "ALGORITHME A\nVAR t : TABLEAU[-2..2] DE REEL\n i : ENTIER\nDEBUT\n i <- 3\n ECRIRE(t[i])\nFIN\n", "",
       Fault::kIndex, 6, "Erreur d'exécution à la ligne 6 : l'indice 3 est hors des bornes du tableau t (-2..2)."},
      // An index "v + k" or "v - k" is read in one instruction: the same
      // messages, with the index as computed.
      {"index plus a constant, above",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE ENTIER\n j : ENTIER\nDEBUT\n t[3] <- 1\n j <- 3\n ECRIRE(t[j + 1])\nFIN\n",
       "", Fault::kIndex, 7, "Erreur d'exécution à la ligne 7 : l'indice 4 est hors des bornes du tableau t (1..3)."},
      {"index minus a constant, below",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE REEL\n j : ENTIER\nDEBUT\n j <- 1\n ECRIRE(t[j - 1])\nFIN\n", "",
       Fault::kIndex, 6, "Erreur d'exécution à la ligne 6 : l'indice 0 est hors des bornes du tableau t (1..3)."},
      {"index plus a constant overflows",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE ENTIER\n j : ENTIER\nDEBUT\n j <- 9223372036854775807\n ECRIRE(t[j + "
       "1])\nFIN\n",
       "", Fault::kOverflow, 6, nullptr},
      {"index plus a constant, a cell without value",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE ENTIER\n j : ENTIER\nDEBUT\n j <- 1\n t[1] <- 5\n ECRIRE(t[j + 1])\nFIN\n",
       "", Fault::kUnsetCell, 7,
       "Erreur d'exécution à la ligne 7 : la case t[2] est utilisée avant d'avoir reçu une valeur."},
      // And written: "t[j + 1] <- x" stores in one instruction too.
      {"store at an index plus a constant, above",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE ENTIER\n j, x : ENTIER\nDEBUT\n x <- 2\n j <- 3\n t[j + 1] <- x\nFIN\n",
       "", Fault::kIndex, 7, "Erreur d'exécution à la ligne 7 : l'indice 4 est hors des bornes du tableau t (1..3)."},
      {"store at an index minus a constant, below",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE REEL\n j : ENTIER\nDEBUT\n j <- 1\n t[j - 1] <- 2.5\nFIN\n", "",
       Fault::kIndex, 6, "Erreur d'exécution à la ligne 6 : l'indice 0 est hors des bornes du tableau t (1..3)."},
      {"store at an index plus a constant that overflows",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE ENTIER\n j : ENTIER\nDEBUT\n j <- 9223372036854775807\n t[j + 1] <- "
       "4\nFIN\n",
       "", Fault::kOverflow, 6, nullptr},
      {"second index",
       "ALGORITHME A\nVAR m : TABLEAU[1..2, 1..4] DE ENTIER\nDEBUT\n m[2, 5] <- 1\nFIN\n", "", Fault::kIndex, 4,
       "Erreur d'exécution à la ligne 4 : le deuxième indice 5 est hors des bornes du tableau m (1..4)."},
      {"huge index",
       "ALGORITHME A\nVAR t : TABLEAU[1..3] DE ENTIER\n i : ENTIER\nDEBUT\n i <- -9223372036854775807\n t[i] <- "
       "1\nFIN\n",
       "", Fault::kIndex, 6, nullptr},
      {"LIRE into a cell outside", "ALGORITHME A\nVAR t : TABLEAU[1..3] DE ENTIER\nDEBUT\n LIRE(t[4])\nFIN\n",
       "5\n", Fault::kIndex, 4, nullptr},
      {"string index",
       "ALGORITHME A\nVAR s : CHAINE\n c : CARACTERE\nDEBUT\n s <- \"abc\"\n c <- s[4]\nFIN\n", "",
       Fault::kStringIndex, 6, "Erreur d'exécution à la ligne 6 : l'indice 4 est hors de la chaîne s (1..3)."},
      {"string index of an empty string",
       "ALGORITHME A\nVAR s : CHAINE\nDEBUT\n s <- \"\"\n s[1] <- 'x'\nFIN\n", "", Fault::kStringIndex, 5,
       "Erreur d'exécution à la ligne 5 : l'indice 1 est hors de la chaîne s, qui est vide."},
      {"unset ENTIER",
       "ALGORITHME A\nVAR a, b : ENTIER\nDEBUT\n a <- 1\n ECRIRE(a + b)\nFIN\n", "", Fault::kUnset, 5,
       "Erreur d'exécution à la ligne 5 : la variable b est utilisée avant d'avoir reçu une valeur."},
      {"unset REEL", "ALGORITHME A\nVAR x : REEL\nDEBUT\n x <- x + 1\nFIN\n", "", Fault::kUnset, 4, nullptr},
      {"unset CHAINE", "ALGORITHME A\nVAR s : CHAINE\nDEBUT\n ECRIRE(s)\nFIN\n", "", Fault::kUnset, 4, nullptr},
      {"unset BOOLEEN condition",
       "ALGORITHME A\nVAR b : BOOLEEN\nDEBUT\n SI b ALORS\n  ECRIRE(1)\n FINSI\nFIN\n", "", Fault::kUnset, 4,
       nullptr},
      {"unset cell",
       "ALGORITHME A\nVAR t : TABLEAU[1..3, 1..3] DE CARACTERE\nDEBUT\n t[1, 1] <- 'a'\n ECRIRE(t[1, 2])\nFIN\n",
       "", Fault::kUnsetCell, 5,
       "Erreur d'exécution à la ligne 5 : la case t[1, 2] est utilisée avant d'avoir reçu une valeur."},
      {"unset CHAINE cell", "ALGORITHME A\nVAR t : TABLEAU[1..3] DE CHAINE\nDEBUT\n ECRIRE(t[2])\nFIN\n", "",
       Fault::kUnsetCell, 4, nullptr},
      {"unset global read in a module",
       "ALGORITHME A\nVAR g : ENTIER\nPROCEDURE P\nDEBUT\n ECRIRE(g)\nFIN\nDEBUT\n P\nFIN\n", "", Fault::kUnset,
       5, "Erreur d'exécution à la ligne 5 : la variable g est utilisée avant d'avoir reçu une valeur."},
      {"unset by reference",
       "ALGORITHME A\nVAR a : ENTIER\nPROCEDURE P(VAR x : ENTIER)\nDEBUT\n x <- x + 1\nFIN\nDEBUT\n "
       "P(a)\nFIN\n",
       "", Fault::kUnset, 5, "Erreur d'exécution à la ligne 5 : la variable x est utilisée avant d'avoir reçu une "
                             "valeur."},
      {"unset argument by value",
       "ALGORITHME A\nVAR a : ENTIER\nPROCEDURE P(x : ENTIER)\nDEBUT\n ECRIRE(x)\nFIN\nDEBUT\n P(a)\nFIN\n", "",
       Fault::kUnset, 8, nullptr},
      {"RACINE", "ALGORITHME A\nVAR x : REEL\nDEBUT\n x <- -4\n x <- RACINE(x)\nFIN\n", "", Fault::kNegativeRoot,
       5, "Erreur d'exécution à la ligne 5 : RACINE d'un nombre négatif (-4)."},
      {"ENT out of range",
       "ALGORITHME A\nVAR x : REEL\n i : ENTIER\nDEBUT\n x <- 2\n POUR i <- 1 A 7 FAIRE\n  x <- x * x\n "
       "FINPOUR\n i <- ENT(x)\nFIN\n",
       "", Fault::kConversion, 9, nullptr},
      {"ARRONDI out of range",
       "ALGORITHME A\nVAR x : REEL\n i : ENTIER\nDEBUT\n x <- -9223372036854775807.0 * 2\n i <- "
       "ARRONDI(x)\nFIN\n",
       "", Fault::kConversion, 6, nullptr},
      {"CHR below", "ALGORITHME A\nVAR i : ENTIER\nDEBUT\n i <- -1\n ECRIRE(CHR(i))\nFIN\n", "", Fault::kCharCode, 5,
       "Erreur d'exécution à la ligne 5 : CHR(-1) : ce n'est pas un code de caractère (0 à 1114111)."},
      {"CHR above", "ALGORITHME A\nVAR i : ENTIER\nDEBUT\n i <- 1114112\n ECRIRE(CHR(i))\nFIN\n", "",
       Fault::kCharCode, 5, nullptr},
      {"CHR surrogate", "ALGORITHME A\nVAR i : ENTIER\nDEBUT\n i <- 55296\n ECRIRE(CHR(i))\nFIN\n", "",
       Fault::kCharCode, 5, nullptr},
      {"recursion",
       "ALGORITHME A\nFONCTION F(n : ENTIER) : ENTIER\nDEBUT\n RETOURNER F(n + 1) + 1\nFIN\nDEBUT\n "
       "ECRIRE(F(1))\nFIN\n",
       "", Fault::kRecursion, 4,
       "Erreur d'exécution à la ligne 4 : trop d'appels de modules imbriqués (plus de 100 000) : une récursivité "
       "sans fin ?"},
      {"step limit",
       "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- 0\n TANTQUE a >= 0 FAIRE\n  a <- 1 - a\n FINTANTQUE\nFIN\n", "",
       Fault::kSteps, 5,
       "Erreur d'exécution à la ligne 5 : plus de 100 000 000 instructions exécutées : une boucle sans fin ?"},
      {"step limit in REPETER",
       "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n a <- 0\n REPETER\n  a <- 1 - a\n JUSQUA a > 1\nFIN\n", "",
       Fault::kSteps, 7, nullptr},
      {"step limit in recursion without a loop",
       "ALGORITHME A\nPROCEDURE P(n : ENTIER)\nDEBUT\n SI n > 0 ALORS\n  P(n - 1)\n  P(n - 1)\n "
       "FINSI\nFIN\nDEBUT\n P(40)\nFIN\n",
       "", Fault::kSteps, 6, nullptr},
      {"string too long",
       "ALGORITHME A\nVAR s : CHAINE\nDEBUT\n s <- \"x\"\n TANTQUE VRAI FAIRE\n  s <- s + s\n FINTANTQUE\nFIN\n", "",
       Fault::kLongString, 6,
       "Erreur d'exécution à la ligne 6 : chaîne trop longue (plus de 16 777 216 caractères)."},
      {"function without result",
       "ALGORITHME A\nFONCTION F(n : ENTIER) : ENTIER\nDEBUT\n SI n > 0 ALORS\n  RETOURNER 1\n FINSI\nFIN\nDEBUT\n "
       "ECRIRE(F(1))\n ECRIRE(F(0))\nFIN\n",
       "", Fault::kNoResult, 2,
       "Erreur d'exécution à la ligne 2 : la fonction F se termine sans avoir donné de résultat."},
      {"a position before the text", "ALGORITHME A\nVAR s : CHAINE\nDEBUT\n s <- Extraire(\"abc\", 0, 2)\nFIN\n", "",
       Fault::kTextArgument, 4,
       "Erreur d'exécution à la ligne 4 : Extraire : la position 0 est avant le début du texte (le premier "
       "caractère est en position 1)."},
      {"a negative length", "ALGORITHME A\nVAR s : CHAINE\nDEBUT\n s <- Droite(\"abc\", -1)\nFIN\n", "",
       Fault::kTextArgument, 4,
       "Erreur d'exécution à la ligne 4 : Droite : une longueur de -1 caractères n'a pas de sens."},
      {"ORD of two characters", "ALGORITHME A\nVAR n : ENTIER\nDEBUT\n n <- ORD(\"ab\")\nFIN\n", "",
       Fault::kOrdLength, 4, "Erreur d'exécution à la ligne 4 : ORD demande un seul caractère, « ab » en a 2."},
      {"a text that is no integer", "ALGORITHME A\nVAR n : ENTIER\nDEBUT\n n <- Entier(\"12,5\")\nFIN\n", "",
       Fault::kNotANumber, 4,
       "Erreur d'exécution à la ligne 4 : Entier(« 12,5 ») : ce texte n'est pas un nombre entier."},
      {"a text that is no number", "ALGORITHME A\nVAR x : REEL\nDEBUT\n x <- CNum(\"\")\nFIN\n", "",
       Fault::kNotANumber, 4, "Erreur d'exécution à la ligne 4 : CNum(«  ») : ce texte n'est pas un nombre."},
      {"HASARD(0)", "ALGORITHME A\nVAR n : ENTIER\nDEBUT\n n <- Hasard(0)\nFIN\n", "", Fault::kRandomRange, 4,
       "Erreur d'exécution à la ligne 4 : Hasard(0) : le nombre de valeurs possibles est 1 au moins."},
      {"ALEATOIRE upside down", "ALGORITHME A\nVAR n : ENTIER\nDEBUT\n n <- Aléatoire(5, 2)\nFIN\n", "",
       Fault::kRandomRange, 4,
       "Erreur d'exécution à la ligne 4 : Aléatoire(5, 2) : la première borne dépasse la seconde."},
      {"end of input", "ALGORITHME A\nVAR a, b : ENTIER\nDEBUT\n LIRE(a)\n LIRE(b)\nFIN\n", "4\n",
       Fault::kEndOfInput, 5,
       "Erreur d'exécution à la ligne 5 : plus aucune donnée à lire pour b (fin de l'entrée)."},
      {"end of input after refused lines", "ALGORITHME A\nVAR a : ENTIER\nDEBUT\n LIRE(a)\nFIN\n", "x\ny",
       Fault::kEndOfInput, 4, nullptr},
  };
  for (const ErrorCase& c : cases) {
    const InProcess r = RunText(c.source, c.input);
    // The table stops at the first source that does not compile, since such a source has no run to
    // judge. The list of diagnostics can be empty, so its first entry is read only when there is
    // one.
    ASSERT_TRUE(r.compiled) << c.what << ": " << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
    EXPECT_EQ(r.fault.kind, c.fault) << c.what << ": " << r.message;
    EXPECT_EQ(r.fault.line, c.line) << c.what;
    // A null message means that only the kind and the line are checked; it must not reach the
    // comparison, which would read it as a C string.
    if (c.message) {
      EXPECT_EQ(r.message, c.message) << c.what;
    }
  }
}

// The REDIM refused under a reference is refused when simulating too, at the
// same line; a REDIM while the parameter is bound to a variable goes on, and
// so does one after the call that held a cell is over.
TEST(RunErrors, ARedimUnderAReferenceIsRefusedInBothModesAndOnlyThen) {
  const std::string refused =
      "ALGORITHME A\nTABLEAU t() EN ENTIER\nPROCEDURE P(VAR x : ENTIER)\nDEBUT\n REDIM t(5)\n LIRE(x)\nFIN\n"
      "DEBUT\n REDIM t(3)\n P(t[1])\nFIN\n";
  const TraceSettings full;
  // A null pointer asks for the plain run. The cast gives both items of the braced list the same
  // type, without which the loop could not deduce one.
  for (const TraceSettings* trace : {static_cast<const TraceSettings*>(nullptr), &full}) {
    SCOPED_TRACE(trace ? "simulated" : "run");
    const InProcess r = RunText(refused, "4\n", trace);
    EXPECT_EQ(r.fault.kind, Fault::kRedimReferenced) << r.message;
    EXPECT_EQ(r.fault.line, 5);
  }
  // P has returned when Q runs, and Q holds k, not a cell, so its REDIM t(5) is allowed. Traced
  // through: t[5] receives 2, x hands it to k, REDIM t(1) renews the cells and t[1] takes k, which
  // gives the line « 2 2 ».
  const std::string after =
      "ALGORITHME A\nVAR k : ENTIER\nTABLEAU t() EN ENTIER\nPROCEDURE P(VAR x : ENTIER)\nDEBUT\n x <- 9\nFIN\n"
      "PROCEDURE Q(VAR x : ENTIER)\nDEBUT\n REDIM t(5)\n t[5] <- 2\n x <- t[5]\nFIN\n"
      "DEBUT\n REDIM t(3)\n P(t[1])\n Q(k)\n REDIM t(1)\n t[1] <- k\n ECRIRE(k, \" \", t[1])\nFIN\n";
  for (const TraceSettings* trace : {static_cast<const TraceSettings*>(nullptr), &full}) {
    const InProcess r = RunText(after, "", trace);
    EXPECT_EQ(r.fault.kind, Fault::kNone) << r.message;
    EXPECT_EQ(r.results, std::vector<std::string>{"2 2"});
  }
  // Once a call is over, or after a CHAINE cell was only read, nothing holds
  // a cell any more: the REDIM goes on.
  const std::string over =
      "ALGORITHME A\nVAR s : CHAINE\nTABLEAU d() EN ENTIER\nTABLEAU r() EN CHAINE\nPROCEDURE Q(VAR x : ENTIER)\n"
      "DEBUT\n x <- 1\nFIN\nDEBUT\n REDIM d(2)\n Q(d[2])\n REDIM d(1)\n REDIM r(1)\n r[0] <- \"a\"\n s <- r[0]\n"
      " s[1] <- r[0][1]\n REDIM r(1)\n ECRIRE(s)\nFIN\n";
  for (const TraceSettings* trace : {static_cast<const TraceSettings*>(nullptr), &full}) {
    const InProcess r = RunText(over, "", trace);
    EXPECT_EQ(r.fault.kind, Fault::kNone) << r.message;
    // REDIM r(1) has renewed the cells of r by the time s is written, so the « a » printed shows
    // that s does not depend on the cell it was read from.
    EXPECT_EQ(r.results, std::vector<std::string>{"a"});
  }
}

TEST(RunErrors, ArraysPastTheMemoryBudget) {
  // A recursion whose every call holds an array (here a copy given by
  // value) stops with a message once the arrays alive pass the budget.
  const size_t former = interp::SetLiveCellBudget(1000000);
  // t is not given a value anywhere. Copying a whole array does not count as using its cells, so
  // the run gets as far as the memory limit instead of stopping on a cell without value.
  const InProcess r = RunText(
      "ALGORITHME A\nVAR t : TABLEAU[1..100000] DE ENTIER\n"
      "PROCEDURE P(v : TABLEAU[1..100000] DE ENTIER; n : ENTIER)\nDEBUT\n ECRIRE(n)\n P(v, n + 1)\nFIN\n"
      "DEBUT\n P(t, 1)\nFIN\n");
  // Put back before the ASSERT below, which leaves the test when it fails and would otherwise hand
  // the small budget to the tests that follow in the same process.
  interp::SetLiveCellBudget(former);
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.message, "Erreur d'exécution à la ligne 6 : mémoire insuffisante pour les tableaux et les chaînes.");
  // The global array and nine copies fit.
  EXPECT_EQ(r.results.size(), 9u);
  // The run stopped with nine calls still open; their copies and the global array must be given
  // back all the same, or a later run would start with part of its budget already used.
  EXPECT_EQ(interp::LiveCells(), 0u);
}

// The expected counts follow from the sizes. Eighteen doublings make s 2^18 = 262 144 characters
// long. With s itself, six copies make 7 x 262 144 = 1 835 008 characters, under 2 000 000, and a
// seventh would make 2 097 152, so both the array and the recursion stop after six lines.
TEST(RunErrors, StringsShareTheMemoryBudget) {
  // 1 000 000 cells hold 2 000 000 characters: a string doubled past that,
  // strings piled up in an array, strings copied by every call of a
  // recursion all stop at the line that asked for the memory, and every
  // character is given back after the run.
  const struct {
    const char* what;
    const char* source;
    int line;
    // In the doubling case the nineteenth length, 524 288, is the last one written. The next, 1
    // 048 576, would fit alone, so what else is held while the assignment runs counts against the
    // budget as well.
    size_t results;  // lines written before the stop
  } cases[] = {
      {"doubling", "ALGORITHME A\nVAR s : CHAINE\n i : ENTIER\nDEBUT\n s <- \"x\"\n"
                   " POUR i <- 1 A 30 FAIRE\n  s <- s + s\n  ECRIRE(LONGUEUR(s))\n FINPOUR\nFIN\n",
       7, 19},
      {"piled up in an array",
       "ALGORITHME A\nVAR t : TABLEAU[1..100] DE CHAINE\n s : CHAINE\n i : ENTIER\nDEBUT\n s <- \"x\"\n"
       " POUR i <- 1 A 18 FAIRE\n  s <- s + s\n FINPOUR\n POUR i <- 1 A 100 FAIRE\n  t[i] <- s\n"
       "  ECRIRE(i)\n FINPOUR\nFIN\n",
       11, 6},
      {"copied by each call",
       "ALGORITHME A\nVAR s : CHAINE\n i : ENTIER\nPROCEDURE P(v : CHAINE; n : ENTIER)\nDEBUT\n ECRIRE(n)\n"
       " P(v, n + 1)\nFIN\nDEBUT\n s <- \"x\"\n POUR i <- 1 A 18 FAIRE\n  s <- s + s\n FINPOUR\n P(s, 1)\nFIN\n",
       7, 6},
  };
  for (const auto& c : cases) {
    const size_t former = interp::SetLiveCellBudget(1000000);
    const InProcess r = RunText(c.source);
    // The budget is set and restored around each run, so a case that fails its ASSERT does not
    // leave the loop with the small budget in force.
    interp::SetLiveCellBudget(former);
    ASSERT_TRUE(r.compiled) << c.what;
    EXPECT_EQ(r.message, "Erreur d'exécution à la ligne " + std::to_string(c.line) +
                             " : mémoire insuffisante pour les tableaux et les chaînes.")
        << c.what;
    EXPECT_EQ(r.results.size(), c.results) << c.what;
    // Checked inside the loop, since characters left over from one case would shift the point
    // where the next one stops.
    EXPECT_EQ(interp::LiveCells(), 0u) << c.what;
  }
}

// i goes 3, 2, 1, 0: with a = 12 the first three turns write their line and the fourth divides by
// zero, so the bound -1 is not reached.
TEST(RunErrors, WhatWasWrittenBeforeTheErrorStays) {
  const InProcess r = RunText("ALGORITHME A\nVAR a, i : ENTIER\nDEBUT\n LIRE(a)\n POUR i <- 3 A -1 PAS -1 FAIRE\n"
                              "  ECRIRE(\"a DIV \", i, \" = \", a DIV i)\n FINPOUR\nFIN\n",
                              "12\n");
  ASSERT_TRUE(r.compiled);
  EXPECT_EQ(r.fault.kind, Fault::kDivisionByZero);
  // ECRIRE computes its values before it writes: its line is whole or absent.
  EXPECT_EQ(r.results, (std::vector<std::string>{"a DIV 3 = 4", "a DIV 2 = 6", "a DIV 1 = 12"}));
  // The value read by LIRE is kept apart from the results, under the name of its variable, and
  // survives the stop in the same way.
  EXPECT_EQ(r.data, (std::vector<std::string>{"a = 12"}));
}

// A value is checked where the code before it does not guarantee one; the
// check must never be skipped on a path that leaves the variable empty.
TEST(RunErrors, ReadBeforeValueOnEveryPath) {
  // Each body runs inside the same frame, where c is FAUX and a, b and i start without value. That
  // makes SI c and TANTQUE c skip their bodies, while Met gives its argument 7 and Garde leaves it
  // as it was.
  const struct {
    const char* what;
    const char* body;
    // True where the run must stop on a variable without value. In the ET and OU cases a > 0 is
    // skipped because the first operand settles the result, so that comparison cannot stand as
    // proof that a has a value: the later ECRIRE(a) needs its own check.
    bool fails;
  } cases[] = {
      {"assigned in one branch", "SI c ALORS\n a <- 1\nFINSI\nECRIRE(a)", true},
      {"assigned in both branches", "SI c ALORS\n a <- 1\nSINON\n a <- 2\nFINSI\nECRIRE(a)", false},
      {"assigned in the taken branch", "SI NON c ALORS\n a <- 1\nFINSI\nECRIRE(a)", false},
      {"all branches of SINONSI",
       "SI c ALORS\n a <- 1\nSINONSI VRAI ALORS\n a <- 2\nSINON\n a <- 3\nFINSI\nECRIRE(a)", false},
      {"missing in a SINONSI", "SI c ALORS\n a <- 1\nSINONSI NON c ALORS\n b <- 2\nFINSI\nECRIRE(a)", true},
      {"POUR that does not run", "POUR i <- 1 A 0 FAIRE\n a <- 1\nFINPOUR\nECRIRE(a)", true},
      {"TANTQUE that does not run", "TANTQUE c FAIRE\n a <- 1\nFINTANTQUE\nECRIRE(a)", true},
      {"REPETER runs once", "REPETER\n a <- 1\nJUSQUA VRAI\nECRIRE(a)", false},
      {"read in the first iteration", "POUR i <- 1 A 2 FAIRE\n ECRIRE(a)\n a <- i\nFINPOUR", true},
      {"read after the first iteration",
       "POUR i <- 1 A 3 FAIRE\n SI i > 1 ALORS\n  ECRIRE(a)\n FINSI\n a <- i\nFINPOUR", false},
      {"second operand of ET not evaluated", "SI c ET (a > 0) ALORS\n b <- 1\nFINSI\nECRIRE(a)", true},
      {"second operand of OU not evaluated", "b <- 0\nSI NON c OU (a > 0) ALORS\n b <- 1\nFINSI\nECRIRE(a)", true},
      {"checked once, then known", "a <- 2\nSI a > 1 ALORS\n b <- a\nFINSI\nECRIRE(a + b)", false},
      {"LIRE gives a value", "LIRE(a)\nECRIRE(a)", false},
      {"assigned through VAR", "Met(a)\nECRIRE(a)", false},
      {"not assigned through VAR", "Garde(a)\nECRIRE(a)", true},
  };
  for (const auto& c : cases) {
    const std::string source =
        std::string("ALGORITHME A\nVAR a, b, i : ENTIER\n c : BOOLEEN\n") +
        "PROCEDURE Met(VAR x : ENTIER)\nDEBUT\n x <- 7\nFIN\n" + "PROCEDURE Garde(VAR x : ENTIER)\nDEBUT\nFIN\n" +
        "DEBUT\nc <- FAUX\n" + c.body + "\nFIN\n";
    // The 5 is there for the one body that contains a LIRE; the others leave it unread.
    const InProcess r = RunText(source, "5\n");
    ASSERT_TRUE(r.compiled) << c.what << ": " << (r.diagnostics.empty() ? "" : r.diagnostics[0]);
    // Both sides are booleans, so this catches a fault that is missing as well as one raised where
    // a value was given. A different fault in a case meant to succeed would pass this line, which
    // is why the message must be empty too.
    EXPECT_EQ(r.fault.kind == Fault::kUnset, c.fails) << c.what << ": " << r.message;
    if (!c.fails) {
      EXPECT_EQ(r.message, "") << c.what;
    }
  }
}

// The loop writes 100 005 numbers and then « fin », six lines past the cap of 100 000. Those six
// are the ones the results file leaves out and the screen must show.
TEST(RunErrors, AnEndlessWriterDoesNotFillTheDisk) {
  // The results file keeps its first lines and says that the rest is left
  // out; the screen still gets every line and the run goes on to its end.
  const InProcess r = RunText(interp_test::Algorithm("VAR i : ENTIER", "POUR i <- 1 A 100005 FAIRE\n ECRIRE(i)\nFINPOUR\nECRIRE(\"fin\")"));
  ASSERT_TRUE(r.compiled);
  EXPECT_TRUE(r.message.empty()) << r.message;
  // The kept lines plus one for the notice. It is an ASSERT because the next line indexes the
  // vector at kResultLineCap - 1.
  ASSERT_EQ(r.results.size(), static_cast<size_t>(interp::kResultLineCap) + 1);
  EXPECT_EQ(r.results[interp::kResultLineCap - 1], "100000");
  EXPECT_EQ(r.results.back(),
            "... les lignes écrites après la 100 000e ne sont pas gardées dans ce fichier");
  EXPECT_NE(r.screen.find("100005\nfin\n"), std::string::npos);
}

// Twenty doublings give 2^20 = 1 048 576 characters, so 32 such lines are exactly 32 MB before
// their line ends are counted. The line ends push the thirty-second over the limit, which leaves
// 31 whole lines and the notice, 32 entries in all. Forty writes go far enough past the limit for
// the screen to be cut too.
TEST(RunErrors, ALongStringWrittenAgainAndAgainIsBoundedInBytes) {
  // A string of a million characters written 40 times: the results file and
  // the screen each stop at 32 MB with a line that says so; the run ends.
  const InProcess r = RunText(interp_test::Algorithm(
      "VAR i : ENTIER\n s : CHAINE",
      "s <- \"x\"\nPOUR i <- 1 A 20 FAIRE\n s <- s + s\nFINPOUR\nPOUR i <- 1 A 40 FAIRE\n ECRIRE(s)\nFINPOUR"));
  ASSERT_TRUE(r.compiled);
  EXPECT_TRUE(r.message.empty()) << r.message;
  ASSERT_EQ(r.results.size(), 32u);  // 31 lines of 1 MB and their line ends fit in 32 MB
  EXPECT_EQ(r.results.back(), "... ce qui est écrit après les 32 Mo de ce fichier n'y est pas gardé");
  // The 200 bytes leave room for the notice, which comes on top of the 32 MB of output.
  EXPECT_LE(r.screen.size(), (size_t{32} << 20) + 200);
  EXPECT_NE(r.screen.find("n'est plus affichée (plus de 32 Mo)"), std::string::npos);
}
