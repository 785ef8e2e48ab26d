// The words of the language: character classes, the keyword table, name
// folding, and how tokens and types are named in the French messages.
// Shared by the lexer, the parser and the checker.
#pragma once

#include <string>
#include <string_view>

#include "course/lang/ast.h"

namespace lang {

bool IsLetter(char32_t c);
// Capital and small forms of a letter: the Latin ones, those of Latin-1 with
// their accents, and Œ œ Ÿ ÿ; any other character is kept.
char32_t UpperLatin(char32_t c);
char32_t LowerLatin(char32_t c);
bool IsDigit(char32_t c);
bool IsNameChar(char32_t c);
// Blanks between tokens: space, tab, a stray CR, form feed, no-break space.
bool IsBlank(char32_t c);

// A name's key: upper case, accents kept (names compare without regard to
// case only). UTF-8.
std::string NameKey(std::u32string_view name);
std::string NameKey(std::string_view utf8Name);
// A word as the keyword table reads it: upper case, accents dropped, ASCII
// letters (non-letters kept as they are).
std::string FoldWord(std::u32string_view word);

// The keyword of a folded word that is always a keyword (not A, DE, PAS).
Keyword LookupKeyword(std::string_view folded);
BlockRole RoleOf(Keyword k);

// The built-in of a name key, or kNone.
Builtin LookupBuiltin(std::string_view key);
const char* BuiltinName(Builtin b);

// How a token is named in a message: FINPOUR, « x », « ) », "la fin de la
// ligne", "la fin du fichier".
std::string Describe(const Token& t);
// "un ENTIER", "une CHAINE", "un TABLEAU[1..10] DE REEL".
std::string WithArticle(const Type& t);
std::string BaseName(BaseType b);
// A name as a message shows it: cut after 40 characters ("…" added).
std::string ShortName(std::string_view utf8Name);
// "aucun argument", "1 argument", "3 arguments": a count in the messages.
std::string Plural(size_t n, const char* word);

}  // namespace lang
