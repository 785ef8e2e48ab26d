// Arrange on small texts: the levels, the keyword case, and everything that
// must come out as it went in (names, strings, comments, blank lines, line
// ends, encodings).
#include "course/indenter/arrange.h"

#include <gtest/gtest.h>

#include <string>

#include "course/lang/front_end.h"

namespace {

// The text arranged from a compilation that lets its tokens and texts go,
// as Indent.Exe's does; one that keeps them must give the same.
std::string Arranged(const std::string& text, int retrait, bool upper) {
  const lang::Compilation c = lang::CompileText(text);
  EXPECT_EQ(lang::ErrorCount(c), 0u) << text;
  // ASSERT macros need a void function, so a text with errors is reported here with its
  // diagnostics and then arranged all the same.
  if (lang::ErrorCount(c) != 0)
    for (const auto& d : c.diagnostics) ADD_FAILURE() << lang::FormatDiagnostic(d);
  const lang::Compilation lean = lang::CompileText(text, lang::Holding::kLean);
  // Both compilations get the same text and options, so a difference in the file bytes or the
  // listing can only come from what the compilation holds on to.
  const indenter::Arranged kept = indenter::Arrange(c, {retrait, upper});
  const indenter::Arranged arranged = indenter::Arrange(lean, {retrait, upper});
  EXPECT_EQ(arranged.fileBytes, kept.fileBytes) << text;
  EXPECT_EQ(arranged.listing, kept.listing) << text;
  return arranged.fileBytes;
}

// One program with a loop inside a condition inside a loop, arranged with three step widths. The
// depth multiplies the step: the body of TANTQUE lies four levels deep, so it starts after 8
// blanks with retrait 2 and after 24 with retrait 6.
TEST(Arrange, LevelsAndKeywordCase) {
  // Written without any indentation and in lower-case keywords, so every blank at the start of an
  // expected line was put there by Arrange. With retrait 0 and upper false the result must equal
  // this text.
  const std::string nested =
      "algorithme Essai\n"
      "var\n"
      "n, i : entier\n"
      "debut\n"
      "lire(n)\n"
      "pour i <- 1 a n faire\n"
      "si i mod 2 = 0 alors\n"
      "ecrire(i)\n"
      "sinon\n"
      "tantque n > 0 faire\n"
      "n <- n - 1\n"
      "fintantque\n"
      "finsi\n"
      "finpour\n"
      "repeter\n"
      "n <- n + 1\n"
      "jusqua n >= 3\n"
      "fin\n";
  // With upper set, LIRE, ECRIRE, MOD and the A of the POUR line change case along with the block
  // keywords, while the names Essai, n and i do not.
  struct Case {
    int retrait;
    bool upper;
    const char* expected;
  } cases[] = {
      {2, true,
       "ALGORITHME Essai\n"
       "VAR\n"
       "  n, i : ENTIER\n"
       "DEBUT\n"
       "  LIRE(n)\n"
       "  POUR i <- 1 A n FAIRE\n"
       "    SI i MOD 2 = 0 ALORS\n"
       "      ECRIRE(i)\n"
       "    SINON\n"
       "      TANTQUE n > 0 FAIRE\n"
       "        n <- n - 1\n"
       "      FINTANTQUE\n"
       "    FINSI\n"
       "  FINPOUR\n"
       "  REPETER\n"
       "    n <- n + 1\n"
       "  JUSQUA n >= 3\n"
       "FIN\n"},
      {0, false,
       "algorithme Essai\nvar\nn, i : entier\ndebut\nlire(n)\npour i <- 1 a n faire\n"
       "si i mod 2 = 0 alors\necrire(i)\nsinon\ntantque n > 0 faire\nn <- n - 1\n"
       "fintantque\nfinsi\nfinpour\nrepeter\nn <- n + 1\njusqua n >= 3\nfin\n"},
      {6, false,
       "algorithme Essai\n"
       "var\n"
       "      n, i : entier\n"
       "debut\n"
       "      lire(n)\n"
       "      pour i <- 1 a n faire\n"
       "            si i mod 2 = 0 alors\n"
       "                  ecrire(i)\n"
       "            sinon\n"
       "                  tantque n > 0 faire\n"
       "                        n <- n - 1\n"
       "                  fintantque\n"
       "            finsi\n"
       "      finpour\n"
       "      repeter\n"
       "            n <- n + 1\n"
       "      jusqua n >= 3\n"
       "fin\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "retrait " << c.retrait << (c.upper ? " OUI" : " NON"));
    EXPECT_EQ(Arranged(nested, c.retrait, c.upper), c.expected);
  }
}

// Section words and module headers go back to the first column, inside a function or procedure
// too: a module does not add a level, only the lines within a section do. The VAR in a parameter
// list opens no section and stays within its header line.
TEST(Arrange, ModulesAndTheirSections) {
  // The indentation of the input is deliberately uneven, to show that the old blanks have no
  // influence on the new level.
  EXPECT_EQ(Arranged("ALGORITHME M\n"
                     "   CONST\n"
                     "         N = 3\n"
                     " VAR\n"
                     "x : ENTIER\n"
                     "  FONCTION Carre(k : ENTIER) : ENTIER\n"
                     "     VAR\n"
                     "r : ENTIER\n"
                     "   DEBUT\n"
                     "r <- k * k\n"
                     "         RETOURNER r\n"
                     "  FIN\n"
                     "   PROCEDURE Montrer(VAR v : ENTIER)\n"
                     "DEBUT\n"
                     "ECRIRE(v)\n"
                     "FIN\n"
                     "  DEBUT\n"
                     "x <- Carre(N)\n"
                     " Montrer(x)\n"
                     "     FIN\n",
                     3, true),
            "ALGORITHME M\n"
            "CONST\n"
            "   N = 3\n"
            "VAR\n"
            "   x : ENTIER\n"
            "FONCTION Carre(k : ENTIER) : ENTIER\n"
            "VAR\n"
            "   r : ENTIER\n"
            "DEBUT\n"
            "   r <- k * k\n"
            "   RETOURNER r\n"
            "FIN\n"
            "PROCEDURE Montrer(VAR v : ENTIER)\n"
            "DEBUT\n"
            "   ECRIRE(v)\n"
            "FIN\n"
            "DEBUT\n"
            "   x <- Carre(N)\n"
            "   Montrer(x)\n"
            "FIN\n");
}

// Keywords hidden in names, strings and comments must neither change case nor shift the level. The
// variable a is the hard one: the same letter is a keyword in a POUR line, but here it is a name
// and stays in lower case.
TEST(Arrange, NamesStringsAndCommentsAreLeftAsWritten) {
  // Blanks at the end of a line go when they follow code, as after "a <- 1", but stay when they
  // belong to a comment, as after "// fin". A line of blanks becomes empty, and the last line
  // gains no line end.
  const std::string text =
      "algorithme Fin_de_Si\n"
      "   { si alors\n"
      "        sinon : un commentaire   \n"
      "  de trois lignes }\n"
      "var\n"
      "   Debut2, De, a : entier   // fin   \n"
      "   s : chaine\n"
      "   \n"
      "debut\n"
      "      s <- \"si Fin alors\" ; a <- 1   \n"
      "   /* pour faire\n"
      "   */ De <- a\n"
      "      Debut2 <- LONGUEUR(s)   { finsi }\n"
      "fin";
  EXPECT_EQ(Arranged(text, 4, true),
            "ALGORITHME Fin_de_Si\n"
            "{ si alors\n"
            "        sinon : un commentaire   \n"
            "  de trois lignes }\n"
            "VAR\n"
            "    Debut2, De, a : ENTIER   // fin   \n"
            "    s : CHAINE\n"
            "\n"
            "DEBUT\n"
            "    s <- \"si Fin alors\" ; a <- 1\n"
            "    /* pour faire\n"
            "   */ De <- a\n"
            "    Debut2 <- LONGUEUR(s)   { finsi }\n"
            "FIN");
}

// Line ends are kept line by line, not unified for the file, and changed keywords are written back
// in the encoding the text came in.
TEST(Arrange, EveryLineKeepsItsLineEndAndEncoding) {
  struct Case {
    const char* label;
    std::string text;
    std::string expected;
  } cases[] = {
      {"CR LF, LF, and a last line without one",
       "ALGORITHME E\r\nVAR\nn : ENTIER\r\nDEBUT\r\nn <- 1\nFIN",
       "ALGORITHME E\r\nVAR\n  n : ENTIER\r\nDEBUT\r\n  n <- 1\nFIN"},
      {"a byte order mark stays in front",
       "\xEF\xBB\xBF" "algorithme E\ndebut\necrire(\"é\")\nfin\n",
       "\xEF\xBB\xBF" "ALGORITHME E\nDEBUT\n  ECRIRE(\"é\")\nFIN\n"},
      {"UTF-8 accents in keywords stay UTF-8",
       "algorithme E\nvar\nc : caractère\ndébut\nc <- 'é'\nfin\n",
       "ALGORITHME E\nVAR\n  c : CARACTÈRE\nDÉBUT\n  c <- 'é'\nFIN\n"},
      {"CP437 stays CP437; letters CP437 lacks lose their accent",
       "algorithme E\r\nvar\r\ns : cha\x8Cne\r\nd\x82""but\r\n"
       "r\x82p\x82ter\r\ns <- \"\x85\"\r\njusqu'\x85 VRAI\r\nfin\r\n",
       "ALGORITHME E\r\nVAR\r\n  s : CHAINE\r\nD\x90""BUT\r\n"
       "  R\x90P\x90TER\r\n    s <- \"\x85\"\r\n  JUSQU'A VRAI\r\nFIN\r\n"},
      {"Windows-1252 stays Windows-1252, capitals included",
       "algorithme E\r\nvar\r\ns : cha\xEEne\r\nd\xE9""but\r\n"
       "r\xE9p\xE9ter\r\ns <- \"l\x92\xE9t\xE9\"\r\njusqu\x92\xE0 VRAI\r\nfin\r\n",
       "ALGORITHME E\r\nVAR\r\n  s : CHA\xCENE\r\nD\xC9""BUT\r\n"
       "  R\xC9P\xC9TER\r\n    s <- \"l\x92\xE9t\xE9\"\r\n  JUSQU\x92\xC0 VRAI\r\nFIN\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Arranged(c.text, 2, true), c.expected);
  }
}

// The listing has its own form whatever the file's: the input is UTF-8 with LF, yet the listing
// comes out in CP437 with CR LF.
TEST(Arrange, TheListingLinesAreCp437) {
  const lang::Compilation c =
      lang::CompileText("algorithme E\nvar\ns : chaîne\ndébut\ns <- \"ça\"\nfin\n");
  // Stops the test here, since the comparisons below only mean something for a text that compiles.
  ASSERT_EQ(lang::ErrorCount(c), 0u);
  const indenter::Arranged a = indenter::Arrange(c, {1, true});
  // The capital Î does not exist in CP437, so the listing shows CHAINE, while É becomes \x90 and
  // the ç in the string \x87.
  EXPECT_EQ(a.listing, "ALGORITHME E\r\nVAR\r\n s : CHAINE\r\nD\x90" "BUT\r\n s <- \"\x87" "a\"\r\nFIN\r\n");
  // The file itself keeps the letter UTF-8 can hold.
  EXPECT_NE(a.fileBytes.find("CHAÎNE"), std::string::npos);
}

}  // namespace
