// The checker: the resolved tree the interpreter runs (slots, references,
// types, conversions, folded constants, calls), and the messages of name and
// type errors, all of them in one pass.
#include <gtest/gtest.h>

#include "course/lang/front_end.h"
#include "lang_test_util.h"

namespace {

using lang::BaseType;
using lang::Conversion;
using lang::ExprKind;
using lang_test::AllMessages;
using lang_test::Messages;
using lang_test::Program;

constexpr const char* kResolved =
    "ALGORITHME R\n"
    "CONST\n"
    "   N = 3\n"
    "VAR\n"
    "   g : ENTIER\n"
    "   t : TABLEAU[1..N] DE REEL\n"
    "FONCTION F(a : ENTIER; VAR b : REEL) : REEL\n"
    "VAR\n"
    "   l : ENTIER\n"
    "DEBUT\n"
    "   l <- a\n"
    "   b <- l\n"
    "   F <- b + a\n"
    "FIN\n"
    "DEBUT\n"
    "   g <- N\n"
    "   t[1] <- F(g, t[2])\n"
    "   ECRIRE(t[1] / 2, \"x\" + 'c')\n"
    "FIN\n";

TEST(Checker, SymbolsGetTheirSlotsAndTypes) {
  const lang::Compilation c = lang::CompileText(kResolved);
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  const lang::Program& p = c.program;
  ASSERT_EQ(p.globals.size(), 3u);
  EXPECT_EQ(p.globals[0].kind, lang::SymbolKind::kConstant);
  EXPECT_EQ(p.globals[0].value.integer, 3);
  EXPECT_EQ(p.globals[0].slot, -1);
  EXPECT_EQ(p.globals[1].slot, 0);
  EXPECT_EQ(p.globals[2].slot, 1);
  const lang::Type& t = p.globals[2].type;
  EXPECT_EQ(t.dims, 1);
  EXPECT_EQ(t.low[0], 1);
  EXPECT_EQ(t.high[0], 3);
  EXPECT_EQ(t.base, BaseType::kReel);
  EXPECT_EQ(lang::TypeName(t), "TABLEAU[1..3] DE REEL");
  EXPECT_EQ(p.globalFrameSize, 2);

  ASSERT_EQ(p.modules.size(), 1u);
  const lang::Module& f = p.modules[0];
  EXPECT_TRUE(f.isFunction);
  EXPECT_EQ(f.paramCount, 2);
  ASSERT_EQ(f.symbols.size(), 4u);
  EXPECT_EQ(f.symbols[0].slot, 0);
  EXPECT_FALSE(f.symbols[0].byReference);
  EXPECT_EQ(f.symbols[1].slot, 1);
  EXPECT_TRUE(f.symbols[1].byReference);
  EXPECT_EQ(f.symbols[2].kind, lang::SymbolKind::kResult);
  EXPECT_EQ(f.resultSlot, 2);
  EXPECT_EQ(f.symbols[3].slot, 3);
  EXPECT_EQ(f.frameSize, 4);
  EXPECT_TRUE(f.resultType.IsScalar(BaseType::kReel));
  EXPECT_EQ(f.line, 7);
  EXPECT_EQ(f.bodyLine, 10);
  EXPECT_EQ(f.endLine, 14);
}

TEST(Checker, ReferencesConversionsAndCalls) {
  const lang::Compilation c = lang::CompileText(kResolved);
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  const lang::Module& f = c.program.modules[0];
  // l <- a: two locals.
  const lang::Stmt& s0 = f.body[0];
  EXPECT_FALSE(s0.target->ref.global);
  EXPECT_EQ(s0.target->ref.slot, 3);
  EXPECT_EQ(s0.value->ref.slot, 0);
  // b <- l: a reference parameter receives an ENTIER made REEL.
  const lang::Stmt& s1 = f.body[1];
  EXPECT_TRUE(s1.target->ref.byReference);
  EXPECT_EQ(s1.target->ref.slot, 1);
  ASSERT_EQ(s1.value->kind, ExprKind::kConvert);
  EXPECT_EQ(s1.value->conversion, Conversion::kIntToReal);
  EXPECT_TRUE(s1.value->type.IsScalar(BaseType::kReel));
  EXPECT_EQ(s1.value->operands[0].ref.slot, 3);
  // F <- b + a: the function's name is its result slot.
  const lang::Stmt& s2 = f.body[2];
  EXPECT_EQ(s2.target->ref.slot, f.resultSlot);
  EXPECT_EQ(s2.value->binaryOp, lang::BinaryOp::kAdd);
  EXPECT_TRUE(s2.value->type.IsScalar(BaseType::kReel));
  EXPECT_EQ(s2.value->operands[1].kind, ExprKind::kConvert);

  const std::vector<lang::Stmt>& body = c.program.body;
  // g <- N: the constant is folded into a literal.
  EXPECT_TRUE(body[0].target->ref.global);
  EXPECT_EQ(body[0].target->ref.slot, 0);
  EXPECT_EQ(body[0].value->kind, ExprKind::kLiteral);
  EXPECT_EQ(body[0].value->value.integer, 3);
  // t[1] <- F(g, t[2]): the call names its module; a cell goes by reference.
  const lang::Expr& call = *body[1].value;
  EXPECT_EQ(call.kind, ExprKind::kCall);
  EXPECT_EQ(call.module, 0);
  ASSERT_EQ(call.operands.size(), 2u);
  EXPECT_EQ(call.operands[0].kind, ExprKind::kName);
  EXPECT_EQ(call.operands[1].kind, ExprKind::kIndex);
  EXPECT_FALSE(call.operands[1].stringIndex);
  EXPECT_TRUE(call.operands[1].type.IsScalar(BaseType::kReel));
  EXPECT_EQ(body[1].target->kind, ExprKind::kIndex);
  EXPECT_EQ(body[1].target->operands[0].ref.slot, 1);
  // / gives a REEL, + of text joins with the character made a CHAINE.
  const lang::Expr& div = body[2].args[0];
  EXPECT_EQ(div.binaryOp, lang::BinaryOp::kDiv);
  EXPECT_TRUE(div.type.IsScalar(BaseType::kReel));
  EXPECT_EQ(div.operands[1].conversion, Conversion::kIntToReal);
  const lang::Expr& join = body[2].args[1];
  EXPECT_EQ(join.binaryOp, lang::BinaryOp::kConcat);
  EXPECT_TRUE(join.type.IsScalar(BaseType::kChaine));
  EXPECT_EQ(join.operands[1].conversion, Conversion::kCharToString);
}

TEST(Checker, ExpressionTypes) {
  const struct {
    const char* expr;
    BaseType type;
  } cases[] = {
      {"n + 1", BaseType::kEntier},        {"n + 1.5", BaseType::kReel},
      {"n / 2", BaseType::kReel},          {"n DIV 2", BaseType::kEntier},
      {"-x", BaseType::kReel},             {"+n", BaseType::kEntier},
      {"n < x", BaseType::kBooleen},       {"s < \"b\"", BaseType::kBooleen},
      {"c = s", BaseType::kBooleen},       {"c < 'z'", BaseType::kBooleen},
      {"ok = FAUX", BaseType::kBooleen},   {"c + c", BaseType::kChaine},
      {"s[n]", BaseType::kCaractere},      {"t[n][1]", BaseType::kCaractere},
      {"ABS(n)", BaseType::kEntier},       {"ABS(x)", BaseType::kReel},
      {"RACINE(n)", BaseType::kReel},      {"ENT(x)", BaseType::kEntier},
      {"ARRONDI(n)", BaseType::kEntier},   {"LONGUEUR(s)", BaseType::kEntier},
      {"ORD(c)", BaseType::kEntier},       {"CHR(n)", BaseType::kCaractere},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.expr);
    const lang::Compilation c = lang::CompileText(Program(
        "n : ENTIER\n x : REEL\n s : CHAINE\n c : CARACTERE\n ok : BOOLEEN\n t : TABLEAU[1..2] DE CHAINE",
        std::string("ECRIRE(") + k.expr + ")"));
    ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
    const lang::Expr& e = c.program.body[0].args[0];
    EXPECT_TRUE(e.type.IsScalar(k.type)) << lang::TypeName(e.type);
    // Unary + leaves no node behind.
    EXPECT_NE(e.unaryOp, lang::UnaryOp::kPlus);
  }
}

TEST(Checker, ComparisonOperandsShareOneType) {
  const lang::Compilation c = lang::CompileText(
      Program("n : ENTIER\n x : REEL\n s : CHAINE\n c : CARACTERE", "ECRIRE(n < x, s = c, c = c)"));
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  const auto& args = c.program.body[0].args;
  EXPECT_EQ(args[0].operands[0].conversion, Conversion::kIntToReal);
  EXPECT_TRUE(args[0].operands[0].type == args[0].operands[1].type);
  EXPECT_EQ(args[1].operands[1].conversion, Conversion::kCharToString);
  EXPECT_TRUE(args[2].operands[0].type.IsScalar(BaseType::kCaractere));
}

TEST(Checker, ForStepAndBuiltinsResolved) {
  const lang::Compilation c = lang::CompileText(
      "ALGORITHME P\nCONST\n  K = -2\nVAR\n  i : ENTIER\n  x : REEL\nDEBUT\n"
      "  POUR i <- 10 A 1 PAS K FAIRE\n    x <- RACINE(i)\n  FINPOUR\n"
      "  POUR i <- 1 A 2 FAIRE\n  FINPOUR\nFIN\n");
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  EXPECT_EQ(c.program.body[0].step, -2);
  EXPECT_EQ(c.program.body[1].step, 1);
  const lang::Expr& r = *c.program.body[0].body[0].value;
  EXPECT_EQ(r.builtin, lang::Builtin::kRacine);
  EXPECT_EQ(r.module, -1);
  EXPECT_EQ(r.operands[0].conversion, Conversion::kIntToReal);
}

TEST(Checker, FunctionCalledWithoutParenthesesAndItsOwnName) {
  const lang::Compilation c = lang::CompileText(
      "ALGORITHME P\nVAR\n  n : ENTIER\n"
      "FONCTION Dix : ENTIER\nDEBUT\n  Dix <- 5\n  Dix <- Dix + 5\nFIN\n"
      "DEBUT\n  n <- Dix\nFIN\n");
  ASSERT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
  // Inside, the bare name is the result (read and written).
  const lang::Stmt& inside = c.program.modules[0].body[1];
  EXPECT_EQ(inside.value->operands[0].kind, ExprKind::kName);
  EXPECT_EQ(inside.value->operands[0].ref.slot, c.program.modules[0].resultSlot);
  // Outside, it is a call.
  EXPECT_EQ(c.program.body[0].value->kind, ExprKind::kCall);
  EXPECT_EQ(c.program.body[0].value->module, 0);
  EXPECT_FALSE(c.program.body[0].value->hasParens);
}

TEST(Checker, WholeArraysCopyOnlyBetweenEqualTypes) {
  const lang::Compilation ok = lang::CompileText(
      Program("a, b : TABLEAU[1..3] DE ENTIER", "a <- b"));
  EXPECT_EQ(lang::ErrorCount(ok), 0u) << AllMessages(ok);
  const lang::Compilation bad = lang::CompileText(
      Program("a : TABLEAU[1..3] DE ENTIER\n b : TABLEAU[0..2] DE ENTIER", "a <- b"));
  ASSERT_EQ(Messages(bad).size(), 1u);
  EXPECT_EQ(Messages(bad)[0].second,
            "on ne peut pas affecter un TABLEAU[0..2] DE ENTIER à la variable a de type "
            "TABLEAU[1..3] DE ENTIER : un tableau se copie dans un tableau de même type");
}

struct ErrorCase {
  const char* name;
  std::string source;
  std::vector<std::pair<int, std::string>> expected;
};

TEST(Checker, NameAndTypeErrors) {
  const char* vars =
      "n : ENTIER\n x : REEL\n s : CHAINE\n c : CARACTERE\n ok : BOOLEEN\n"
      " t : TABLEAU[1..3] DE ENTIER\n m : TABLEAU[1..2, 1..2] DE ENTIER";
  const ErrorCase cases[] = {
      {"assignments",
       Program(vars, "n <- \"dix\"\nn <- x\nc <- s\ns <- c\nt[1] <- ok\ns[1] <- \"ab\"\ntotal <- 1\nok <- 1"),
       {{11, "on ne peut pas affecter une CHAINE à la variable n de type ENTIER"},
        {12, "on ne peut pas affecter un REEL à la variable n de type ENTIER"},
        {13, "on ne peut pas affecter une CHAINE à la variable c de type CARACTERE"},
        {15, "on ne peut pas affecter un BOOLEEN à une case de « t », de type ENTIER"},
        {16, "on ne peut pas affecter une CHAINE à un caractère de « s » (un CARACTERE)"},
        {17, "la variable « total » n'est pas déclarée"},
        {18, "on ne peut pas affecter un ENTIER à la variable ok de type BOOLEEN"}}},
      {"operators",
       Program(vars, "n <- n + s\nx <- x DIV 2\nok <- n ET ok\nok <- NON n\nn <- -s\nok <- n < s\nok <- ok < ok\nn <- n MOD s\nx <- s / 2\nn <- t + 1"),
       {{11, "on ne peut pas affecter une CHAINE à la variable n de type ENTIER"},
        {12, "l'opérateur DIV demande deux ENTIER, trouvé un REEL et un ENTIER (/ divise des REEL)"},
        {13, "ET relie deux conditions (des BOOLEEN), trouvé un ENTIER et un BOOLEEN"},
        {14, "NON s'applique à une condition (un BOOLEEN), trouvé un ENTIER"},
        {15, "le signe - s'applique à un nombre, trouvé une CHAINE"},
        {16, "on ne peut pas comparer un ENTIER et une CHAINE"},
        {17, "deux BOOLEEN se comparent avec = ou <> seulement, pas avec <"},
        {18, "l'opérateur MOD demande deux ENTIER, trouvé un ENTIER et une CHAINE"},
        {19, "l'opérateur / divise deux nombres, trouvé une CHAINE et un ENTIER"},
        {20, "l'opérateur + ne s'applique pas à un tableau entier, seulement à ses cases"}}},
      {"indexing",
       Program(vars, "n <- m[1]\nn <- t[1, 2]\nn <- n[1]\nn <- t[x]\nc <- s[1, 2]\nn <- t[1][2]"),
       {{11, "le tableau « m » a deux dimensions : écrivez m[i, j]"},
        {12, "le tableau « t » a une dimension : un seul indice entre crochets"},
        {13, "« n » est un ENTIER : les crochets ne s'emploient qu'avec un tableau ou une CHAINE"},
        {14, "un indice est un ENTIER, trouvé un REEL"},
        {15, "un caractère d'une CHAINE se désigne par un seul indice : s[i]"},
        {16, "« t » est un ENTIER : les crochets ne s'emploient qu'avec un tableau ou une CHAINE"}}},
      {"conditions and loops",
       Program(vars, "SI n ALORS\nFINSI\nTANTQUE s FAIRE\nFINTANTQUE\nREPETER\nJUSQUA x\nPOUR x <- 1 A 2 FAIRE\nFINPOUR\nPOUR n <- 1.5 A x FAIRE\nFINPOUR\nPOUR n <- 1 A 2 PAS n FAIRE\nFINPOUR\nPOUR n <- 1 A 2 PAS 0 FAIRE\nFINPOUR"),
       {{11, "la condition du SI doit être un BOOLEEN (VRAI ou FAUX), trouvé un ENTIER"},
        {13, "la condition du TANTQUE doit être un BOOLEEN (VRAI ou FAUX), trouvé une CHAINE"},
        {16, "la condition du JUSQUA doit être un BOOLEEN (VRAI ou FAUX), trouvé un REEL"},
        {17, "la variable d'un POUR est un ENTIER, « x » est un REEL"},
        {19, "la valeur de départ du POUR est un ENTIER, trouvé un REEL"},
        {23, "le PAS d'un POUR vaut 0 : la boucle ne finirait pas (PAS 2, PAS -1)"}}},
      {"LIRE and ECRIRE",
       Program(vars, "LIRE(n + 1)\nLIRE(t)\nLIRE(s[1])\nECRIRE(t)\nLIRE(ABS)"),
       {{11, "LIRE range la valeur lue dans une variable ou une case de tableau, pas dans une expression"},
        {12, "on ne peut pas LIRE le tableau t en entier : lisez ses cases une à une, dans une boucle"},
        {13, "LIRE ne range pas une valeur dans un caractère d'une CHAINE : lisez la CHAINE entière"},
        {14, "on ne peut pas ECRIRE un tableau en entier : écrivez ses cases une à une, dans une boucle"},
        {15, "« ABS » est une fonction prédéfinie, pas une variable"}}},
      {"built-ins",
       Program(vars, "n <- ABS(s)\nx <- RACINE(ok)\nn <- LONGUEUR(n)\nn <- ORD(x)\nc <- CHR(x)\nn <- ABS(1, 2)\nn <- ABS\nABS(n)"),
       {{11, "ABS demande un nombre, trouvé une CHAINE"},
        {12, "RACINE demande un nombre, trouvé un BOOLEEN"},
        {13, "LONGUEUR demande une CHAINE, trouvé un ENTIER"},
        {14, "ORD demande un CARACTERE, trouvé un REEL"},
        {15, "CHR demande un ENTIER, trouvé un REEL"},
        {16, "ABS demande un argument, 2 donnés"},
        {17, "la fonction prédéfinie ABS s'écrit avec son argument entre parenthèses : ABS(x)"},
        {18, "ABS est une fonction prédéfinie qui rend une valeur : utilisez-la dans une expression, par exemple x <- ABS(...)"}}},
      {"declarations",
       "ALGORITHME D\nCONST\n  K = 2\n  L : ENTIER = \"a\"\n  M = K + 1\nVAR\n  n, n : ENTIER\n  abs : ENTIER\n"
       "  t : TABLEAU[5..1] DE ENTIER\n  u : TABLEAU[1..n] DE ENTIER\n  v : TABLEAU[1..100000, 1..1000] DE ENTIER\n"
       "  P : ENTIER\nPROCEDURE P\nDEBUT\nFIN\nDEBUT\n  K <- 3\nFIN",
       {{4, "la constante L est déclarée ENTIER mais reçoit une CHAINE"},
        {5, "la valeur d'une constante s'écrit telle quelle : un nombre, une chaîne, un caractère, VRAI ou FAUX"},
        {7, "« n » est déjà déclaré à la ligne 7"},
        {9, "les bornes du tableau t sont à l'envers : 5..1 (la première est la plus petite)"},
        {10, "une borne de tableau est un entier constant (un nombre ou une constante ENTIER)"},
        {11, "le tableau v a trop de cases : au plus 10000000"},
        {13, "« P » est déjà le nom d'une variable (ligne 12)"},
        {17, "on ne peut pas changer la valeur de la constante « K »"}}},
      {"modules",
       "ALGORITHME M\nVAR\n  n : ENTIER\n  x : REEL\n"
       "PROCEDURE P(VAR a : ENTIER; b : REEL)\nDEBUT\n  RETOURNER 1\nFIN\n"
       "FONCTION F(k : ENTIER) : ENTIER\nDEBUT\n  RETOURNER \"a\"\nFIN\n"
       "FONCTION G : ENTIER\nDEBUT\n  RETOURNER\nFIN\n"
       "FONCTION H : ENTIER\nDEBUT\nFIN\n"
       "FONCTION T : TABLEAU[1..2] DE ENTIER\nDEBUT\n  RETOURNER 1\nFIN\n"
       "PROCEDURE Q(F : ENTIER)\nDEBUT\nFIN\n"
       "DEBUT\n  P(1, 2)\n  P(x, x)\n  P(n, \"a\")\n  P(n)\n  F(1)\n  n <- P(n, 1)\n  R(1)\n  n <- R(1)\n"
       "  n\n  n(1)\n  F <- 1\n  RETOURNER 1\nFIN",
       {{7, "une procédure ne rend pas de valeur : RETOURNER s'y écrit seul"},
        {11, "la fonction F rend un ENTIER : on ne peut pas RETOURNER une CHAINE"},
        {15, "RETOURNER doit donner la valeur de la fonction G : RETOURNER valeur"},
        {17, "la fonction H ne rend jamais de valeur : écrivez RETOURNER valeur (ou H <- valeur)"},
        {20, "une fonction rend une valeur simple (ENTIER, REEL, BOOLEEN, CARACTERE ou CHAINE), pas un tableau : passez le tableau en paramètre VAR"},
        {24, "« F » est déjà le nom d'une fonction (ligne 9)"},
        {28, "l'argument 1 de « P » est passé par référence (VAR) : donnez une variable ou une case de tableau"},
        {29, "l'argument 1 de « P », passé par référence, est un ENTIER, trouvé un REEL"},
        {30, "l'argument 2 de « P » est un REEL, trouvé une CHAINE"},
        {31, "la procédure « P » attend 2 arguments, 1 donné"},
        {32, "la fonction « F » rend une valeur : utilisez-la dans une expression, par exemple x <- F(...)"},
        {33, "la procédure « P » ne rend pas de valeur : elle ne peut pas servir dans une expression"},
        {34, "la procédure « R » n'est pas déclarée"},
        {35, "la fonction « R » n'est pas déclarée"},
        {36, "« n » seul n'est pas une instruction : pour lui donner une valeur, écrivez n <- valeur"},
        {37, "« n » est une variable, pas une fonction ni une procédure"},
        {38, "« F » est une fonction, pas une variable : seule la fonction elle-même affecte son résultat"},
        {39, "RETOURNER s'emploie dans une fonction ou une procédure, pas dans l'algorithme"}}},
      {"joining, powers and open arrays",
       "ALGORITHME J\nVAR\n  n, i : ENTIER\n  x : REEL\n  s : CHAINE\n  c : CARACTERE\n"
       "  t : TABLEAU[1..3] DE ENTIER\n  r : TABLEAU[1..3] DE REEL\n"
       "PROCEDURE P(S u : TABLEAU DE ENTIER)\nDEBUT\nFIN\n"
       "PROCEDURE Q\nDEBUT\nFIN\n"
       "DEBUT\n  n <- c + 1\n  s <- t & \"a\"\n  x <- s ^ 2\n  P(r)\n  P(n)\n  Q(1)\n"
       "  POUR i <- 1 A 3\n    POUR n <- 1 A 2\n      i <- n\n    FINPOUR\n  FINPOUR\n  i <- 0\nFIN",
       {{16, "l'opérateur + additionne deux nombres ou joint deux chaînes, trouvé un CARACTERE et un ENTIER"},
        {17, "l'opérateur & ne s'applique pas à un tableau entier, seulement à ses cases"},
        {18, "l'opérateur ^ élève un nombre à une puissance, trouvé une CHAINE et un ENTIER"},
        {19, "l'argument 1 de « P », passé par référence, est un TABLEAU DE ENTIER, trouvé un TABLEAU[1..3] DE REEL"},
        {20, "l'argument 1 de « P », passé par référence, est un TABLEAU DE ENTIER, trouvé un ENTIER"},
        {21, "la procédure « Q » n'attend aucun argument, 1 donné"},
        {24, "la variable « i » compte les tours du POUR de la ligne 22 : elle ne se change pas dans la boucle (utilisez un TANTQUE pour la faire avancer vous-même)"}}},
      {"a POUR inside the POUR of its own variable",
       "ALGORITHME P\nVAR i : ENTIER\nDEBUT\n POUR i <- 1 A 2 FAIRE\n  POUR i <- 1 A 3 FAIRE\n  FINPOUR\n FINPOUR\nFIN",
       {{5, "la variable « i » compte les tours du POUR de la ligne 4 : elle ne se change pas dans la boucle "
            "(utilisez un TANTQUE pour la faire avancer vous-même)"}}},
      {"names of built-ins as variables, cells in parentheses",
       "ALGORITHME B\nVAR\n  longueur, abs : REEL\n  s : CHAINE\n  t : TABLEAU[0..3] DE ENTIER\n"
       "DEBUT\n  longueur <- LONGUEUR(s) + abs\n  abs <- ABS(-2)\n  t(1) <- t(0) + 1\n  LIRE(t(2))\n"
       "  longueur(s)\n  s <- ABS\nFIN",
       {{11, "longueur est une fonction prédéfinie qui rend une valeur : utilisez-la dans une expression, par exemple x <- longueur(...)"},
        {12, "on ne peut pas affecter un REEL à la variable s de type CHAINE"}}},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const lang::Compilation comp = lang::CompileText(c.source);
    EXPECT_EQ(Messages(comp), c.expected) << AllMessages(comp);
  }
}

TEST(Checker, AnErrorIsReportedOnceNotAtEveryUse) {
  // An undeclared name, an unknown type: one message each, none for the
  // expressions built on them.
  const lang::Compilation c = lang::CompileText(
      Program("n : ENTIER\n t : TABLEAU[1..k] DE ENTIER",
              "n <- y + 1 * y\nt[1] <- t[2] + 1\nSI y > 0 ALORS\nFINSI"));
  EXPECT_EQ(Messages(c), (std::vector<std::pair<int, std::string>>{
                             {4, "une borne de tableau est un entier constant (un nombre ou une constante ENTIER)"},
                             {6, "la variable « y » n'est pas déclarée"},
                             {6, "la variable « y » n'est pas déclarée"},
                             {8, "la variable « y » n'est pas déclarée"}}))
      << AllMessages(c);
}

TEST(Checker, NamesIgnoreCase) {
  const lang::Compilation c = lang::CompileText(
      "ALGORITHME A\nVAR\n  Total, Élève : ENTIER\nPROCEDURE Affiche(v : ENTIER)\nDEBUT\n  ECRIRE(v)\nFIN\n"
      "DEBUT\n  TOTAL <- 1\n  total <- TOTAL + 1\n  élève <- 2\n  AFFICHE(total)\nFIN");
  EXPECT_EQ(lang::ErrorCount(c), 0u) << AllMessages(c);
}

}  // namespace
