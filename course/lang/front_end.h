// The front end of the course language: reading the source, the lexer, the
// parser and the checker, shared by M-T-P.Exe, Indent.Exe and the tests.
//
// The usual call: Compilation c = CompileFile(path); if (ErrorCount(c) == 0)
// run c.program. Every function here returns normally on any input (no
// exception, no crash): a missing file, a directory, a binary or enormous
// file, invalid UTF-8, unterminated strings and comments, deep nesting all
// end as diagnostics.
//
// The language itself, every accepted spelling with an example, is described
// for its users in demo/Langage.txt, which is the reference: what follows are
// the decisions as the front end implements them.
//
// Language decisions the checker enforces (for the interpreter and the tests):
// - Precedence, loosest first: OU; ET; NON; comparisons (= <> < <= > >= ≠ ≤ ≥,
//   not chained); + -; * / DIV MOD; unary - +. So x > 0 ET y > 0 and
//   NON x > 0 (that is NON (x > 0)) need no parentheses. Binary operators
//   group from the left.
// - Arithmetic: + - * on ENTIER give ENTIER, with a REEL operand REEL (the
//   ENTIER converted); / always REEL; DIV and MOD need two ENTIER.
// - + joins when either side is a CHAINE, or both are CARACTERE; & always
//   joins. The result is a CHAINE (kConcat): a CARACTERE converted by
//   kCharToString, a number or BOOLEEN by kToText, as ECRIRE writes it.
// - ^ (also **): ENTIER ^ ENTIER is an ENTIER (a negative exponent stops the
//   run), a REEL otherwise; it binds tighter than a sign, from the right.
// - Comparisons: numbers with numbers (ENTIER converted to REEL when the other
//   is REEL), CHAINE with CHAINE and CARACTERE with CARACTERE (all six, by
//   character codes, lexicographic for CHAINE), a CARACTERE with a CHAINE (the
//   character taken as a one-character CHAINE), BOOLEEN with BOOLEEN (= and <>
//   only). Nothing else.
// - s[i] on a CHAINE variable (or array cell) is its i-th CARACTERE, from 1;
//   it may be read and assigned, not given to LIRE nor passed by reference.
// - Assignment converts ENTIER to REEL and nothing else. A whole array may be
//   assigned to an array of exactly the same type (bounds and element type),
//   which copies it; arrays cannot be written, read or compared as a whole.
// - LIRE takes variables and array cells of scalar type only.
// - Arguments: by value, converted like an assignment (an array argument has
//   exactly the parameter's type, and is copied); by reference, a variable or
//   array cell (or a whole array) of exactly the parameter's type.
// - A function returns with RETOURNER expr or by assigning to its name; inside
//   the function its bare name reads and writes the result, F(...) calls it.
//   A function with no RETOURNER and no assignment to its name is an error.
//   RETOURNER without a value ends a procedure; the algorithm's body has none.
// - Modules see the algorithm's CONST and VAR (their own names hide them);
//   modules, variables, constants and built-ins share one space of names,
//   compared without regard to case; a built-in's name cannot be declared.
// - CONST name = literal (also name <- literal; a number may have a sign, another constant's name
//   is accepted); CONST name : type = literal is accepted too.
// - POUR: the variable is an ENTIER variable, the bounds ENTIER, PAS a
//   non-zero integer constant (a literal, signed, or a named constant).
//   FAIRE may be left out after POUR and TANTQUE; "i SUIVANT" ends a POUR.
// - SELON is read as the SI chain it means (value = case OU ...).
// - TABLEAU Note() EN type declares an open array variable with no cell;
//   REDIM Note(n) gives it the cells 0..n (a statement of its own, kRedim).
//   An open array is never assigned as a whole.
// - In the EN form of a declaration (n EN type) CARACTERE is a CHAINE.
// - Calls with no argument may omit the parentheses (P alone on its line).
// - Note(i) on an array variable is a cell (the declaration decides, never a
//   guess); a built-in's name may name a variable, and is the built-in only
//   when called with parentheses. A[i][j] on a 2-D array is A[i, j].
// - A POUR variable is not assigned nor read into inside its loop.
// - An array parameter without bounds, or whose bounds are not constants, is
//   open (Type::open): it takes the bounds of its argument.
// - Bounds: at most kMaxBlockDepth nested blocks and kMaxExprDepth levels in
//   an expression, each with a message rather than a deep recursion.
// - Words: a two-word form (FIN SI, FIN POUR, TANT QUE, FIN TANTQUE,
//   FIN TANT QUE, FIN TQ, FIN SELON, FIN FONCTION, FIN PROCEDURE,
//   FIN ALGORITHME, SINON SI on one line), JUSQU'A / JUSQU'À (either
//   apostrophe) with or without CE QUE, and CHAINE DE CARACTERES are one
//   token spanning all its words; the D' of D'ENTIERS is a word of its own. "SINON SI" on one line is therefore SINONSI (one
//   FINSI for the chain); a SI nested in a SINON starts on its own line.
// - A statement ends at the line end or at ";" (a comment over several lines
//   counts as a line end); ALORS and FAIRE may stand on the next line. LIRE and
//   ECRIRE followed by "(" take their list in the parentheses.
// - 'c' is a CARACTERE; 'abc' (several characters) is a CHAINE. A string
//   opens with " or “ and closes with " or ”. A doubled quote stands for one
//   inside a literal ("a""b", '''').
// - Messages: at most one syntax message a line (the rest of the line is
//   skipped); the checker reports every name and type error, once each (an
//   unknown type silences what is built on it).
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "course/lang/ast.h"

namespace lang {

constexpr int kMaxBlockDepth = 64;
constexpr int kMaxExprDepth = 200;
// A source larger than this is refused with a message (an algorithm of the
// course is a few kilobytes).
constexpr size_t kMaxSourceBytes = 8u << 20;
// After this many diagnostics a last one says that the rest is not reported.
constexpr size_t kMaxDiagnostics = 1000;

// A program that stops on a signal points the front end at its flag: the
// lexer, the parser, the checker (and the code generator, through PollStop)
// then throw Stopped at the next token, statement or expression once it is
// set, so that a huge source does not hold the signal until it is compiled.
// Without a flag nothing is thrown.
struct Stopped {};
extern const volatile std::sig_atomic_t* g_stopFlag;
inline void PollStop() {
  if (g_stopFlag != nullptr && *g_stopFlag != 0) throw Stopped{};
}

// A contextual word (A, DE, PAS, E/S...) that the parser read as a keyword:
// the place of its token and the keyword it took; kNone: a word of the
// language that the parser read as a name (the field d.debut).
struct WordMark {
  int line = 0;
  int column = 0;
  Keyword keyword = Keyword::kNone;
};

// Everything the front end knows about one source.
struct Compilation {
  Source source;
  // All tokens of the file in order, comments and line ends included, ending
  // with one kEnd (none when keepTokens is false). After Parse, contextual
  // words (A, DE, PAS, E/S) that the parser read as words are kKeyword here.
  std::vector<Token> tokens;
  // Per line (index 0 is line 1), after Parse: the nesting level of the first
  // token that starts on the line, or -1 when no token starts there (a blank
  // line, or a line inside a comment or begun inside one: leave it as it is).
  // Level 0: ALGORITHME, the CONST / VAR words, PROCEDURE / FONCTION headers
  // and the module's own CONST / VAR, every DEBUT and FIN of a module or of
  // the algorithm. A declaration under CONST / VAR and a statement of a body
  // are one level deeper than their section or DEBUT; inside SI, POUR,
  // TANTQUE, REPETER the statements are one level deeper than the opening
  // line, and ALORS, SINONSI, SINON, FAIRE, FINSI, FINPOUR, FINTANTQUE and
  // JUSQUA starting a line stand at the opening line's level. A comment
  // starting a line takes the level of the statements around it.
  std::vector<int> lineDepth;
  // After Parse, kept or not kept tokens alike: the contextual words read as
  // keywords, in file order (a place may come twice, the last keyword
  // holding). What lexing the source again needs to give the tokens as
  // Parse left them (ParsedLines, lexer.h).
  std::vector<WordMark> wordMarks;
  Program program;
  // Load, lexer, parser and checker diagnostics, sorted by line then column.
  std::vector<Diagnostic> diagnostics;
  bool parsed = false;
  bool checked = false;
  // What a program that only compiles (M-T-P.Exe) lets go, so that a large
  // source never holds it all at once. keepTokens false: Parse leaves tokens
  // empty, each token gone once the parser has read past it. keepText false:
  // each line's text is released (emptied) once the lexer is past the line;
  // raw stays, for the listing.
  bool keepTokens = true;
  bool keepText = true;
};

// Reads a file (name resolved without regard to case, as every reader of the
// system does). On failure source.loaded is false and a diagnostic says why.
Source LoadSource(std::string_view path);
// The same from bytes in memory (tests, fuzzing).
Source SourceFromBytes(std::string_view bytes);

// The tokens of a source, comments and line ends included, with the lexer's
// diagnostics appended to diags.
std::vector<Token> Lex(const Source& source, std::vector<Diagnostic>& diags);

// Lexes and parses c.source: fills tokens (see keepTokens), lineDepth,
// program (as written) and diagnostics.
void Parse(Compilation& c);
// Resolves and checks c.program after Parse: names, types, slots,
// conversions, constants, calls. Adds its diagnostics.
void Check(Compilation& c);

// What a compilation holds once done: everything, or neither the tokens nor
// the lines' decoded texts (keepTokens and keepText false), as the course
// programs compile a source that may be large.
enum class Holding : uint8_t { kAll, kLean };

// Parse then Check.
Compilation Compile(Source source, Holding holding = Holding::kAll);
Compilation CompileFile(std::string_view path, Holding holding = Holding::kAll);
Compilation CompileText(std::string_view bytes, Holding holding = Holding::kAll);

// The number of errors: one per diagnostic.
size_t ErrorCount(const Compilation& c);
// "ligne 7 : message", "ligne 7, colonne 12 : message", or the message alone
// for the whole file; UTF-8.
std::string FormatDiagnostic(const Diagnostic& d);

// The canonical spelling of a keyword ("FINPOUR", "JUSQUA"), ASCII.
const char* KeywordName(Keyword k);
// The French name of a type for messages: "ENTIER", "TABLEAU[1..10] DE REEL".
std::string TypeName(const Type& t);

// A keyword's spelling in upper or lower case, accents and blanks kept
// ("Début" -> "DÉBUT" / "début", "fin  si" -> "FIN  SI").
std::u32string RecaseKeyword(std::u32string_view spelling, bool upper);
// Code points back to bytes: UTF-8, Windows-1252, or CP437 (and ASCII) by the
// code page, a character that CP437 lacks taking its closest form (’ as ')
// or "?". A CP437 or Windows-1252 line decoded by the front end comes back
// byte for byte.
std::string EncodeText(std::u32string_view text, Encoding encoding);
// A line's bytes to its code points, as the text of a SourceLine holds them
// (with the line's encoding): the way back from EncodeText.
std::u32string DecodeText(std::string_view raw, Encoding encoding);
std::string ToUtf8(std::u32string_view text);

}  // namespace lang
