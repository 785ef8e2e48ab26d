// What stops a run, and the French message that tells the student why and
// where.
#pragma once

#include <cstdint>
#include <string>

#include "course/interpreter/bytecode.h"

namespace interp {

enum class Fault : uint8_t {
  kNone,
  kDivisionByZero,
  kOverflow,        // ENTIER result out of range
  kRealRange,       // REEL result infinite
  kUnset,           // variable read before it has a value: name
  kUnsetCell,       // array cell likewise: name, indices
  kIndex,           // array index out of bounds: name, dim, value, low, high
  kStringIndex,     // CHAINE index: name, value, high (the length)
  kNegativeRoot,    // RACINE of real
  kConversion,      // ENT / ARRONDI of real out of the ENTIER range: builtin in integer (0 ENT, 1 ARRONDI)
  kCharCode,        // CHR of integer
  kRecursion,       // too many nested calls
  kSteps,           // step limit
  kLongString,      // CHAINE longer than kMaxStringLength
  kMemory,          // arrays and strings past the live-cell budget (integer 0), or no memory left (1)
  kNoResult,        // function ended without a result: name
  kEndOfInput,      // LIRE with no line left: name
  kInterrupted,     // Ctrl-C (or another stop signal: integer holds it)
  kStatic,          // message known when compiling: integer indexes Program::errors
  kNegativeExponent,  // ENTIER ^ a negative ENTIER: integer holds the exponent
  kRedimSize,         // REDIM t(n) with n < 0: name, integer holds n
  kRedimReferenced,   // REDIM t while a parameter or argument is bound to a cell of t: name
  // An array of run-time bounds given to a parameter of other constant ones:
  // name (the array), dim, low..high (its bounds there), index[0]..index[1]
  // (the parameter's), integer the module, indices the parameter's number.
  kArrayBounds,
  kTextArgument,      // SOUSCHAINE, GAUCHE, DROITE: name (as written), dim 0 position / 1 length, integer
  kOrdLength,         // ORD of a CHAINE that is not one character: name, text
  kNotANumber,        // ENTIER(s) (integer 0) or REEL(s) (1) of a text that is no number: name, text
  kRandomRange,       // HASARD(n) with n < 1 (dim 1, low = n), ALEATOIRE(a, b) with a > b (dim 2, low, high)
  kNotWhole,          // a REEL where a whole number is wanted (an index, a POUR, DIV) is not: real
  kZeroStep,          // a POUR whose PAS, computed at run time, is 0
};

struct FaultInfo {
  Fault kind = Fault::kNone;
  int line = 0;
  int name = -1;
  int dim = 0;
  int indices = 0;
  int64_t index[2] = {0, 0};
  int64_t low = 0;
  int64_t high = 0;
  int64_t integer = 0;
  double real = 0;
  std::u32string text;  // the text at fault, when there is one
};

constexpr int64_t kStepLimit = 100'000'000;
constexpr int kMaxCallDepth = 100'000;
// "Resultats.Vtn" keeps this many written lines; an endless ECRIRE loop
// would otherwise fill the disk before the step limit stops it.
constexpr int64_t kResultLineCap = 100'000;
// And this many bytes, as the terminal does: a long string written again and
// again would fill the disk and the screen with gigabytes before that.
constexpr int64_t kOutputByteCap = int64_t{32} << 20;

// A number with its thousands apart, as French writes it: "200 000".
std::string Thousands(int64_t v);

// The reason alone: "division par zéro".
std::string FaultReason(const Program& p, const FaultInfo& f);
// The full message, UTF-8: "Erreur d'exécution à la ligne 12 : division par
// zéro." or "Exécution interrompue (Ctrl-C) à la ligne 12".
std::string FaultMessage(const Program& p, const FaultInfo& f);

}  // namespace interp
