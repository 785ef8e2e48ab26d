// The parser: every accepted form of the language, the messages of the
// mistakes students make (one pass, each at its line), the level of every
// line for the indenter, and the limits on nesting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "course/lang/front_end.h"
#include "course/lang/lexer.h"
#include "lang_test_util.h"

namespace {

using lang_test::AllMessages;
using lang_test::Messages;
using lang_test::Program;

constexpr const char* kVars =
    "   a, b, de, pas, n, i : ENTIER\n   x : REEL\n   ok : BOOLEEN\n   c : CARACTERE\n"
    "   s : CHAINE\n   t : TABLEAU[1..10] DE ENTIER\n   m : TABLEAU[0..2, 1..3] DE REEL";

// Bodies that compile without a message, over the VAR part above.
TEST(Parser, AcceptedStatementForms) {
  const char* bodies[] = {
      "a <- 1", "a ← 1", "a := 1", "a <- 1; b <- 2", "a<-1;b<-2;",
      "LIRE(a)", "LIRE a, b", "lire(t[1], m[0, 1], s)", "SAISIR n",
      "ECRIRE(a, \" \", x)", "ECRIRE a, b", "ECRIRE", "ECRIRE()", "AFFICHER(\"x\")", "écrire(1)",
      "SI ok ALORS a <- 1 FINSI",
      "SI ok ALORS\n a <- 1\nSINON\n a <- 2\nFINSI",
      "SI a = 1 ALORS\n b <- 1\nSINONSI a = 2 ALORS\n b <- 2\nSINON SI a = 3 ALORS\n b <- 3\nSINON\n b <- 4\nFIN SI",
      "SI ok\nALORS\n a <- 1\nFINSI",
      "POUR i <- 1 A 10 FAIRE\n a <- a + i\nFINPOUR",
      "POUR a <- 1 A b FAIRE\n de <- a\nFINPOUR",
      "POUR i DE 1 A n FAIRE\nFIN POUR",
      "pour i de 1 à n faire\nfin pour",
      "POUR i <- 10 A 1 PAS -1 FAIRE\nFINPOUR",
      "POUR de <- pas A a PAS 2 FAIRE\nFINPOUR",
      "POUR i <- 1 A 3\nFAIRE\nFINPOUR",
      "TANTQUE a < 10 FAIRE\n a <- a + 1\nFINTANTQUE",
      "TANT QUE a < 10 FAIRE a <- a + 1 FIN TANT QUE",
      "tantque a < 10 faire a <- a + 1 fin tantque",
      "REPETER\n a <- a + 1\nJUSQUA a >= 10",
      "RÉPÉTER a <- a + 1 JUSQU'À a >= 10",
      "repeter a <- a + 1 jusqu'a a >= 10",
      "ok <- x > 0 ET a > 0 OU NON b = 1",
      "ok <- NON ok ET (a ≠ b) ET a ≤ b ET a ≥ b ET a <> b",
      "SI a<-1 ALORS a <- 0 FINSI",
      "x <- -9223372036854775807",
      "a <- -9223372036854775807",
      "x <- 1 / 2 + 3.5 * a - -a",
      "a <- 7 DIV 2 + 7 MOD 2",
      "s <- \"a\" + s + c",
      "c <- s[1]", "s[2] <- 'z'",
      "a <- ABS(-3) + ENT(2.5) + ARRONDI(x) + LONGUEUR(s) + ORD(c)",
      "x <- RACINE(2) + ABS(x)", "c <- CHR(65)",
      "{ commentaire } a <- 1 // fin\n/* sur\n deux lignes */ b <- 2",
      "a <- 1 { un commentaire\nsur deux lignes } b <- 2",
      "",
      // Several values joined into one text.
      "s <- \"n = \" + a + \", x = \" + x + \" \" + ok + c", "s <- a & \" \" & x & ok", "s <- s & c",
      "ECRIRELN(a)", "ÉcrireLn", "s <- 'Limite : '",
      // Block ends of the exercise sheets.
      "SI ok ALORS a <- 1 FSI", "Si ok Alors\n a <- 1\nFinsi",
      "POUR i <- 1 A 3 FAIRE\nFPOUR", "Pour i de 1 jusqu'à n faire\nFinPour", "Pour i allant de 1 à n\n a <- i\nFpour", "POUR i = 1 A 3\nFINPOUR",
      "POUR i <- 1 A 3\n a <- i\ni Suivant", "Pour i ← 0 à 11\n a <- i\ni suivant",
      "TANTQUE a < 3\n a <- a + 1\nFTQ", "TANTQUE a < 3 FAIRE a <- a + 1 FINTQ",
      "Tant que a < 3\n a <- a + 1\nFtantque", "TANTQUE a < 3 FAIRE\nFIN TQ",
      "REPETER a <- a + 1 JUSQU'A CE QUE a >= 10", "Répéter\n a <- a + 1\nJusqu’à ce que a >= 10",
      // SELON.
      "SELON a\n 1 : b <- 1\n 2, 3 :\n  b <- 2\n  b <- 3\n SINON b <- 0\nFINSELON",
      "Selon a Faire\n Cas 1 : b <- 1\n Autrement : b <- 2\nFin Selon",
      "SELON c\n 'a', 'b' : b <- 1\nFINSELON", "SELON s\n \"oui\" : ok <- VRAI\n \"non\" : ok <- FAUX\nFINSELON",
      "SELON a\n -1 : b <- 1\n 0 : SI ok ALORS\n  b <- 2\n SINON\n  b <- 3\n FINSI\nFINSELON",
      // Powers, A[i][j], a CHAINE cell's character.
      "x <- 2 ^ 3 + 2 ** 0.5 - -2 ^ 2", "a <- 2 ^ 3 ^ 2", "x <- m[0][1] + m[0, 1]", "m[1][2] <- 3",
      "a <- a // commentaire ^",
  };
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    const lang::Compilation c = lang::CompileText(Program(kVars, body));
    EXPECT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  }
}

TEST(Parser, AcceptedProgramForms) {
  const char* programs[] = {
      // Every part, constants in bounds, a typed constant.
      "ALGORITHME Tout\nCONST\n   N = 5\n   PI : REEL = 3.14\n   NOM = \"x\"\n   C = 'c'\n"
      "   OUI = VRAI\n   M = -N\nVAR\n   t : TABLEAU[M..N] DE CHAINE\n   r : REEL\nDEBUT\n"
      "   r <- PI * N\n   t[M] <- NOM + C\nFIN",
      // Synonyms of the parts, accents, lower case, no parts at all.
      "algorithme a\nconstantes\n  k = 1\nvariables\n  v : entier\ndébut\n  v <- k\nfin",
      "ALGORITHME Vide\nDEBUT\nFIN",
      // Parameters by value and by reference, in every grouping.
      "ALGORITHME P\nVAR\n u, v : ENTIER\n t : TABLEAU[1..3] DE ENTIER\n"
      "PROCEDURE Echanger(VAR x, y : ENTIER)\nVAR\n z : ENTIER\nDEBUT\n z <- x\n x <- y\n y <- z\nFIN\n"
      "PROCEDURE Q(E/S x : ENTIER; y : ENTIER, VAR w : TABLEAU[1..3] DE ENTIER)\nDEBUT\n x <- y\n w[1] <- y\nFIN\n"
      "PROCEDURE R\nDEBUT\n RETOURNER\nFIN\n"
      "PROCEDURE S()\nDEBUT\nFIN\n"
      "DEBUT\n Echanger(u, v)\n Echanger(t[1], t[2])\n Q(u, 3, t)\n R\n R()\n S\nFIN",
      // Functions: RETOURNER, assigning the name, recursion, mutual calls
      // before the callee is written, no parameters.
      "ALGORITHME F\nVAR\n n : ENTIER\n"
      "FONCTION Pair(k : ENTIER) : BOOLEEN\nDEBUT\n SI k = 0 ALORS\n  RETOURNER VRAI\n FINSI\n RETOURNER Impair(k - 1)\nFIN\n"
      "FONCTION Impair(k : ENTIER) : BOOLEEN\nDEBUT\n SI k = 0 ALORS\n  Impair <- FAUX\n SINON\n  Impair <- Pair(k - 1)\n FINSI\nFIN\n"
      "FONCTION Fact(k : ENTIER) : ENTIER\nDEBUT\n SI k <= 1 ALORS\n  RETOURNER 1\n FINSI\n RETOURNER k * Fact(k - 1)\nFIN\n"
      "FONCTION Dix : ENTIER\nDEBUT\n RETOURNER 10\nFIN\n"
      "FONCTION Moitie(x : REEL) : REEL\nCONST\n D = 2\nVAR\n r : REEL\nDEBUT\n r <- x / D\n Moitie <- r\n Moitie <- Moitie + 0\nFIN\n"
      "DEBUT\n n <- Fact(5) + Dix + Dix()\n SI Pair(n) ALORS\n  ECRIRE(Moitie(n))\n FINSI\nFIN",
      // A local hides a global of the same name.
      "ALGORITHME H\nVAR\n x : CHAINE\nPROCEDURE P\nVAR\n x : ENTIER\nDEBUT\n x <- 1\nFIN\nDEBUT\n x <- \"a\"\n P\nFIN",
      // The type names, CONST forms and parameter modes of the exercise sheets.
      "Algorithme T\nConstante PI ← 3.14\nConst MAX = 10\nVariables :\n  nom : chaîne de caractères\n"
      "  t : Tableau[1..MAX] d'entiers\n  u : Tableau[10] de entiers\n  v : tableau[1..2, 3] de réels\n"
      "  code : chaîne[20]\n  ok : logique\n  r : numérique\n  longueur, largeur : réel\n"
      "  Tableau w[1..5], z[3] : entier\n"
      "Procédure P(E a : entier; S b : entier; E/S c : entier; t : Tableau d'entiers; u : Tableau[] de entier)\n"
      "Début\n  b <- a + c\n  t[1] <- u[1]\nFinProcédure\n"
      "Fonction F(t : Tableau[1..n] d'entiers, n : entier) : entier\nDébut\n  Retourne t[n]\nFin Fonction\n"
      "Fonction G() : logique\nDébut\n  Renvoyer VRAI\nFinFonction\n"
      "Fonction H : réel\nDébut\n  Renvoie 2 ^ 0.5\nFin\n"
      "Début\n  longueur <- LONGUEUR(nom) + 1\n  P(1, t[1], t[2], t, u)\n  Appeler P(2, t[1], t[2], w, z)\n"
      "  r <- F(t, MAX) + F(w, 5)\n  Écrire(\"Limite : \", longueur, G(), H)\nFin Algorithme",
      // Modules before ALGORITHME and after its FIN, FIN with a point.
      "Procédure Avant\nDébut\nFin\nALGORITHME M\nDEBUT\n Avant\n Apres\nFIN.\nProcédure Apres\nDébut\nFin.",
      // A well-known online course: no header, EN declarations, CARACTERE
      // for texts, arrays in parentheses from 0, & and typographic quotes.
      "Variable n en Entier\nVariable i en Entier\nVariables nb, pht en Numérique\nVariables t1, t2 en Caractère\n"
      "Tableau Note(11) en Numérique\nDébut\n  Ecrire \"Entrez un nombre : \"\n  Lire n, nb\n"
      "  t1 <- \"Son carré est : \"\n  t2 <- t1 & n * n\n  Pour i ← 0 à 11\n    Note(0) <- 1\n  i Suivant\n"
      "  Si n > 0 Alors\n    Ecrire “Ce nombre est positif”\n  Finsi\n"
      "  TantQue n > 0\n    n <- n - 1\n  FinTantQue\n  Ecrire \"Fini\", t2, pht\nFin",
      // CR LF, a byte order mark, a UTF-8 arrow, a CP437 accent.
      "\xEF\xBB\xBF" "ALGORITHME W\r\nVAR\r\n  n : ENTIER\r\nD\x90" "BUT\r\n  n \xE2\x86\x90 1\r\nFIN\r\n",
  };
  for (const char* p : programs) {
    SCOPED_TRACE(p);
    const lang::Compilation c = lang::CompileText(p);
    EXPECT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  }
}

struct ErrorCase {
  const char* name;
  std::string source;
  std::vector<std::pair<int, std::string>> expected;
};

TEST(Parser, SyntaxErrorsEachAtItsLine) {
  const ErrorCase cases[] = {
      {"FIN for FINPOUR",
       "ALGORITHME A\nVAR\n i, s : ENTIER\nDEBUT\n POUR i <- 1 A 3 FAIRE\n  s <- s + i\n FIN\n ECRIRE(s)\nFIN",
       {{7, "FINPOUR attendu pour fermer le POUR de la ligne 5, trouvé FIN"}}},
      {"missing FINSI at the end",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n SI n > 0 ALORS\n  n <- 0\nFIN",
       {{7, "FINSI attendu pour fermer le SI de la ligne 5, trouvé FIN"}}},
      {"wrong closer closes the outer block",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n POUR n <- 1 A 2 FAIRE\n  SI n > 0 ALORS\n   ECRIRE(n)\n FINPOUR\nFIN",
       {{8, "FINSI attendu pour fermer le SI de la ligne 6, trouvé FINPOUR"}}},
      {"stray closers",
       "ALGORITHME A\nDEBUT\n FINSI\n FINPOUR\n FINTANTQUE\n JUSQUA\n SINON\nFIN",
       {{3, "FINSI sans SI ouvert"}, {4, "FINPOUR sans POUR ouvert"},
        {5, "FINTANTQUE sans TANTQUE ouvert"}, {6, "JUSQUA sans REPETER ouvert"},
        {7, "SINON sans SI ouvert"}}},
      {"two SINON",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n SI n > 0 ALORS\n  n <- 1\n SINON\n  n <- 2\n SINON\n  n <- 3\n FINSI\nFIN",
       {{9, "SINON de trop : le SI de la ligne 5 a déjà son SINON"}}},
      {"missing ALORS, misspelt FAIRE",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n SI n > 0\n  n <- 1\n FINSI\n TANTQUE n > 0 FAIR\n  n <- n - 1\n FINTANTQUE\nFIN",
       {{5, "ALORS attendu après la condition du SI, trouvé la fin de la ligne"},
        {8, "FAIRE ou la fin de la ligne attendu après la condition du TANTQUE, trouvé « FAIR »"}}},
      {"POUR headers",
       "ALGORITHME A\nVAR\n i : ENTIER\nDEBUT\n POUR i + 1 A 3 FAIRE\n FINPOUR\n POUR i <- 1 3 FAIRE\n FINPOUR\n POUR 3 FAIRE\n FINPOUR\nFIN",
       {{5, "« <- » attendu après la variable du POUR (POUR i <- 1 A n FAIRE), trouvé « + »"},
        {7, "A attendu entre les deux bornes du POUR (POUR i <- 1 A n FAIRE), trouvé « 3 »"},
        {9, "variable de la boucle attendue après POUR (POUR i <- 1 A n FAIRE), trouvé « 3 »"}}},
      {"= for <- and incomplete statements",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n n = 1\n n 1\n n <-\n 3 <- n\nFIN",
       {{5, "« <- » attendu pour donner une valeur à n, trouvé « = » (qui compare deux valeurs)"},
        {6, "« <- » attendu pour donner une valeur à n, trouvé « 1 »"},
        {7, "expression attendue, trouvé la fin de la ligne"},
        {8, "instruction attendue, trouvé « 3 »"}}},
      {"parentheses and brackets",
       "ALGORITHME A\nVAR\n n : ENTIER\n t : TABLEAU[1..3] DE ENTIER\nDEBUT\n ECRIRE(n\n n <- (1 + 2\n n <- t[1\n n <- 1 +* 2\nFIN",
       {{6, "« ) » attendu pour fermer la parenthèse de la colonne 8, trouvé la fin de la ligne"},
        {7, "« ) » attendu pour fermer la parenthèse de la colonne 7, trouvé la fin de la ligne"},
        {8, "« ] » attendu pour fermer le « [ » de la colonne 8, trouvé la fin de la ligne"},
        {9, "expression attendue, trouvé « * »"}}},
      {"chained comparison, trailing words",
       "ALGORITHME A\nVAR\n n : ENTIER\n ok : BOOLEEN\nDEBUT\n ok <- 1 < n < 3\n n <- 1 2\nFIN",
       {{6, "les comparaisons ne s'enchaînent pas : écrivez a < b ET b < c"},
        {7, "fin de l'instruction attendue, trouvé « 2 »"}}},
      {"declarations",
       "ALGORITHME A\nVAR\n n ENTIER\n m : ENTEIR\n t : TABLEAU[1..3] ENTIER\n u : TABLEAU[1..3] DE TABLEAU[1..2] DE ENTIER\nCONST\n K 3\nDEBUT\nFIN",
       {{3, "« : » et le type attendus après n (n : ENTIER), trouvé ENTIER"},
        {4, "type attendu (ENTIER, REEL, BOOLEEN, CARACTERE, CHAINE ou TABLEAU), trouvé « ENTEIR »"},
        {5, "DE attendu après les bornes du tableau (TABLEAU[1..10] DE ENTIER), trouvé ENTIER"},
        {6, "les cases d'un tableau sont d'un type simple (ENTIER, REEL, BOOLEEN, CARACTERE ou CHAINE) : écrivez TABLEAU[a..b, c..d] DE type pour deux dimensions"},
        {7, "la partie CONST se place avant la partie VAR"},
        {8, "« = » attendu après le nom de la constante K (MAX = 100), trouvé « 3 »"}}},
      {"structure",
       "VAR\n n : ENTIER\n n <- 1\nFIN\nECRIRE(n)",
       {{3, "DEBUT attendu pour commencer les instructions de l'algorithme, trouvé « n »"},
        {5, "rien n'est attendu après le FIN de l'algorithme, trouvé ECRIRE"}}},
      {"SELON: a stray end among the cases, a case without its colon",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n SELON n\n FINPOUR\n 1 : n <- 1\n 2 n <- 2\n FINSELON\nFIN",
       {{6, "cas du SELON attendu (une valeur suivie de « : », par exemple 1 : ...), trouvé FINPOUR"},
        {8, "« : » attendu après la valeur du cas, trouvé « n »"}}},
      {"procedure with a type, after the algorithm",
       "ALGORITHME A\nDEBUT\n P\nFIN\nPROCEDURE P : ENTIER\nDEBUT\nFIN",
       {{5, "une procédure ne rend pas de valeur : pas de type après ses paramètres (une FONCTION en rend une)"}}},
      {"function header",
       "ALGORITHME A\nFONCTION F(x ENTIER)\nDEBUT\n RETOURNER 1\nFIN\nDEBUT\nFIN",
       {{2, "« : » et le type attendus après x (n : ENTIER), trouvé ENTIER"}}},
      {"missing FIN of a module",
       "ALGORITHME A\nPROCEDURE P\nDEBUT\n ECRIRE(1)\nPROCEDURE Q\nDEBUT\nFIN\nDEBUT\n P\n Q\nFIN",
       {{5, "FIN attendu pour fermer le DEBUT de la ligne 3, trouvé PROCEDURE"}}},
      {"missing FIN before the algorithm's DEBUT",
       "ALGORITHME A\nPROCEDURE P\nDEBUT\n ECRIRE(1)\nDEBUT\n P\nFIN",
       {{5, "FIN attendu pour fermer le DEBUT de la ligne 3, trouvé DEBUT"}}},
      {"missing final FIN",
       "ALGORITHME A\nDEBUT\n ECRIRE(1)\n",
       {{3, "FIN attendu pour fermer le DEBUT de la ligne 2, trouvé la fin du fichier"}}},
      {"declarations after the modules, in the body",
       "ALGORITHME A\nPROCEDURE P\nDEBUT\nFIN\nVAR\n n : ENTIER\nDEBUT\n VAR\n n <- 1\nFIN",
       {{8, "les déclarations (VAR) se placent avant le DEBUT"}}},
      {"one-line blocks recover",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n SI n > ALORS n <- 1 FINSI\n n <- 2 +\nFIN",
       {{5, "expression attendue, trouvé ALORS"}, {6, "expression attendue, trouvé la fin de la ligne"}}},
      // 2^63 with or without its sign, as a value and as a constant: the
      // ENTIER range is symmetric.
      {"big integer without its sign",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n n <- 9223372036854775808\nFIN",
       {{5, "ce nombre sort des limites d'un ENTIER (de -9223372036854775807 à 9223372036854775807)"}}},
      {"big integer with its sign",
       "ALGORITHME A\nVAR\n n : ENTIER\nDEBUT\n n <- -9223372036854775808\n n <- - 9223372036854775808\nFIN",
       {{5, "ce nombre sort des limites d'un ENTIER (de -9223372036854775807 à 9223372036854775807)"},
        {6, "ce nombre sort des limites d'un ENTIER (de -9223372036854775807 à 9223372036854775807)"}}},
      {"big integer constant",
       "ALGORITHME A\nCONST\n N : ENTIER = -9223372036854775808\nDEBUT\n ECRIRE(N)\nFIN",
       {{3, "ce nombre sort des limites d'un ENTIER (de -9223372036854775807 à 9223372036854775807)"}}},
      // One fault, one message: no knock-on after it.
      {"an unknown header word",
       "Algo Somme\nVAR n, j : ENTIER\nDEBUT\n n <- 1\n j <- n\nFIN",
       {{1, "« Algo » n'est pas un mot du langage : l'en-tête s'écrit ALGORITHME Somme"}}},
      {"a comment of another language",
       "ALGORITHME A\n# c'est un commentaire\nDEBUT\nFIN",
       {{2, "« # » n'ouvre pas un commentaire : écrivez // jusqu'à la fin de la ligne, ou { ... }"}}},
      {"an unknown type in a parameter",
       "ALGORITHME A\nPROCEDURE P(x : Entiers_longs; y : ENTIER)\nDEBUT\nFIN\nDEBUT\n P(1, 2)\nFIN",
       {{2, "type attendu (ENTIER, REEL, BOOLEEN, CARACTERE, CHAINE ou TABLEAU), trouvé « Entiers_longs »"}}},
      {"LIRE without a variable",
       "ALGORITHME A\nDEBUT\n LIRE\n LIRE()\nFIN",
       {{3, "LIRE demande la variable où ranger la valeur lue : LIRE(n)"},
        {4, "LIRE demande la variable où ranger la valeur lue : LIRE(n)"}}},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const lang::Compilation comp = lang::CompileText(c.source);
    EXPECT_EQ(Messages(comp), c.expected) << AllMessages(comp);
  }
}

TEST(Parser, MessagesAreFormattedWithTheLineAndColumn) {
  const lang::Compilation c = lang::CompileText("ALGORITHME A\nDEBUT\n  total <- 1\nFIN");
  ASSERT_EQ(c.diagnostics.size(), 1u);
  EXPECT_EQ(lang::FormatDiagnostic(c.diagnostics[0]),
            "ligne 3, colonne 3 : la variable « total » n'est pas déclarée");
  EXPECT_EQ(lang::FormatDiagnostic({0, 0, "le fichier est vide"}), "le fichier est vide");
  EXPECT_EQ(lang::FormatDiagnostic({4, 0, "x"}), "ligne 4 : x");
}

TEST(Parser, ContextualWordsBecomeKeywordsWhereRead) {
  const lang::Compilation c = lang::CompileText(
      "ALGORITHME A\nVAR\n a, de, pas : ENTIER\n t : TABLEAU[1..2] DE ENTIER\n"
      "PROCEDURE P(E/S x : ENTIER)\nDEBUT\nFIN\n"
      "DEBUT\n POUR a DE de A pas PAS 2 FAIRE\n FINPOUR\nFIN");
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  std::vector<std::pair<std::u32string, lang::Keyword>> seen;
  for (const lang::Token& t : c.tokens)
    if (t.line == 9 || t.line == 4 || t.line == 5)
      seen.emplace_back(t.text, t.kind == lang::TokenKind::kKeyword ? t.keyword : lang::Keyword::kNone);
  const std::vector<std::pair<std::u32string, lang::Keyword>> expected = {
      {U"t", lang::Keyword::kNone},      {U":", lang::Keyword::kNone},
      {U"TABLEAU", lang::Keyword::kTableau}, {U"[", lang::Keyword::kNone},
      {U"1", lang::Keyword::kNone},      {U"..", lang::Keyword::kNone},
      {U"2", lang::Keyword::kNone},      {U"]", lang::Keyword::kNone},
      {U"DE", lang::Keyword::kDe},       {U"ENTIER", lang::Keyword::kEntier},
      {U"", lang::Keyword::kNone},
      {U"PROCEDURE", lang::Keyword::kProcedure}, {U"P", lang::Keyword::kNone},
      {U"(", lang::Keyword::kNone},      {U"E", lang::Keyword::kEs},
      {U"/", lang::Keyword::kNone},      {U"S", lang::Keyword::kEs},
      {U"x", lang::Keyword::kNone},      {U":", lang::Keyword::kNone},
      {U"ENTIER", lang::Keyword::kEntier}, {U")", lang::Keyword::kNone},
      {U"", lang::Keyword::kNone},
      {U"POUR", lang::Keyword::kPour},   {U"a", lang::Keyword::kNone},
      {U"DE", lang::Keyword::kDe},       {U"de", lang::Keyword::kNone},
      {U"A", lang::Keyword::kA},         {U"pas", lang::Keyword::kNone},
      {U"PAS", lang::Keyword::kPas},     {U"2", lang::Keyword::kNone},
      {U"FAIRE", lang::Keyword::kFaire}, {U"", lang::Keyword::kNone},
  };
  EXPECT_EQ(seen, expected);
}

TEST(Parser, LineLevelsForTheIndenter) {
  const char* text =
      "ALGORITHME A\n"          // 0
      "{ en-tête }\n"           // 0
      "CONST\n"                 // 0
      "N = 3\n"                 // 1
      "VAR\n"                   // 0
      "i : ENTIER\n"            // 1
      "\n"                      // -1
      "FONCTION F(k : ENTIER) : ENTIER\n"  // 0
      "VAR\n"                   // 0
      "r : ENTIER\n"            // 1
      "DEBUT\n"                 // 0
      "r <- k\n"                // 1
      "RETOURNER r\n"           // 1
      "FIN\n"                   // 0
      "DEBUT\n"                 // 0
      "POUR i <- 1 A N\n"       // 1
      "FAIRE\n"                 // 1
      "SI i > 1 ALORS\n"        // 2
      "// dans le SI\n"         // 3
      "ECRIRE(i)\n"             // 3
      "SINON\n"                 // 2
      "{ sur\n"                 // 3
      "deux lignes }\n"         // -1
      "FINSI\n"                 // 2
      "FINPOUR\n"               // 1
      "REPETER\n"               // 1
      "i <- i - 1\n"            // 2
      "JUSQUA i = 0\n"          // 1
      "FIN\n"                   // 0
      "{ après }\n";            // 0
  const lang::Compilation c = lang::CompileText(text);
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  const std::vector<int> expected = {0, 0, 0, 1, 0, 1, -1, 0, 0, 1, 0, 1, 1, 0, 0,
                                     1, 1, 2, 3, 3, 2, 3, -1, 2, 1, 1, 2, 1, 0, 0};
  EXPECT_EQ(c.lineDepth, expected);
}

TEST(Parser, TreeAsWritten) {
  const lang::Compilation c = lang::CompileText(
      "ALGORITHME Somme\nVAR\n n, i, s : ENTIER\nDEBUT\n LIRE(n)\n s <- 0\n"
      " POUR i <- 1 A n PAS 2 FAIRE\n  s <- s + i\n FINPOUR\n"
      " SI s > 10 ALORS\n  ECRIRE(\"grand\")\n SINONSI s > 5 ALORS\n  ECRIRE(\"moyen\")\n SINON\n  ECRIRE(s)\n FINSI\nFIN\n");
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  const lang::Program& p = c.program;
  EXPECT_EQ(p.name, "Somme");
  EXPECT_EQ(p.line, 1);
  EXPECT_EQ(p.bodyLine, 4);
  EXPECT_EQ(p.endLine, 17);
  ASSERT_EQ(p.globals.size(), 3u);
  ASSERT_EQ(p.body.size(), 4u);
  EXPECT_EQ(p.body[0].kind, lang::StmtKind::kRead);
  const lang::Stmt& loop = p.body[2];
  EXPECT_EQ(loop.kind, lang::StmtKind::kFor);
  EXPECT_EQ(loop.line, 7);
  EXPECT_EQ(loop.endLine, 9);
  EXPECT_EQ(loop.step, 2);
  EXPECT_EQ(loop.target->name, "i");
  ASSERT_EQ(loop.body.size(), 1u);
  EXPECT_EQ(loop.body[0].line, 8);
  const lang::Stmt& cond = p.body[3];
  EXPECT_EQ(cond.kind, lang::StmtKind::kIf);
  ASSERT_EQ(cond.branches.size(), 2u);
  EXPECT_EQ(cond.branches[1].line, 12);
  EXPECT_TRUE(cond.hasElse);
  EXPECT_EQ(cond.elseLine, 14);
  EXPECT_EQ(cond.endLine, 16);
}

TEST(Parser, PrecedenceLoosestFirstOuEtNonComparisonsSumsProducts) {
  const lang::Compilation c =
      lang::CompileText(Program("a, b : ENTIER\n ok : BOOLEEN", "ok <- NON a > 1 ET b < 2 OU a = b * 2 + 1"));
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  const lang::Expr& e = *c.program.body[0].value;
  using lang::BinaryOp;
  ASSERT_EQ(e.binaryOp, BinaryOp::kOr);
  const lang::Expr& et = e.operands[0];
  ASSERT_EQ(et.binaryOp, BinaryOp::kAnd);
  EXPECT_EQ(et.operands[0].unaryOp, lang::UnaryOp::kNot);
  EXPECT_EQ(et.operands[0].operands[0].binaryOp, BinaryOp::kGt);
  const lang::Expr& eq = e.operands[1];
  ASSERT_EQ(eq.binaryOp, BinaryOp::kEq);
  ASSERT_EQ(eq.operands[1].binaryOp, BinaryOp::kAdd);
  EXPECT_EQ(eq.operands[1].operands[0].binaryOp, BinaryOp::kMul);
  // Left to right: 10 - 3 - 2 is (10 - 3) - 2.
  const lang::Compilation d = lang::CompileText(Program("a : ENTIER", "a <- 10 - 3 - 2"));
  const lang::Expr& sub = *d.program.body[0].value;
  ASSERT_EQ(sub.binaryOp, BinaryOp::kSub);
  EXPECT_EQ(sub.operands[0].binaryOp, BinaryOp::kSub);
  EXPECT_EQ(sub.operands[1].value.integer, 2);
}

TEST(Parser, DepthLimitsGiveOneMessage) {
  std::string deepBlocks;
  for (int i = 0; i < 200; ++i) deepBlocks += "SI VRAI ALORS\n";
  for (int i = 0; i < 200; ++i) deepBlocks += "FINSI\n";
  std::string deepParens = "n <- " + std::string(5000, '(') + "1" + std::string(5000, ')');
  std::string longSum = "n <- 1";
  for (int i = 0; i < 5000; ++i) longSum += " + 1";
  std::string deepNot = "ok <- " + [] {
    std::string s;
    for (int i = 0; i < 5000; ++i) s += "NON ";
    return s;
  }() + "VRAI";
  const struct {
    const char* name;
    std::string body;
    const char* start;
  } cases[] = {
      {"blocks", deepBlocks, "trop de blocs imbriqués (plus de 64)"},
      {"parentheses", deepParens, "expression trop imbriquée (plus de 200 niveaux)"},
      {"long sum", longSum, "expression trop longue ou trop imbriquée (plus de 200 niveaux)"},
      {"NON", deepNot, "expression trop longue ou trop imbriquée (plus de 200 niveaux)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const lang::Compilation c = lang::CompileText(Program("n : ENTIER\n ok : BOOLEEN", k.body));
    ASSERT_EQ(lang::ErrorCount(c), 1u) << AllMessages(c);
    EXPECT_EQ(c.diagnostics[0].message.rfind(k.start, 0), 0u) << c.diagnostics[0].message;
  }
}

TEST(Parser, ManyErrorsAreCappedWithALastWord) {
  std::string body;
  for (int i = 0; i < 3000; ++i) body += "inconnu" + std::to_string(i) + " <- 1\n";
  const lang::Compilation c = lang::CompileText(Program("n : ENTIER", body));
  EXPECT_EQ(lang::ErrorCount(c), lang::kMaxDiagnostics + 1);
  EXPECT_EQ(c.diagnostics.front().message, "trop d'erreurs : les suivantes ne sont pas signalées");
}

// 600 statements the parser refuses, then 600 lines the lexer refuses.
std::string ParserThenLexerErrors() {
  std::string body;
  for (int i = 0; i < 600; ++i) body += "n <- )\n";
  for (int i = 0; i < 600; ++i) body += "n <- 1 §\n";
  return Program("n : ENTIER", body);
}

// The lexer's messages count against the cap wherever they stand: before
// the parser's first message, as if the whole file had been lexed first.
TEST(Parser, TheCapCountsTheLexersMessagesOfTheWholeFile) {
  const lang::Compilation c = lang::CompileText(ParserThenLexerErrors());
  ASSERT_EQ(lang::ErrorCount(c), lang::kMaxDiagnostics + 1);
  size_t parser = 0, lexer = 0, lastParserLine = 0;
  for (const lang::Diagnostic& d : c.diagnostics) {
    if (d.message.rfind("expression attendue", 0) == 0) {
      ++parser;
      lastParserLine = static_cast<size_t>(d.line);
    }
    if (d.message == "caractère « § » inattendu") ++lexer;
  }
  EXPECT_EQ(lexer, 600u);
  EXPECT_EQ(parser, 400u);
  EXPECT_EQ(lastParserLine, 4u + 400u);  // the first 400 statements, from line 5
}

// A name alone on its line that starts like FIN is a call when a procedure
// has that name, wherever the procedure is written.
TEST(Parser, AProcedureNamedLikeAnEndIsCalledWhereverItIsWritten) {
  const std::string call = "SI n = 0 ALORS\n  Finir\nFINSI";
  const std::string procedure = "PROCEDURE Finir\nDEBUT\nFIN\n";
  const std::string before = procedure + Program("n : ENTIER", call);
  const std::string after = Program("n : ENTIER", call) + procedure;
  for (const std::string& text : {before, after}) {
    const lang::Compilation c = lang::CompileText(text);
    EXPECT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  }
  const lang::Compilation misspelt = lang::CompileText(Program("n : ENTIER", "SI n = 0 ALORS\n  n <- 1\nFINSII"));
  ASSERT_EQ(lang::ErrorCount(misspelt), 1u) << AllMessages(misspelt);
  EXPECT_EQ(misspelt.diagnostics[0].message.rfind("« FINSII » n'est pas une fin de bloc", 0), 0u);
}

void ExprText(const lang::Expr& e, std::string& out) {
  const std::string& name = e.name;
  out += "(" + std::to_string(static_cast<int>(e.kind)) + "@" + std::to_string(e.line) + ":" +
         std::to_string(e.column) + " " + name + " " + std::to_string(static_cast<int>(e.value.type)) + "/" +
         std::to_string(e.value.integer) + "/" + std::to_string(e.value.real) + "/" + lang::ToUtf8(e.value.text) +
         " " + std::to_string(static_cast<int>(e.unaryOp)) + std::to_string(static_cast<int>(e.binaryOp)) +
         std::to_string(static_cast<int>(e.conversion)) + std::to_string(static_cast<int>(e.builtin)) +
         std::to_string(e.hasParens) + std::to_string(e.stringIndex) + " " + lang::TypeName(e.type) + " " +
         std::to_string(e.ref.global) + std::to_string(e.ref.byReference) + std::to_string(e.ref.slot) + "/" +
         std::to_string(e.ref.symbol) + " m" + std::to_string(e.module);
  for (const lang::Expr& o : e.operands) ExprText(o, out);
  out += ")";
}

void BodyText(const std::vector<lang::Stmt>& body, std::string& out) {
  for (const lang::Stmt& s : body) {
    out += "[" + std::to_string(static_cast<int>(s.kind)) + "@" + std::to_string(s.line) + ":" +
           std::to_string(s.column) + "-" + std::to_string(s.endLine) + " step " + std::to_string(s.step) +
           std::to_string(s.hasStep) + std::to_string(s.hasValue) + std::to_string(s.hasElse) + "@" +
           std::to_string(s.elseLine);
    for (const lang::Expr* e : {&*s.target, &*s.value, &*s.limit, &*s.condition, &*s.call, &*s.stepExpr})
      ExprText(*e, out);
    for (const lang::Expr& a : s.args) ExprText(a, out);
    for (const lang::Branch& b : s.branches) {
      out += "{" + std::to_string(b.line);
      ExprText(b.condition, out);
      BodyText(b.body, out);
      out += "}";
    }
    BodyText(s.elseBody, out);
    BodyText(s.body, out);
    out += "]\n";
  }
}

void SymbolsText(const std::vector<lang::SymbolInfo>& symbols, std::string& out) {
  for (const lang::SymbolInfo& s : symbols) {
    out += "<" + std::to_string(static_cast<int>(s.kind)) + " " + s.name + "@" + std::to_string(s.line) + ":" +
           std::to_string(s.column) + " " + lang::TypeName(s.type) + " " + std::to_string(s.byReference) +
           std::to_string(s.slot) + " " + std::to_string(static_cast<int>(s.spec.base)) + "/" +
           std::to_string(s.spec.dims) + std::to_string(s.spec.open) + "@" + std::to_string(s.spec.line) + ":" +
           std::to_string(s.spec.column);
    for (int d = 0; d < 2; ++d) {
      ExprText(*s.spec.low[d], out);
      ExprText(*s.spec.high[d], out);
    }
    ExprText(*s.init, out);
    out += std::to_string(static_cast<int>(s.value.type)) + "/" + std::to_string(s.value.integer) + "/" +
           std::to_string(s.value.real) + "/" + lang::ToUtf8(s.value.text) + ">\n";
  }
}

// Everything Parse and Check leave in a compilation but the tokens.
std::string CompilationText(const lang::Compilation& c) {
  std::string out = AllMessages(c) + "levels";
  for (int level : c.lineDepth) out += " " + std::to_string(level);
  const lang::Program& p = c.program;
  out += "\n" + p.name + " " + std::to_string(p.line) + " " + std::to_string(p.bodyLine) + " " +
         std::to_string(p.endLine) + " " + std::to_string(p.globalFrameSize) + "\n";
  SymbolsText(p.globals, out);
  for (const lang::Module& m : p.modules) {
    out += "module " + m.name + " " + std::to_string(m.isFunction) + " " + std::to_string(m.line) + ":" +
           std::to_string(m.column) + " " + std::to_string(m.bodyLine) + "-" + std::to_string(m.endLine) + " " +
           std::to_string(m.paramCount) + " " + lang::TypeName(m.resultType) + " " + std::to_string(m.resultSlot) +
           " " + std::to_string(m.frameSize) + "\n";
    SymbolsText(m.symbols, out);
    BodyText(m.body, out);
  }
  BodyText(p.body, out);
  return out;
}

// All a token holds, for comparing tokens.
std::string TokensText(const std::vector<lang::Token>& tokens) {
  std::string out;
  for (const lang::Token& t : tokens)
    out += std::to_string(static_cast<int>(t.kind)) + "/" + std::to_string(static_cast<int>(t.keyword)) + "/" +
           std::to_string(static_cast<int>(t.symbol)) + "/" + std::to_string(static_cast<int>(t.role)) + " " +
           std::to_string(t.line) + ":" + std::to_string(t.column) + "-" + std::to_string(t.endLine) + ":" +
           std::to_string(t.endColumn) + " " + std::to_string(t.integer) + " " + std::to_string(t.real) + " [" +
           lang::ToUtf8(t.text) + "] [" + lang::ToUtf8(t.value) + "]\n";
  return out;
}

// A compilation that lets its tokens and its lines' texts go as it reads
// them (as M-T-P.Exe does) ends as one that keeps them, but for those; its
// source lexed again (ParsedLines) gives the tokens the other kept.
TEST(Parser, LettingTokensAndTextsGoChangesNothingElse) {
  std::vector<std::string> texts = {
      ParserThenLexerErrors(),
      Program(kVars, "a <- )\nSI ok ALORS\n  { un commentaire\n  sur deux lignes }\n  b <- 2 §\n  FINSII\nFINSI"),
      Program(kVars, "// seul\nPOUR i <- 1 A 3\n  // dedans\n  a <- a + i\ni SUIVANT\n{ fin }"),
      "PROCEDURE P(E/S x : ENTIER)\nDEBUT\n  x <- x + 1\nFIN\n" + Program(kVars, "P(a)\nfinir\n") +
          "FONCTION Finir : ENTIER\nDEBUT\nRETOURNER 1\nFIN\n// après",
      "ALGORITHME\n\"non fermée\n{ non fermé",
  };
  for (const char* dir : {DEMO_DIR, CORPUS_DIR}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".ALG" && ext != ".alg") continue;
      const lang::Source s = lang::LoadSource(entry.path().string());
      std::string bytes;
      for (const lang::SourceLine& line : s.lines) bytes += line.raw + (line.crlf ? "\r\n" : line.newline ? "\n" : "");
      texts.push_back(bytes);
    }
  }
  ASSERT_GT(texts.size(), 10u);
  for (const std::string& text : texts) {
    const lang::Compilation kept = lang::CompileText(text);
    const lang::Compilation read = lang::CompileText(text, lang::Holding::kLean);
    EXPECT_TRUE(read.tokens.empty());
    EXPECT_FALSE(kept.tokens.empty());
    ASSERT_EQ(read.source.lines.size(), kept.source.lines.size());
    for (size_t i = 0; i < read.source.lines.size(); ++i) {
      EXPECT_TRUE(read.source.lines[i].text.empty()) << "line " << i + 1;
      EXPECT_EQ(read.source.lines[i].raw, kept.source.lines[i].raw) << "line " << i + 1;
    }
    EXPECT_EQ(CompilationText(read), CompilationText(kept)) << text;
    std::vector<lang::Token> again;
    lang::ParsedLines lines(read);
    while (lines.Next(again)) {
    }
    EXPECT_EQ(TokensText(again), TokensText(kept.tokens)) << text;
  }
}

// The course folder's samples: all compile, but the one that shows errors.
TEST(Parser, DemoAlgorithmsCompile) {
  size_t seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DEMO_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".ALG") continue;
    SCOPED_TRACE(name);
    ++seen;
    const lang::Compilation c = lang::CompileFile(entry.path().string());
    ASSERT_TRUE(c.source.loaded);
    if (name.rfind("ERREUR", 0) == 0)
      EXPECT_GT(lang::ErrorCount(c), 0u);
    else
      EXPECT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  }
  EXPECT_GT(seen, 0u);
}

}  // namespace
