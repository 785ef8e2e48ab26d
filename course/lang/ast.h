// The course language as the front end hands it to the interpreter and the
// indenter: the source lines, the tokens, the syntax tree, the types and the
// symbols. Parse fills the tree as written; Check resolves it so that the
// interpreter never looks a name up at run time. The headers only grow: new
// fields, kinds and enum values come at the end, nothing is renamed or removed.
// The tree's nodes may be laid out anew (a large source holds millions of
// them): their fields keep their names and read the same.
//
// Text: every position is 1-based; columns count characters (code points) of
// the decoded line, not bytes. Names and messages are UTF-8 (std::string, or
// read as one); literal texts are code points (std::u32string, or read as
// one), whatever the file's encoding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "course/lang/compact.h"

namespace lang {

// ---------------------------------------------------------------- source

// How one line was written. A line that is valid UTF-8 and holds a non-ASCII
// character is UTF-8; any other line with a byte >= 0x80 is in the file's
// 8-bit code page, CP437 or Windows-1252, decided once for the whole file by
// console::DetectTextEncoding; a line of bytes < 0x80 only is ASCII.
enum class Encoding : uint8_t { kAscii, kUtf8, kCp437, kWindows1252 };

struct SourceLine {
  std::string raw;        // the line's bytes as in the file, without CR / LF
  std::u32string text;    // the decoded code points the lexer reads
  Encoding encoding = Encoding::kAscii;
  bool crlf = false;      // ended with CR LF (false: LF, or no line end)
  bool newline = false;   // a line end followed it (false only for a last line without one)
};

struct Diagnostic {
  int line = 0;           // 1-based; 0 when it concerns the file as a whole
  int column = 0;         // 1-based in characters; 0 when no column helps
  std::string message;    // French, UTF-8, without the "ligne N" prefix
};

struct Source {
  std::string path;       // as given to LoadSource (empty for a text)
  std::vector<SourceLine> lines;
  // The file's encoding for writing it back: UTF-8 when a line is UTF-8,
  // else its 8-bit code page (CP437 or Windows-1252) when a line has high
  // bytes, else ASCII. Each line keeps its own too.
  Encoding encoding = Encoding::kAscii;
  bool bom = false;       // a UTF-8 byte order mark began the file (cut from line 1)
  bool endMark = false;   // a byte 26 ended the file (it and what followed are dropped)
  bool loaded = false;    // false: missing, a directory, binary, too large (see diagnostics)
  std::vector<Diagnostic> diagnostics;  // what went wrong reading the file
};

// ---------------------------------------------------------------- tokens

enum class TokenKind : uint8_t {
  kEnd,        // end of the file (one, last)
  kNewline,    // a line end (one per line end outside comments, at the end of its line)
  kComment,    // { }, /* */ or // comment, delimiters included; one over several
               // lines holds their line ends and separates statements like one
  kName,       // a name (also A, DE, PAS, E, S outside the places they are words)
  kKeyword,    // see keyword
  kInteger,    // integer literal: integer
  kReal,       // real literal (with a point): real
  kString,     // "..." literal: value
  kCharacter,  // 'c' literal: integer holds the code point
  kSymbol,     // punctuation or operator: see symbol
  kInvalid,    // a character the language has no use for (reported)
};

// One value per keyword whatever its spelling: accents are optional, case
// does not matter, synonyms and two-word forms map to the same value.
enum class Keyword : uint8_t {
  kNone,
  kAlgorithme,
  kConst,       // CONST, CONSTANTES
  kVar,         // VAR, VARIABLES (also the by-reference mark of a parameter group)
  kDebut,       // DEBUT, DÉBUT
  kFin,
  kProcedure,   // PROCEDURE, PROCÉDURE
  kFonction,
  kRetourner,
  kSi,
  kAlors,
  kSinon,
  kSinonSi,     // SINONSI, SINON SI
  kFinSi,       // FINSI, FIN SI
  kPour,
  kFaire,
  kFinPour,     // FINPOUR, FIN POUR
  kTantQue,     // TANTQUE, TANT QUE
  kFinTantQue,  // FINTANTQUE, FIN TANTQUE, FIN TANT QUE
  kRepeter,     // REPETER, RÉPÉTER
  kJusqua,      // JUSQUA, JUSQU'A, JUSQU'À
  kLire,        // LIRE, SAISIR
  kEcrire,      // ECRIRE, ÉCRIRE, AFFICHER
  kEt,
  kOu,
  kNon,
  kDiv,
  kMod,
  kVrai,
  kFaux,
  kEntier,
  kReel,        // REEL, RÉEL
  kBooleen,     // BOOLEEN, BOOLÉEN
  kCaractere,   // CARACTERE, CARACTÈRE
  kChaine,      // CHAINE, CHAÎNE
  kTableau,
  // Contextual words: the lexer gives them as kName; the parser turns the
  // token into kKeyword where the construct expects it (in Compilation::tokens).
  kA,           // A, À between the bounds of a POUR
  kDe,          // DE of POUR i DE 1 A n and of TABLEAU[..] DE type
  kPas,         // PAS of a POUR
  kEs,          // E/S before a parameter group: the E and the S tokens both get it
                // (also E alone and S alone)
  kSelon,       // SELON
  kFinSelon,    // FINSELON, FIN SELON
  kEn,          // EN of "n EN ENTIER" (contextual)
  kAppeler,     // APPELER before a procedure call (contextual)
  kAllant,      // ALLANT of POUR i ALLANT DE 1 A n (contextual)
  kSuivant,     // SUIVANT of "i SUIVANT", the end of a POUR (contextual)
  kCas,         // CAS before a case of SELON (contextual)
  kRedim,       // REDIM at the start of a statement (contextual)
};

enum class Symbol : uint8_t {
  kNone,
  kLParen, kRParen, kLBracket, kRBracket,
  kComma, kSemicolon, kColon, kDotDot,
  kAssign,      // <-, ←, :=
  kPlus, kMinus, kStar, kSlash,
  kEq, kNe, kLt, kLe, kGt, kGe,   // = <> (≠) < <= (≤) > >= (≥)
  kPower,       // ^, **
  kAmp,         // &
  kPercent,     // %, for MOD
  kDot,         // a lone "." (only after the last FIN)
};

// Where a keyword stands in a block, for the indenter. Informative: the
// layout to use is Compilation::lineDepth, computed by the parser, which also
// knows the CONST / VAR sections that no keyword closes.
enum class BlockRole : uint8_t {
  kNone,
  kOpens,    // DEBUT, SI, POUR, TANTQUE, REPETER, CONST, VAR (section)
  kCloses,   // FIN, FINSI, FINPOUR, FINTANTQUE, JUSQUA
  kMiddle,   // ALORS, SINON, SINONSI, FAIRE
};

struct Token {
  TokenKind kind = TokenKind::kEnd;
  Keyword keyword = Keyword::kNone;   // kKeyword tokens
  Symbol symbol = Symbol::kNone;      // kSymbol tokens
  BlockRole role = BlockRole::kNone;  // kKeyword tokens
  int line = 0;                       // first character
  int column = 0;
  int endLine = 0;                    // one past the last character: a token
  int endColumn = 0;                  // on one line has length endColumn - column
  // The spelling exactly as in the source: a two-word keyword holds both
  // words and the blanks between them ("fin  si"), a comment its delimiters,
  // a string its quotes. A comment over several lines holds U'\n' between
  // its lines (each line's text as decoded, without line ends).
  std::u32string text;
  int64_t integer = 0;                // kInteger; kCharacter: the code point
  double real = 0.0;                  // kReal
  std::u32string value;               // kString: the text between the quotes ("" undone)
};

// ---------------------------------------------------------------- types

enum class BaseType : uint8_t {
  kNone,        // unknown (after an error: the checker reports nothing more on it)
  kEntier,      // int64_t
  kReel,        // double
  kBooleen,
  kCaractere,   // one code point
  kChaine,      // a sequence of code points, indexed from 1
};

// A scalar (dims == 0) or TABLEAU[low[0]..high[0] (, low[1]..high[1])] DE base.
// After Check the bounds are folded (named CONST included), low <= high, and
// an array holds at most kMaxArrayCells cells.
struct Type {
  BaseType base = BaseType::kNone;
  // An open array parameter (TABLEAU DE ENTIER without bounds): it takes the
  // bounds of each argument, which the run carries; low and high are 0 here.
  // Next to base, so that a Type (in every expression) takes 40 bytes.
  bool open = false;
  int dims = 0;                 // 0, 1 or 2
  int64_t low[2] = {0, 0};
  int64_t high[2] = {0, 0};
  bool IsArray() const { return dims > 0; }
  bool IsScalar(BaseType b) const { return dims == 0 && base == b; }
  friend bool operator==(const Type&, const Type&) = default;
};

constexpr int64_t kMaxArrayCells = 10'000'000;

struct Value {
  BaseType type = BaseType::kNone;
  int64_t integer = 0;          // ENTIER; BOOLEEN (0 or 1); CARACTERE (code point)
  double real = 0.0;            // REEL
  SharedString<char32_t> text;  // CHAINE
};

// ---------------------------------------------------------------- expressions

struct Expr;

enum class ExprKind : uint8_t {
  kError,      // a place where the parser found no expression (always reported)
  kLiteral,    // value; after Check also every use of a named constant
  kName,       // a variable (or, before Check, any name): name, ref
  kIndex,      // operands[0] the array (kName) or the CHAINE (kName / kIndex),
               // operands[1..] the indices (one or two; one for a CHAINE)
  kUnary,      // unaryOp operands[0]
  kBinary,     // operands[0] binaryOp operands[1]
  kCall,       // name(operands...): module >= 0, or builtin != kNone
  kConvert,    // conversion of operands[0] (added by Check only)
  kSelected,   // in a case of a SELON: the value of the SELON, computed once
  kList,       // [3, 8, 1]: the values of a whole one-dimension array (t <- [3, 8, 1] only)
  // A field of a record as written: operands[0] the record (kName, kIndex,
  // kField or kCall), name the field. Check never sees one: LowerRecords
  // turns it into the field's own variable or array.
  kField,
  // operands[0], a call of a procedure, then operands[1], the value: how a
  // function giving a record is used (the call fills a record the value
  // reads). Made by LowerRecords only.
  kThen,
};

enum class UnaryOp : uint8_t {
  kNone,
  kNeg,       // - on ENTIER or REEL
  kNot,       // NON on BOOLEEN
  kPlus,      // + on a number: Check replaces the node by its operand
};

enum class BinaryOp : uint8_t {
  kNone,
  kAdd, kSub, kMul,
  kDiv,       // /: always REEL (ENTIER operands are converted)
  kIntDiv,    // DIV: ENTIER
  kMod,       // MOD: ENTIER
  kEq, kNe, kLt, kLe, kGt, kGe,
  kAnd, kOr,  // ET, OU on BOOLEEN
  kConcat,    // + of CHAINE: Check turns kAdd into kConcat; & always joins
  kPow,       // ^ and **: ENTIER ^ ENTIER is an ENTIER, REEL otherwise
  kJoin,      // & as parsed: Check turns it into kConcat
};

enum class Conversion : uint8_t {
  kNone,
  kIntToReal,     // ENTIER -> REEL, wherever a REEL is expected
  kCharToString,  // CARACTERE -> CHAINE of one character, in + and comparisons with a CHAINE
  kToText,        // ENTIER, REEL, BOOLEEN -> CHAINE as ECRIRE writes it, in + and & with a CHAINE
  // REEL -> ENTIER where a whole number is wanted (an index, a POUR, DIV),
  // in the style where NUMERIQUE is the only number: the run refuses a value
  // that is not whole.
  kToWhole,
  kFloor,         // REEL -> ENTIER, the whole number below: a POUR's end going up
  kCeil,          // the whole number above: a POUR's end going down
};

enum class Builtin : uint8_t {
  kNone,
  kAbs,       // ABS(ENTIER) -> ENTIER, ABS(REEL) -> REEL
  kRacine,    // RACINE(REEL) -> REEL (an ENTIER argument is converted)
  kEnt,       // ENT(REEL) -> ENTIER, the integer part (an ENTIER argument is converted)
  kArrondi,   // ARRONDI(REEL) -> ENTIER, the nearest integer (likewise)
  kLongueur,  // LONGUEUR(CHAINE) -> ENTIER
  kOrd,       // ORD(CARACTERE) -> ENTIER, the code (also of a CHAINE of one character)
  kChr,       // CHR(ENTIER) -> CARACTERE
  kUpper,     // MAJUSCULE(CHAINE) -> CHAINE, MAJUSCULE(CARACTERE) -> CARACTERE
  kLower,     // MINUSCULE likewise
  kSubstring, // SOUSCHAINE(s, position, longueur) -> CHAINE, positions from 1
  kLeft,      // GAUCHE(s, n) -> the first n characters
  kRight,     // DROITE(s, n) -> the last n characters
  kConcat,    // CONCAT(a, b, ...) -> CHAINE, Check turns it into joins
  kFind,      // POSITION(s, t) -> ENTIER, where t first is in s (from 1), 0 if nowhere
  kPos,       // POS(t, s): the same, the text looked for first
  kMin,       // MIN(a, b, ...) of numbers: ENTIER when all are, REEL otherwise
  kMax,       // MAX likewise
  kRandom,    // ALEA() -> REEL in [0, 1)
  kRandomBelow,  // HASARD(n) -> ENTIER in 0..n-1
  kRandomIn,  // ALEATOIRE(a, b) -> ENTIER in a..b
  kToInteger, // ENTIER(s) -> the ENTIER a CHAINE writes
  kToReal,    // REEL(s), CNUM(s) -> the REEL a CHAINE writes
  kToText,    // CHAINE(x), CCAR(x) -> x written as ECRIRE writes it
};

// Where a variable lives: in the globals' frame or in the frame of the
// module being run. A by-reference slot holds a reference to the variable (or
// array cell, or array) given by the caller.
struct VarRef {
  int slot = -1;               // index in that frame
  int symbol = -1;             // index in Program::globals or Module::symbols
  bool global = false;
  bool byReference = false;    // the slot is a VAR / E/S parameter
};

// 120 bytes: the small fields first, without a gap between them.
struct Expr {
  ExprKind kind = ExprKind::kError;
  UnaryOp unaryOp = UnaryOp::kNone;
  BinaryOp binaryOp = BinaryOp::kNone;
  Conversion conversion = Conversion::kNone;  // kConvert
  Builtin builtin = Builtin::kNone;    // kCall of a built-in
  bool stringIndex = false;            // kIndex: a character of a CHAINE, not an array cell
  bool hasParens = false;              // kCall written with parentheses
  // Of this subtree, for the parser's depth limit (kMaxExprDepth); the
  // conversions Check adds count too, up to 255.
  uint8_t height = 1;
  int line = 0;
  int column = 0;
  int module = -1;                     // kCall of a module: index in Program::modules
  VarRef ref;                          // kName after Check
  // Written by Check on every node: the type of the value. kNone after an
  // error. For kIndex on a 2-D array with one index it is an error (reported).
  Type type;
  Value value;                         // kLiteral
  // kName, kCall (and kIndex, its array's): as written. The parser gives one
  // name's nodes one shared copy of it.
  SharedString<char> name;
  // For a comparison, the operands have one type after Check (converted as
  // needed): compare by operands[0].type. For kCall, operand i matches the
  // module's parameter i; a by-reference argument is a kName or kIndex (never
  // a CHAINE character), unconverted, of exactly the parameter's type.
  CompactVector<Expr> operands;
};

// ---------------------------------------------------------------- statements

// An expression of a statement, held out of line: inline, the six of them
// made every statement of a large source cost over a kilobyte, and a long
// body three times that while its vector grows. Reading an absent one gives
// an empty kError expression; writing creates it.
class OptionalExpr {
 public:
  OptionalExpr() = default;
  OptionalExpr(const OptionalExpr& o) : p_(o.p_ ? std::make_unique<Expr>(*o.p_) : nullptr) {}
  OptionalExpr(OptionalExpr&&) noexcept = default;
  OptionalExpr& operator=(const OptionalExpr& o) {
    if (this != &o) p_ = o.p_ ? std::make_unique<Expr>(*o.p_) : nullptr;
    return *this;
  }
  OptionalExpr& operator=(OptionalExpr&&) noexcept = default;
  OptionalExpr& operator=(Expr e) {
    p_ = std::make_unique<Expr>(std::move(e));
    return *this;
  }
  Expr& operator*() {
    if (!p_) p_ = std::make_unique<Expr>();
    return *p_;
  }
  const Expr& operator*() const { return p_ ? *p_ : Absent(); }
  Expr* operator->() { return &**this; }
  const Expr* operator->() const { return &**this; }

 private:
  static const Expr& Absent() {
    static const Expr e;
    return e;
  }
  std::unique_ptr<Expr> p_;
};

struct Stmt;

enum class StmtKind : uint8_t {
  kError,     // a statement the parser could not read (always reported)
  kAssign,    // target <- value
  kRead,      // LIRE args (each a kName or kIndex of a scalar, never a CHAINE character)
  kWrite,     // ECRIRE args (scalars; no argument writes an empty line)
  kIf,        // branches (SI, then each SINONSI), elseBody when hasElse
  kFor,       // POUR target <- value A limit PAS step FAIRE body FINPOUR
  kWhile,     // TANTQUE condition FAIRE body FINTANTQUE
  kRepeat,    // REPETER body JUSQUA condition
  kCall,      // procedure call: call (a kCall expression)
  kReturn,    // RETOURNER [value]: hasValue
  kRedim,     // REDIM target(limit): the array target, declared without size, gets 0..limit
};

struct Branch {
  int line = 0;               // of SI or SINONSI
  Expr condition;             // BOOLEEN
  std::vector<Stmt> body;
};

// 144 bytes: the small fields first.
struct Stmt {
  StmtKind kind = StmtKind::kError;
  bool hasElse = false;       // kIf
  bool hasValue = false;      // kReturn
  // kWrite written ECRIRE in an algorithm that also writes ECRIRELN: as in
  // Pascal, it leaves the line open (ECRIRELN, AFFICHER end it).
  bool keepsLine = false;
  // kFor: the PAS as written (hasStep, stepExpr), folded by Check into step.
  bool hasStep = false;
  bool realCounter = false;   // kFor: the variable is a REEL (it takes whole values)
  int line = 0;               // first line (SI, POUR, TANTQUE, REPETER... for blocks)
  int column = 0;
  // The line of the closing word (FINSI, FINPOUR, FINTANTQUE, JUSQUA); the
  // statement's line for a simple statement.
  int endLine = 0;
  int elseLine = 0;           // the SINON line when hasElse
  int64_t step = 1;           // kFor: the folded PAS; 0 when it is computed at run time (stepExpr)
  // kAssign: the variable, array cell or CHAINE character assigned (after
  // Check, an assignment to a function's name inside it targets its result
  // slot); kFor: the loop variable (an ENTIER kName).
  OptionalExpr target;
  // kAssign: the value (converted to the target's type); kFor: the start;
  // kReturn: the value when hasValue (converted to the result type); kIf
  // read from a SELON: the value its cases compare (kSelected in them).
  OptionalExpr value;
  OptionalExpr limit;         // kFor: the end bound (evaluated once, with the start)
  OptionalExpr condition;     // kWhile, kRepeat (JUSQUA: the loop ends when true)
  OptionalExpr call;          // kCall
  OptionalExpr stepExpr;
  CompactVector<Expr> args;   // kRead, kWrite
  CompactVector<Branch> branches;  // kIf
  std::vector<Stmt> elseBody;
  std::vector<Stmt> body;     // kFor, kWhile, kRepeat
};

// ---------------------------------------------------------------- symbols

enum class SymbolKind : uint8_t {
  kNone,
  kConstant,   // value; no slot (every use is folded to a literal)
  kVariable,
  kParameter,  // byReference for a VAR / E/S group
  kResult,     // the result slot of a function, named like the function
};

// Array bounds as written, folded by Check into Symbol::type.
struct TypeSpec {
  BaseType base = BaseType::kNone;
  bool open = false;            // TABLEAU DE type without bounds (a parameter only)
  bool parenthesized = false;   // TABLEAU Note(11): its cells are written Note(i) too
  int dims = 0;
  int line = 0;
  int column = 0;
  OptionalExpr low[2];
  OptionalExpr high[2];
  // A record (index in Program::records), or with dims > 0 an array of
  // records; base is then kNone. Gone after LowerRecords.
  int record = -1;
};

// TYPE Nom = ENREGISTREMENT champ : type ... FINENREGISTREMENT.
struct FieldInfo {
  std::string name;            // as declared
  int line = 0;
  int column = 0;
  TypeSpec spec;               // a simple type, an array, or another record
};

struct RecordInfo {
  std::string name;            // the type's name as declared
  int line = 0;
  int column = 0;
  std::vector<FieldInfo> fields;
};

struct SymbolInfo {
  SymbolKind kind = SymbolKind::kNone;
  bool byReference = false;    // kParameter
  int line = 0;
  int column = 0;
  int slot = -1;               // frame index (not for constants)
  std::string name;            // as declared
  TypeSpec spec;               // the type as written (variables, parameters, typed constants)
  Type type;                   // after Check
  OptionalExpr init;           // kConstant: the literal as written
  Value value;                 // kConstant after Check
  // A field of a record variable, laid out by LowerRecords as a variable of
  // its own named "e.nom" (or "promo.note" for an array of records): the
  // record's name is name[0 .. recordNameLength), and the first recordDims
  // indices of a cell are the record's ("promo[3].note").
  size_t recordNameLength = 0;
  int recordDims = 0;
  // Made by LowerRecords, not written: the record a function gives, as
  // parameters of the function, and the records its callers receive it in.
  bool hidden = false;
};

struct Module {
  bool isFunction = false;
  std::string name;
  int line = 0;                // the PROCEDURE / FONCTION line (numbers its end in the trace)
  int column = 0;
  int endLine = 0;             // its FIN
  int bodyLine = 0;            // its DEBUT
  int paramCount = 0;          // symbols[0 .. paramCount-1] are the parameters, in order
  TypeSpec resultSpec;         // functions: the result type as written
  Type resultType;             // functions, after Check (scalar)
  int resultSlot = -1;         // functions: the slot of the result (kResult symbol)
  // Parameters (slots 0..paramCount-1), then the result of a function, then
  // the CONST and VAR parts in order. Slots are given by Check.
  std::vector<SymbolInfo> symbols;
  int frameSize = 0;           // after Check: slots of a frame of this module
  std::vector<Stmt> body;
  // A function giving a record, after LowerRecords: a procedure (isFunction
  // false) whose last resultFields parameters are the fields of the record
  // it gives, by reference; its end reached without RETOURNER is an error.
  int resultFields = 0;
  // Such a function that gives its record by its name (Milieu <- m, or
  // Milieu.x <- ...) rather than by RETOURNER: its end is then its return.
  bool namesResult = false;
};

struct Program {
  std::string name;            // after ALGORITHME
  int line = 0;                // the ALGORITHME line
  int bodyLine = 0;            // the algorithm's DEBUT
  int endLine = 0;             // its FIN
  std::vector<SymbolInfo> globals;  // CONST and VAR of the algorithm, in order
  int globalFrameSize = 0;     // after Check
  std::vector<Module> modules; // in the order written (calls use this index)
  std::vector<Stmt> body;
  bool writesLn = false;       // some statement is written ECRIRELN
  std::vector<RecordInfo> records;  // TYPE ... = ENREGISTREMENT, in order
  bool hasFields = false;      // some expression is a kField (before LowerRecords)
};

}  // namespace lang
