// The compiled form of an algorithm: typed three-address instructions over
// the slots of a frame. Each module (and the algorithm's body, module 0) has
// one frame: its variables and parameters at the slots the checker gave,
// then its constants, its CHAINE temporaries and its other temporaries. An
// instruction names its registers by slot; d and e hold a jump target, a
// fourth register, a table index or a statement count.
//
// Tracing is compiled in: a program compiled for a simulation carries the
// T* instructions, one compiled for a plain run has none and pays nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "course/interpreter/values.h"

namespace interp {

// X(name): every instruction. Registers are a, b, c; "J" in a comment is the
// target in d, relative to the instruction, "W" the statement count in e that
// a taken backward jump or a call charges to the step budget.
#define INTERP_OPS(X)                                                        \
  X(kHalt)      /* end of the algorithm */                                   \
  X(kMov)       /* a = b (any slot) */                                       \
  X(kSMov)      /* text of a = text of b */                                  \
  X(kChkI)      /* a must be set (integer kinds); d: name */                 \
  X(kChkR)      /* a must be set (REEL); d: name */                          \
  X(kChkS)      /* a must be set (CHAINE); d: name */                        \
  X(kGetG)      /* a = global d */                                           \
  X(kGetGI)     /* a = global d, which must be set; e: name */               \
  X(kGetGR)                                                                  \
  X(kSetG)      /* global d = a */                                           \
  X(kRef)       /* a = address of slot b */                                  \
  X(kRefG)      /* a = address of global d */                                \
  X(kLdr)       /* a = *b */                                                 \
  X(kLdrI)      /* a = *b, which must be set; d: name */                     \
  X(kLdrR)                                                                   \
  X(kStr)       /* *b = a */                                                 \
  X(kAdd) X(kSub) X(kMul) X(kIDiv) X(kIMod) X(kNeg)                          \
  X(kIModK)     /* a = b MOD the constant divisor Program::divisors[d] */    \
  X(kAddK)      /* a = b + e, e known when compiling (b - k is b + -k) */    \
  X(kMulK)      /* a = b * e */                                              \
  X(kRAdd) X(kRSub) X(kRMul) X(kRDiv) X(kRNeg) X(kI2R)                       \
  X(kEq) X(kNe) X(kLt) X(kLe) X(kGt) X(kGe)                                  \
  X(kREq) X(kRNe) X(kRLt) X(kRLe) X(kRGt) X(kRGe)                            \
  X(kSEq) X(kSNe) X(kSLt) X(kSLe) X(kSGt) X(kSGe)                            \
  X(kNot)                                                                    \
  X(kJmp)       /* J */                                                      \
  X(kJmpB)      /* J W */                                                    \
  X(kJt) X(kJf) /* a; J */                                                   \
  X(kJtB) X(kJfB)                                                            \
  /* b op c: jump; forward and backward forms */                             \
  X(kJEq) X(kJNe) X(kJLt) X(kJLe) X(kJGt) X(kJGe)                            \
  X(kJEqB) X(kJNeB) X(kJLtB) X(kJLeB) X(kJGtB) X(kJGeB)                      \
  X(kJREq) X(kJRNe) X(kJRLt) X(kJRLe) X(kJRGt) X(kJRGe)                      \
  X(kJREqB) X(kJRNeB) X(kJRLtB) X(kJRLeB) X(kJRGtB) X(kJRGeB)                \
  /* ENTIER b op the constant c (signed, 16 bits): jump */                   \
  X(kJEqK) X(kJNeK) X(kJLtK) X(kJLeK) X(kJGtK) X(kJGeK)                      \
  X(kJEqKB) X(kJNeKB) X(kJLtKB) X(kJLeKB) X(kJGtKB) X(kJGeKB)                \
  X(kForUp)     /* a += c while a <= b: J W */                               \
  X(kForDown)   /* a += c while a >= b: J W */                               \
  X(kForInc)    /* a += 1 while a <= b: J W (PAS 1, the usual loop) */       \
  X(kForIncT)   /* the same, traced: does the kTIter and kTSet at J too */   \
  X(kSCat)      /* a = b + c */                                              \
  X(kC2S)       /* a = CHAINE of character b */                              \
  X(kSLen)      /* a = length of b */                                        \
  X(kSCase)     /* a = b in capitals (c = 1) or small letters (c = 0) */     \
  X(kCCase)     /* the same for the CARACTERE b */                           \
  X(kSSub)      /* a = e characters of b from position c; d: name */         \
  X(kSLeft)     /* a = the first c characters of b; d: name */               \
  X(kSRight)    /* a = the last c characters of b; d: name */                \
  X(kSFind)     /* a = where c first is in b, from 1; 0: nowhere */          \
  X(kSOrd)      /* a = code of the one character of the CHAINE b; d: name */ \
  X(kS2I)       /* a = the ENTIER the CHAINE b writes; d: name */            \
  X(kS2R)       /* a = the REEL the CHAINE b writes; d: name */              \
  X(kIMin)      /* a = the smaller of b and c */                             \
  X(kIMax)      /* a = the larger */                                         \
  X(kRMin)      /* the same on REEL */                                       \
  X(kRMax)                                                                   \
  X(kRand)      /* a = a REEL drawn in [0, 1) */                             \
  X(kRandBelow) /* a = an ENTIER drawn in 0..b-1; d: name */                 \
  X(kRandIn)    /* a = an ENTIER drawn in b..c; d: name */                   \
  X(kSIdx)      /* a = character c of b; d: name */                          \
  X(kSSet)      /* character c of b = a; d: name */                         \
  X(kIAbs) X(kRAbs) X(kSqrt) X(kEnt) X(kRound) X(kChr)                       \
  X(kCeil)      /* a = the ENTIER at or above the REEL b */                  \
  X(kR2W)       /* a = the REEL b as an ENTIER, which it must be */          \
  X(kChkStep)   /* the PAS in a is not 0 */                                  \
  X(kForBound)  /* a = the REEL b floored (PAS c > 0) or ceiled (c < 0) */   \
  X(kIPow) X(kRPow) /* a = b ^ c */                                          \
  X(kV2S)       /* a = CHAINE of b as ECRIRE writes it, b of type d */       \
  X(kRedim)     /* the array a gets the cells 0..b, none with a value */     \
  X(kALdI)      /* a = b[c], which must be set; d: name */                   \
  X(kALdR)                                                                   \
  X(kALdIK)     /* a = b[c + e], e known when compiling; d: name */          \
  X(kALdRK)                                                                  \
  X(kALdS)      /* a = address of the CHAINE b[c], which must be set */      \
  X(kALd2I)     /* a = b[c, e]; d: name */                                   \
  X(kALd2R)                                                                  \
  X(kALd2S)                                                                  \
  X(kASt)       /* b[c] = a; d: name */                                      \
  X(kAStK)      /* b[c + e] = a, e known when compiling; d: name */          \
  X(kASt2)      /* b[c, e] = a */                                            \
  X(kAStS)      /* text of b[c] = text of a */                               \
  X(kASt2S)                                                                  \
  X(kARef)      /* a = address of b[c] (slot or CHAINE); d: name */          \
  X(kARef2)     /* a = address of b[c, e] */                                 \
  X(kACopy)     /* cells of a = cells of b */                                \
  X(kAClone)    /* array a becomes a copy of array b, bounds included */     \
  X(kABounds)   /* array a has the bounds of Program::boundsChecks[d] */     \
  X(kCall)      /* module d, arguments from a, result to c, W; b: frame size */ \
  X(kCallP)     /* the same from the plain copy: to the module's plain entry */ \
  X(kRet)       /* return a; b: the frame has slots to release */            \
  X(kRetS)      /* return the CHAINE a */                                    \
  X(kRetV)      /* return (procedure) */                                     \
  X(kRead)      /* LIRE into the address in a; d: read site */               \
  X(kWrite)     /* ECRIRE a, of type d, to the line being written */         \
  X(kWriteLn)   /* the line is complete */                                   \
  X(kWritePart) /* the values so far are shown, the line stays open */      \
  X(kError)     /* stop with error d (known when compiling) */               \
  /* tracing */                                                              \
  X(kTSet)      /* name d received a */                                      \
  X(kTSetEl)    /* cell c (, e) of array b, named d, received a */           \
  X(kTCells)    /* every cell of array a, named d (a copy, a REDIM) */       \
  X(kTLoop)     /* loop d starts a run */                                    \
  X(kTIter)     /* loop d starts an iteration */                             \
  X(kTLoopEnd)  /* loop d ends */                                            \
  X(kTEnter)    /* module d entered (its parameters are in the frame) */     \
  X(kTLeave)    /* module d ends */                                          \
  X(kTResult)   /* function d returns a */                                  \
  X(kTCond)     /* a condition was evaluated: d is a ConditionText */     \
  /* the plain copy's trace of loop d ending: back to the traced code when */ \
  /* the plain run of loop d is this one's */                                \
  X(kPLoopEnd)                                                               \
  /* an assignment and its kTSet in one: the same, then name d received a */ \
  X(kMovT) X(kAddT) X(kSubT) X(kMulT) X(kAddKT) X(kMulKT)

// A divisor known when compiling, not 0: the remainder by a multiplication
// instead of a division. For |d| >= 2, with 2^(l-1) < |d| <= 2^l and
// m = ceil(2^(63 + l) / |d|), the quotient of every dividend below 2^63 in
// magnitude is the high half of its product by m shifted by l - 1; |d| = 1
// divides (every remainder is 0). MOD goes toward zero: the remainder has
// the dividend's sign.
struct ConstantDivisor {
  uint64_t magnitude = 1;
  uint64_t magic = 0;
  uint64_t multiplyBelow = 0;  // dividends in magnitude below this take the multiplication
  int highShift = 0;
};
inline ConstantDivisor MakeConstantDivisor(int64_t d) {
  ConstantDivisor k;
  k.magnitude = d < 0 ? 0 - static_cast<uint64_t>(d) : static_cast<uint64_t>(d);
  if (k.magnitude < 2) return k;
  int l = 0;
  while (l < 64 && (uint64_t{1} << l) < k.magnitude) ++l;
  const unsigned __int128 power = static_cast<unsigned __int128>(1) << (63 + l);
  k.magic = static_cast<uint64_t>(power / k.magnitude + (power % k.magnitude != 0 ? 1 : 0));
  k.highShift = l - 1;
  k.multiplyBelow = uint64_t{1} << 63;
  return k;
}
inline int64_t ConstantRemainder(const ConstantDivisor& k, int64_t n) {
  const uint64_t x = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  const uint64_t q =
      __builtin_expect(x < k.multiplyBelow, 1)
          ? static_cast<uint64_t>((static_cast<unsigned __int128>(x) * k.magic) >> 64) >> k.highShift
          : x / k.magnitude;
  const uint64_t r = x - q * k.magnitude;
  return n < 0 ? -static_cast<int64_t>(r) : static_cast<int64_t>(r);
}

enum Op : uint16_t {
#define INTERP_OP_ENUM(name) name,
  INTERP_OPS(INTERP_OP_ENUM)
#undef INTERP_OP_ENUM
      kOpCount
};

const char* OpName(uint16_t op);

struct Insn {
  uint16_t op = kHalt;
  uint16_t a = 0;
  uint16_t b = 0;
  uint16_t c = 0;
  int32_t d = 0;
  int32_t e = 0;
};

// Frames are addressed by 16-bit slots.
constexpr int kMaxSlots = 65535;

// A name as messages and the trace show it, with the type of its value (the
// cell type for an array).
struct NameInfo {
  std::string name;   // CP437
  VType type = VType::kInt;
  bool result = false;  // the result of a function: unset at its end is an error
  // A field of an array of records ("promo.note"): its cells are shown
  // with the record's indices after name[0 .. head) ("promo[3].note").
  uint8_t headDims = 0;
  uint32_t head = 0;
  // For the table of values (a simulation only): where the variable lives.
  // owner: its module (0 the algorithm, whose variables are the globals);
  // slot: in that module's frame; reference: a VAR / S / E/S parameter,
  // whose slot holds the caller's variable.
  int owner = 0;
  int slot = -1;
  bool reference = false;
  bool array = false;
};

// A cell as the trace, the data file and the messages name it: "t[3]",
// "m[1, 2]", "promo[3].note", "promo[3].notes[2]".
std::string CellName(const NameInfo& n, int indices, const int64_t index[2]);

// One target of LIRE: where it goes in the data file ("t[3] = 7"), with the
// registers that hold its indices when it is an array cell.
struct ReadSite {
  int name = 0;       // NameInfo index
  int indices = 0;    // 0, 1 or 2
  uint16_t index[2] = {0, 0};
};

enum class LoopKind : uint8_t { kFor, kWhile, kRepeat };

// What a condition line of the trace says, for kTCond.
enum ConditionText : int32_t {
  kIfTrue,
  kIfFalse,
  kElseIfTrue,
  kElseIfFalse,
  kWhileTrue,
  kWhileFalse,
  kUntilTrue,
  kUntilFalse,
};

// An array of bounds known only at run time (an open parameter) given to a
// parameter of constant bounds: what the run compares, and what it names.
struct BoundsCheck {
  int dims = 1;
  int64_t low[2] = {0, 0};
  int64_t high[2] = {0, 0};
  int name = 0;       // NameInfo index of the array given
  int module = 0;     // the module called (its index in Program::modules)
  int param = 0;      // the parameter's number, from 1
};

struct LoopInfo {
  int line = 0;       // the loop's first line: numbers its trace lines
  LoopKind kind = LoopKind::kFor;
  // A traced program: the loop's code, from its first instruction of a turn
  // to its kTLoopEnd, where the plain copy gives the run back.
  uint32_t body = 0;
  uint32_t end = 0;
  // Whether its silent turns may run the plain copy (see BuildPlainCopy):
  // nothing in its code but changes of the variables names.
  bool plain = false;
  std::vector<int> names;
};

// A local TABLEAU created when the frame is entered.
struct ArrayDecl {
  uint16_t slot = 0;
  VType cell = VType::kInt;
  int dims = 1;
  int64_t low[2] = {0, 0};
  int64_t high[2] = {0, 0};
};

enum class ParamKind : uint8_t { kValue, kReference };

struct ParamInfo {
  int name = 0;       // NameInfo index
  ParamKind kind = ParamKind::kValue;
  bool array = false;
  bool hidden = false;  // the record a function gives: not shown on entry
};

struct ModuleCode {
  std::string name;   // CP437
  int line = 0;       // header line (the algorithm's ALGORITHME line for module 0)
  bool isFunction = false;
  VType result = VType::kInt;
  uint32_t entry = 0;
  uint32_t plainEntry = 0;  // in Program::plain
  int slots = 0;      // frame size
  int initialized = 0;  // slots paramCount..initialized-1 take their start value from init on entry
  int paramCount = 0;
  std::vector<ParamInfo> params;
  std::vector<Slot> init;              // the start values (temporaries need none)
  std::vector<uint16_t> ownStrings;    // slots given a fresh, unset CHAINE
  std::vector<ArrayDecl> ownArrays;
  std::vector<uint16_t> copyStrings;   // CHAINE parameters by value: copied on entry
  std::vector<uint16_t> copyArrays;    // TABLEAU parameters by value
  bool owns = false;                   // some slot is created on entry and released on return
  // A simulation only: the NameInfo of each variable and parameter, by slot
  // (-1: a temporary, a constant), so that the table of values can name the
  // variable an address given by reference belongs to.
  std::vector<int> slotNames;
  int resultName = -1;                 // a function, in a simulation: the NameInfo of its result
};

struct Program {
  std::vector<Insn> code;
  std::vector<int32_t> lines;          // source line of each instruction
  std::vector<ModuleCode> modules;     // 0: the algorithm's body
  std::vector<NameInfo> names;
  std::vector<ReadSite> reads;
  std::vector<LoopInfo> loops;
  std::vector<BoundsCheck> boundsChecks;
  std::vector<ConstantDivisor> divisors;  // kIModK
  std::vector<std::string> errors;     // kError messages (UTF-8)
  std::deque<Str> strings;             // CHAINE constants; slots point into it
  int endLine = 0;                     // the algorithm's FIN
  // A traced program: the same without its trace instructions, the T forms
  // made plain, for the turns whose trace shows nothing (past the trace's
  // cap, and the silent turns of a loop). toPlain[k]: where instruction k,
  // or the first kept one after it, is in the copy (k up to code.size()).
  std::vector<Insn> plain;
  std::vector<int32_t> plainLines;
  std::vector<uint32_t> toPlain;
};

// Makes p's plain copy and says which loops may run their silent turns in
// it: those whose code calls nothing, returns, reads nothing, and traces no
// cell, only changes of variables (whose values the table of values then
// takes from their slots when the loop ends).
void BuildPlainCopy(Program& p);

// One instruction per line, for tests and for looking at what was compiled.
std::string Disassemble(const Program& p);

}  // namespace interp
