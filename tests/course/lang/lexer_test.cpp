// The lexer: every spelling of a keyword gives one keyword, tokens carry
// their spelling and character positions, comments are kept.
#include <gtest/gtest.h>

#include "course/lang/front_end.h"
#include "lang_test_util.h"

namespace {

using lang::Keyword;
using lang::Token;
using lang::TokenKind;

std::vector<Token> Tokens(const std::string& text, std::vector<lang::Diagnostic>* diags = nullptr) {
  std::vector<lang::Diagnostic> d;
  auto t = lang::Lex(lang::SourceFromBytes(text), d);
  if (diags) *diags = d;
  return t;
}

// The significant tokens of a text (no line ends, comments, end).
std::vector<Token> Words(const std::string& text) {
  std::vector<Token> out;
  for (const Token& t : Tokens(text))
    if (t.kind != TokenKind::kNewline && t.kind != TokenKind::kComment && t.kind != TokenKind::kEnd)
      out.push_back(t);
  return out;
}

TEST(Lexer, EverySpellingOfAKeywordIsOneToken) {
  const struct {
    const char* text;
    Keyword keyword;
  } cases[] = {
      {"FINSI", Keyword::kFinSi},          {"FIN SI", Keyword::kFinSi},
      {"fin   si", Keyword::kFinSi},       {"Fin\tSi", Keyword::kFinSi},
      {"FINPOUR", Keyword::kFinPour},      {"fin pour", Keyword::kFinPour},
      {"TANTQUE", Keyword::kTantQue},      {"Tant Que", Keyword::kTantQue},
      {"FINTANTQUE", Keyword::kFinTantQue}, {"FIN TANTQUE", Keyword::kFinTantQue},
      {"fin tant que", Keyword::kFinTantQue}, {"SINONSI", Keyword::kSinonSi},
      {"sinon si", Keyword::kSinonSi},     {"DEBUT", Keyword::kDebut},
      {"DÉBUT", Keyword::kDebut},          {"début", Keyword::kDebut},
      {"REEL", Keyword::kReel},            {"réel", Keyword::kReel},
      {"ECRIRE", Keyword::kEcrire},        {"Écrire", Keyword::kEcrire},
      {"AFFICHER", Keyword::kEcrire},      {"LIRE", Keyword::kLire},
      {"saisir", Keyword::kLire},          {"REPETER", Keyword::kRepeter},
      {"RÉPÉTER", Keyword::kRepeter},      {"JUSQUA", Keyword::kJusqua},
      {"JUSQU'A", Keyword::kJusqua},       {"jusqu'à", Keyword::kJusqua},
      {"JUSQU’À", Keyword::kJusqua},       {"VAR", Keyword::kVar},
      {"Variables", Keyword::kVar},        {"CONST", Keyword::kConst},
      {"CONSTANTES", Keyword::kConst},     {"PROCÉDURE", Keyword::kProcedure},
      {"booléen", Keyword::kBooleen},      {"CARACTÈRE", Keyword::kCaractere},
      {"chaîne", Keyword::kChaine},        {"Vrai", Keyword::kVrai},
      {"div", Keyword::kDiv},              {"Mod", Keyword::kMod},
      // The spellings of the exercise sheets.
      {"FSI", Keyword::kFinSi},            {"Fpour", Keyword::kFinPour},
      {"FTQ", Keyword::kFinTantQue},       {"FinTQ", Keyword::kFinTantQue},
      {"Fin TQ", Keyword::kFinTantQue},    {"Ftantque", Keyword::kFinTantQue},
      {"FinFonction", Keyword::kFin},      {"Fin Fonction", Keyword::kFin},
      {"FinProcédure", Keyword::kFin},     {"fin procedure", Keyword::kFin},
      {"Fin Algorithme", Keyword::kFin},   {"Selon", Keyword::kSelon},
      {"FinSelon", Keyword::kFinSelon},    {"Fin Selon", Keyword::kFinSelon},
      {"Autrement", Keyword::kSinon},      {"Jusqu'à ce que", Keyword::kJusqua},
      {"JUSQU’A CE QUE", Keyword::kJusqua}, {"Retourne", Keyword::kRetourner},
      {"Renvoyer", Keyword::kRetourner},   {"Renvoie", Keyword::kRetourner},
      {"Constante", Keyword::kConst},      {"Variable", Keyword::kVar},
      {"ÉcrireLn", Keyword::kEcrire},      {"chaîne de caractères", Keyword::kChaine},
      {"Chaine de caractere", Keyword::kChaine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto w = Words(c.text);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].kind, TokenKind::kKeyword);
    EXPECT_EQ(w[0].keyword, c.keyword);
    // The spelling is kept whole, blanks between the words included.
    EXPECT_EQ(lang::ToUtf8(w[0].text), c.text);
  }
}

TEST(Lexer, WordsThatAreNotKeywords) {
  // Contextual words stay names here; a word that merely starts like a
  // keyword is a name; FIN followed by another word is FIN.
  const struct {
    const char* text;
    std::vector<TokenKind> kinds;
  } cases[] = {
      {"a de pas A À", {TokenKind::kName, TokenKind::kName, TokenKind::kName, TokenKind::kName, TokenKind::kName}},
      {"FINALE finsiX", {TokenKind::kName, TokenKind::kName}},
      {"FIN SIGNE", {TokenKind::kKeyword, TokenKind::kName}},
      {"tant x", {TokenKind::kName, TokenKind::kName}},
      {"élève_2", {TokenKind::kName}},
      {"E/S", {TokenKind::kName, TokenKind::kSymbol, TokenKind::kName}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto w = Words(c.text);
    ASSERT_EQ(w.size(), c.kinds.size());
    for (size_t i = 0; i < w.size(); ++i) EXPECT_EQ(w[i].kind, c.kinds[i]) << i;
  }
}

TEST(Lexer, SymbolsAndLiterals) {
  const auto w = Words("x <- 1 ← 2 := 3.25 <> ≠ <= ≤ >= ≥ .. \"a\"\"b\" 'c' '''' t[1]");
  using lang::Symbol;
  ASSERT_EQ(w.size(), 21u);
  EXPECT_EQ(w[1].symbol, Symbol::kAssign);
  EXPECT_EQ(w[2].integer, 1);
  EXPECT_EQ(w[3].symbol, Symbol::kAssign);
  EXPECT_EQ(w[5].symbol, Symbol::kAssign);
  EXPECT_EQ(w[6].kind, TokenKind::kReal);
  EXPECT_DOUBLE_EQ(w[6].real, 3.25);
  EXPECT_EQ(w[7].symbol, Symbol::kNe);
  EXPECT_EQ(w[8].symbol, Symbol::kNe);
  EXPECT_EQ(w[9].symbol, Symbol::kLe);
  EXPECT_EQ(w[10].symbol, Symbol::kLe);
  EXPECT_EQ(w[11].symbol, Symbol::kGe);
  EXPECT_EQ(w[12].symbol, Symbol::kGe);
  EXPECT_EQ(w[13].symbol, Symbol::kDotDot);
  EXPECT_EQ(w[14].kind, TokenKind::kString);
  EXPECT_EQ(w[14].value, U"a\"b");
  EXPECT_EQ(w[15].kind, TokenKind::kCharacter);
  EXPECT_EQ(w[15].integer, 'c');
  EXPECT_EQ(w[16].integer, '\'');
  // 1..10 is two integers around "..", not a real.
  const auto r = Words("1..10");
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].kind, TokenKind::kInteger);
  EXPECT_EQ(r[1].symbol, Symbol::kDotDot);
}

TEST(Lexer, ColumnsCountCharactersNotBytes) {
  // é takes two bytes in UTF-8 but one column.
  const auto w = Words("é <- \"àà\" + x");
  ASSERT_EQ(w.size(), 5u);
  EXPECT_EQ(w[0].column, 1);
  EXPECT_EQ(w[1].column, 3);
  EXPECT_EQ(w[2].column, 6);
  EXPECT_EQ(w[2].endColumn, 10);
  EXPECT_EQ(w[3].column, 11);
  EXPECT_EQ(w[4].column, 13);
}

TEST(Lexer, CommentsAreTokensWithTheirPositions) {
  const auto t = Tokens("x { un\ndeux } y // fin\n/* a */ z");
  std::vector<Token> comments;
  for (const Token& k : t)
    if (k.kind == TokenKind::kComment) comments.push_back(k);
  ASSERT_EQ(comments.size(), 3u);
  EXPECT_EQ(comments[0].text, U"{ un\ndeux }");
  EXPECT_EQ(comments[0].line, 1);
  EXPECT_EQ(comments[0].column, 3);
  EXPECT_EQ(comments[0].endLine, 2);
  EXPECT_EQ(comments[0].endColumn, 7);
  EXPECT_EQ(comments[1].text, U"// fin");
  EXPECT_EQ(comments[1].line, 2);
  EXPECT_EQ(comments[2].text, U"/* a */");
  EXPECT_EQ(comments[2].line, 3);
  // No line end inside the comment; one after each line outside it.
  int newlines = 0;
  for (const Token& k : t) newlines += k.kind == TokenKind::kNewline;
  EXPECT_EQ(newlines, 1);
  // Strings hide comment marks.
  const auto s = Words("\"{ // }\"");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].kind, TokenKind::kString);
}

TEST(Lexer, UnterminatedAndStrayGiveMessages) {
  const struct {
    const char* text;
    int line;
    const char* message;
  } cases[] = {
      {"x <- \"abc", 1, "chaîne non fermée : le guillemet « \" » de fin manque sur la ligne"},
      {"a\n{ jamais\nfermé", 2, "commentaire non fermé : le « } » qui le termine manque"},
      {"/* jamais", 1, "commentaire non fermé : le « */ » qui le termine manque"},
      {"c <- 'a", 1, "caractère non fermé : l'apostrophe « ' » de fin manque"},
      {"(* jamais", 1, "commentaire non fermé : le « *) » qui le termine manque"},
      {"x <- 2 × 3", 1, "la multiplication s'écrit « * » : a * b, pas « × »"},
      {"ok <- a == b", 1, "« == » n'existe pas : l'égalité s'écrit « = » (a = b)"},
      {"ok <- a != b", 1, "« != » n'existe pas : « différent de » s'écrit « <> » (a <> b)"},
      {"x }", 1, "« } » sans « { » qui ouvre le commentaire"},
      {"x ~ y", 1, "caractère « ~ » inattendu"},
      {"x @@ y ~~ z", 1, "caractères « @@ » inattendus"},
      {"x \x01", 1, "caractère de contrôle (code 1) inattendu"},
      {"n <- 99999999999999999999", 1,
       "ce nombre sort des limites d'un ENTIER (de -9223372036854775807 à 9223372036854775807)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<lang::Diagnostic> d;
    Tokens(c.text, &d);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].line, c.line);
    EXPECT_EQ(d[0].message, c.message);
  }
}

// Signs and quotes of the exercise sheets, each one token.
TEST(Lexer, SheetSignsAndQuotes) {
  const struct {
    const char* text;
    TokenKind kind;
    lang::Symbol symbol;
    std::u32string value;
  } cases[] = {
      {"^", TokenKind::kSymbol, lang::Symbol::kPower, U""},
      {"**", TokenKind::kSymbol, lang::Symbol::kPower, U""},
      {"&", TokenKind::kSymbol, lang::Symbol::kAmp, U""},
      {".", TokenKind::kSymbol, lang::Symbol::kDot, U""},
      {"'Limite : '", TokenKind::kString, lang::Symbol::kNone, U"Limite : "},
      {"“oui”", TokenKind::kString, lang::Symbol::kNone, U"oui"},
      {"\"positif”", TokenKind::kString, lang::Symbol::kNone, U"positif"},
      {"“a\"", TokenKind::kString, lang::Symbol::kNone, U"a"},
      {"'’'", TokenKind::kCharacter, lang::Symbol::kNone, U""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<lang::Diagnostic> d;
    Tokens(c.text, &d);
    EXPECT_TRUE(d.empty());
    const auto w = Words(c.text);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].kind, c.kind);
    if (c.kind == TokenKind::kSymbol) {
      EXPECT_EQ(w[0].symbol, c.symbol);
    }
    if (c.kind == TokenKind::kString) {
      EXPECT_EQ(w[0].value, c.value);
    }
  }
}

// D' is a word of its own only before a type: d'abord stays one name.
TEST(Lexer, DApostropheBeforeATypeOnly) {
  const auto w = Words("d'entiers d’Entier");
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[0].text, U"d'");
  EXPECT_EQ(w[1].text, U"entiers");
  EXPECT_EQ(w[2].text, U"d’");
  const auto v = Words("x <- d'a'");
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[2].text, U"d");
  EXPECT_EQ(v[3].kind, TokenKind::kCharacter);
}

TEST(Lexer, RecaseKeywordKeepsAccentsAndBlanks) {
  EXPECT_EQ(lang::RecaseKeyword(U"Début", true), U"DÉBUT");
  EXPECT_EQ(lang::RecaseKeyword(U"RÉPÉTER", false), U"répéter");
  EXPECT_EQ(lang::RecaseKeyword(U"fin  si", true), U"FIN  SI");
  EXPECT_EQ(lang::RecaseKeyword(U"JUSQU'À", false), U"jusqu'à");
  EXPECT_EQ(lang::RecaseKeyword(U"chaîne", true), U"CHAÎNE");
}

}  // namespace
