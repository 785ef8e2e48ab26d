// The words of the language and how messages name them.
#include "course/lang/words.h"

#include <array>
#include <cstring>

#include "console/cp437.h"
#include "course/lang/front_end.h"

namespace lang {

namespace {

// One accepted spelling and the keyword it gives. Several spellings may share a keyword: ECRIRE,
// AFFICHER and ECRIRELN all give kEcrire. A spelling must be written exactly as FoldWord produces
// it, because LookupKeyword compares without folding; an entry holding a lower-case or accented
// letter would never match.
struct KeywordEntry {
  std::string_view folded;
  Keyword keyword;
};

// Folded spellings (upper case, no accents); two-word forms are joined by
// the lexer before the lookup.
constexpr KeywordEntry kKeywords[] = {
    {"ALGORITHME", Keyword::kAlgorithme},
    {"CONST", Keyword::kConst},
    {"CONSTANTES", Keyword::kConst},
    {"CONSTANTE", Keyword::kConst},
    {"VAR", Keyword::kVar},
    {"VARIABLES", Keyword::kVar},
    {"VARIABLE", Keyword::kVar},
    {"DEBUT", Keyword::kDebut},
    {"FIN", Keyword::kFin},
    {"FINFONCTION", Keyword::kFin},
    {"FINPROCEDURE", Keyword::kFin},
    {"FINALGORITHME", Keyword::kFin},
    {"PROCEDURE", Keyword::kProcedure},
    {"FONCTION", Keyword::kFonction},
    {"RETOURNER", Keyword::kRetourner},
    {"RETOURNE", Keyword::kRetourner},
    {"RENVOYER", Keyword::kRetourner},
    {"RENVOIE", Keyword::kRetourner},
    {"SI", Keyword::kSi},
    {"ALORS", Keyword::kAlors},
    {"SINON", Keyword::kSinon},
    {"AUTREMENT", Keyword::kSinon},
    {"SINONSI", Keyword::kSinonSi},
    {"FINSI", Keyword::kFinSi},
    {"FSI", Keyword::kFinSi},
    {"POUR", Keyword::kPour},
    {"FAIRE", Keyword::kFaire},
    {"FINPOUR", Keyword::kFinPour},
    {"FPOUR", Keyword::kFinPour},
    {"TANTQUE", Keyword::kTantQue},
    {"FINTANTQUE", Keyword::kFinTantQue},
    {"FTANTQUE", Keyword::kFinTantQue},
    {"FINTQ", Keyword::kFinTantQue},
    {"FTQ", Keyword::kFinTantQue},
    {"SELON", Keyword::kSelon},
    {"FINSELON", Keyword::kFinSelon},
    {"REPETER", Keyword::kRepeter},
    {"JUSQUA", Keyword::kJusqua},
    {"LIRE", Keyword::kLire},
    {"SAISIR", Keyword::kLire},
    {"ECRIRE", Keyword::kEcrire},
    {"AFFICHER", Keyword::kEcrire},
    {"ECRIRELN", Keyword::kEcrire},
    {"ET", Keyword::kEt},
    {"OU", Keyword::kOu},
    {"NON", Keyword::kNon},
    {"DIV", Keyword::kDiv},
    {"MOD", Keyword::kMod},
    {"VRAI", Keyword::kVrai},
    {"FAUX", Keyword::kFaux},
    {"ENTIER", Keyword::kEntier},
    {"REEL", Keyword::kReel},
    {"BOOLEEN", Keyword::kBooleen},
    {"CARACTERE", Keyword::kCaractere},
    {"CHAINE", Keyword::kChaine},
    {"TABLEAU", Keyword::kTableau},
};

// Canonical spellings, by enum value.
constexpr const char* kKeywordNames[] = {
    "",        "ALGORITHME", "CONST",   "VAR",     "DEBUT",      "FIN",        "PROCEDURE",
    "FONCTION", "RETOURNER", "SI",      "ALORS",   "SINON",      "SINONSI",    "FINSI",
    "POUR",    "FAIRE",      "FINPOUR", "TANTQUE", "FINTANTQUE", "REPETER",    "JUSQUA",
    "LIRE",    "ECRIRE",     "ET",      "OU",      "NON",        "DIV",        "MOD",
    "VRAI",    "FAUX",       "ENTIER",  "REEL",    "BOOLEEN",    "CARACTERE",  "CHAINE",
    "TABLEAU", "A",          "DE",      "PAS",     "E/S",        "SELON",      "FINSELON",
    "EN",      "APPELER",    "ALLANT",  "SUIVANT", "CAS",        "REDIM",
};
// KeywordName indexes the table by enum value, so both must grow together. The assertion holds the
// count only; the order of the names has to follow the enum by hand.
static_assert(std::size(kKeywordNames) == static_cast<size_t>(Keyword::kRedim) + 1);

struct BuiltinEntry {
  const char* key;
  Builtin builtin;
};
// Keys without their accents (SOUSCHAINE is SousChaîne too). The first key
// of a built-in is the name the messages give it.
constexpr BuiltinEntry kBuiltins[] = {
    {"ABS", Builtin::kAbs},
    {"RACINE", Builtin::kRacine},
    {"RACINECARREE", Builtin::kRacine},
    {"ENT", Builtin::kEnt},
    {"PARTIEENTIERE", Builtin::kEnt},
    {"ARRONDI", Builtin::kArrondi},
    {"LONGUEUR", Builtin::kLongueur},
    {"NBCAR", Builtin::kLongueur},
    {"LONG", Builtin::kLongueur},
    {"ORD", Builtin::kOrd},
    {"ASC", Builtin::kOrd},
    {"CHR", Builtin::kChr},
    {"CAR", Builtin::kChr},
    {"MAJUSCULE", Builtin::kUpper},
    {"MAJUSCULES", Builtin::kUpper},
    {"MINUSCULE", Builtin::kLower},
    {"MINUSCULES", Builtin::kLower},
    {"SOUSCHAINE", Builtin::kSubstring},
    {"EXTRAIRE", Builtin::kSubstring},
    {"MILIEU", Builtin::kSubstring},
    {"GAUCHE", Builtin::kLeft},
    {"DROITE", Builtin::kRight},
    {"CONCAT", Builtin::kConcat},
    {"CONCATENER", Builtin::kConcat},
    {"POSITION", Builtin::kFind},
    {"CHERCHER", Builtin::kFind},
    {"TROUVE", Builtin::kFind},
    {"POS", Builtin::kPos},
    {"MIN", Builtin::kMin},
    {"MAX", Builtin::kMax},
    {"ALEA", Builtin::kRandom},
    {"HASARD", Builtin::kRandomBelow},
    {"ALEATOIRE", Builtin::kRandomIn},
    {"ENTIER", Builtin::kToInteger},
    {"CONVENTIER", Builtin::kToInteger},
    {"REEL", Builtin::kToReal},
    {"CNUM", Builtin::kToReal},
    {"CONVNUM", Builtin::kToReal},
    {"VALEUR", Builtin::kToReal},
    {"CHAINE", Builtin::kToText},
    {"CCAR", Builtin::kToText},
    {"CONVCHAINE", Builtin::kToText},
};

// Latin-1 letters without their accents, from U+00C0.
constexpr char kPlainLatin1[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTSaaaaaaaceeeeiiiidnooooo/ouuuuyty";

}  // namespace

// Accented capitals sit 0x20 below their small letters: é (0xE9) gives É (0xC9). 0xF7 is the
// division sign and would turn into the multiplication sign 0xD7, so it is left out. ÿ and œ have
// their capitals outside Latin-1, hence the two separate cases. Other characters come back
// unchanged.
char32_t UpperLatin(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c == 0x153) return 0x152;
  return c;
}

// Mirror of UpperLatin. The range stops at 0xDE because 0xDF (ß) is already a small letter and has
// no capital in Latin-1.
char32_t LowerLatin(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (c == 0x152) return 0x153;
  return c;
}

bool IsLetter(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
  return c == 0x152 || c == 0x153 || c == 0x178;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

bool IsNameChar(char32_t c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// The line feed is not a blank here, so a caller skipping blanks stops at the end of a line. The
// no-break space (0xA0) and the byte order mark (0xFEFF) do count.
bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == 0xA0 || c == 0xFEFF;
}

// Case is folded but accents stay, unlike in FoldWord: "Élève" and "élève" share the key "ÉLÈVE",
// while "eleve" gives another key, "ELEVE".
std::string NameKey(std::u32string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char32_t c : name) console::AppendUtf8(out, UpperLatin(c));
  return out;
}

namespace {

// Each following byte adds its six low bits: é is C3 A9, so 3 shifted by six, joined with 0x29,
// gives 0xE9. A sequence cut short by the end of the text stops the inner loop, and the outer loop
// then ends too.
std::u32string Decode(std::string_view utf8Name) {
  std::u32string text;
  for (size_t i = 0; i < utf8Name.size();) {
    const auto b = static_cast<uint8_t>(utf8Name[i]);
    const console::Utf8Lead lead = console::Utf8LeadOf(b);
    char32_t c = lead.bits;
    const size_t n = lead.length == 0 ? 1 : lead.length;
    for (size_t k = 1; k < n && i + k < utf8Name.size(); ++k)
      c = (c << 6) | (static_cast<uint8_t>(utf8Name[i + k]) & 0x3F);
    // A byte that cannot start a sequence is kept as the code point of the same value, and the
    // scan moves on by one byte, so the loop always advances.
    text.push_back(lead.length == 0 ? char32_t(b) : c);
    i += n;
  }
  return text;
}

}  // namespace

std::string NameKey(std::string_view utf8Name) {
  // Names reach the checker in UTF-8; decoding here keeps one folding rule.
  return NameKey(std::u32string_view(Decode(utf8Name)));
}

// Makes the accent-free capitals that the keyword and built-in tables are written in. The result
// can be longer than the word, since œ becomes the two letters OE.
std::string FoldWord(std::u32string_view word) {
  std::string out;
  out.reserve(word.size());
  for (char32_t c : word) {
    if (c >= 'a' && c <= 'z') {
      out.push_back(static_cast<char>(c - 'a' + 'A'));
    } else if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c >= 0xC0 && c <= 0xFF) {
      // é is 0xE9, so index 41 gives 'e', which the next line raises to 'E'. The table needs one
      // character for each code point from 0xC0 to 0xFF; a missing one would shift all those after
      // it.
      const char p = kPlainLatin1[c - 0xC0];
      out.push_back(p >= 'a' && p <= 'z' ? static_cast<char>(p - 'a' + 'A') : p);
    } else if (c == 0x152 || c == 0x153) {
      out += "OE";
    } else {
      // No table key holds a '?', so a word with such a character matches no keyword and no
      // built-in.
      out.push_back('?');
    }
  }
  return out;
}

// The word must already be folded. Words that have a canonical name but no entry in the table,
// such as PAS, DE or REDIM, give kNone here.
Keyword LookupKeyword(std::string_view folded) {
  for (const KeywordEntry& e : kKeywords)
    if (folded == e.folded) return e.keyword;
  return Keyword::kNone;
}

// PROCEDURE and FONCTION get kNone: it is DEBUT that opens a block. CONST and VAR open one
// although no closing keyword is particular to them, so openings and closings cannot simply be
// paired off.
BlockRole RoleOf(Keyword k) {
  switch (k) {
    case Keyword::kDebut:
    case Keyword::kSi:
    case Keyword::kPour:
    case Keyword::kTantQue:
    case Keyword::kRepeter:
    case Keyword::kSelon:
    case Keyword::kConst:
    case Keyword::kVar:
      return BlockRole::kOpens;
    case Keyword::kFin:
    case Keyword::kFinSi:
    case Keyword::kFinPour:
    case Keyword::kFinTantQue:
    case Keyword::kJusqua:
    case Keyword::kFinSelon:
      return BlockRole::kCloses;
    case Keyword::kAlors:
    case Keyword::kSinon:
    case Keyword::kSinonSi:
    case Keyword::kFaire:
      return BlockRole::kMiddle;
    default:
      return BlockRole::kNone;
  }
}

// The key is folded again because NameKey leaves accents in: "SOUSCHAÎNE" becomes "SOUSCHAINE" and
// matches. ENTIER, REEL and CHAINE are keywords as well as built-ins, so the caller must choose
// which lookup applies.
Builtin LookupBuiltin(std::string_view key) {
  const std::string plain = FoldWord(Decode(key));
  for (const BuiltinEntry& e : kBuiltins)
    if (plain == e.key) return e.builtin;
  return Builtin::kNone;
}

// The first match wins, so reordering the entries of one built-in changes the name shown: kOrd
// reads "ORD", not "ASC".
const char* BuiltinName(Builtin b) {
  for (const BuiltinEntry& e : kBuiltins)
    if (e.builtin == b) return e.key;
  return "";
}

// An out-of-range value gives an empty string rather than a read past the table.
const char* KeywordName(Keyword k) {
  const auto i = static_cast<size_t>(k);
  return i < std::size(kKeywordNames) ? kKeywordNames[i] : "";
}

// Letters change one for one, so accents and length are kept: "début" becomes "DÉBUT".
std::u32string RecaseKeyword(std::u32string_view spelling, bool upper) {
  std::u32string out(spelling);
  for (char32_t& c : out) c = upper ? UpperLatin(c) : LowerLatin(c);
  return out;
}

std::string Describe(const Token& t) {
  switch (t.kind) {
    case TokenKind::kEnd:
      return "la fin du fichier";
    case TokenKind::kNewline:
      return "la fin de la ligne";
    case TokenKind::kKeyword:
      // The canonical spelling is shown, not the one typed: AFFICHER is reported as ECRIRE.
      return KeywordName(t.keyword);
    case TokenKind::kString:
      return "la chaîne " + ToUtf8(t.text.size() > 40 ? t.text.substr(0, 40) + U"…" : t.text);
    default:
      break;
  }
  // The cut is made on code points, before the conversion to UTF-8, so no character is split.
  std::u32string shown = t.text.size() > 40 ? t.text.substr(0, 40) + U"…" : t.text;
  return "« " + ToUtf8(shown) + " »";
}

// Gives "aucun mot", "1 mot", "2 mots". The word must be masculine and take a plain s in the
// plural.
std::string Plural(size_t n, const char* word) {
  if (n == 0) return std::string("aucun ") + word;
  return std::to_string(n) + " " + word + (n > 1 ? "s" : "");
}

std::string ShortName(std::string_view utf8Name) {
  size_t chars = 0;
  for (size_t i = 0; i < utf8Name.size(); ++i) {
    // Continuation bytes are skipped, so characters are counted, not bytes. The cut falls just
    // before the first byte of the 41st character; a name of exactly 40 comes back whole.
    if ((static_cast<uint8_t>(utf8Name[i]) & 0xC0) == 0x80) continue;
    if (++chars > 40) return std::string(utf8Name.substr(0, i)) + "…";
  }
  return std::string(utf8Name);
}

std::string BaseName(BaseType b) {
  switch (b) {
    case BaseType::kEntier:
      return "ENTIER";
    case BaseType::kReel:
      return "REEL";
    case BaseType::kBooleen:
      return "BOOLEEN";
    case BaseType::kCaractere:
      return "CARACTERE";
    case BaseType::kChaine:
      return "CHAINE";
    case BaseType::kNone:
      break;
  }
  return "?";
}

std::string TypeName(const Type& t) {
  if (t.dims == 0) return BaseName(t.base);
  // An open array is named without bounds, so this test has to come before the loop that prints
  // them.
  if (t.open) return "TABLEAU DE " + BaseName(t.base);
  std::string out = "TABLEAU[";
  // Two dimensions give, for example, "TABLEAU[1..3, 1..4] DE ENTIER".
  for (int d = 0; d < t.dims && d < 2; ++d) {
    if (d > 0) out += ", ";
    out += std::to_string(t.low[d]) + ".." + std::to_string(t.high[d]);
  }
  return out + "] DE " + BaseName(t.base);
}

std::string WithArticle(const Type& t) {
  // CHAINE is the one feminine type name. An array of them is still "un TABLEAU", hence the test
  // on dims.
  if (t.dims == 0 && t.base == BaseType::kChaine) return "une CHAINE";
  return "un " + TypeName(t);
}

}  // namespace lang
