// The French messages of the run-time errors.
#include "course/interpreter/run_errors.h"

#include <csignal>

#include "console/cp437.h"
#include "course/interpreter/value_format.h"
#include "course/lang/front_end.h"

namespace interp {

namespace {

// Names are held in CP437 for the work files; messages are UTF-8.
std::string NameOf(const Program& p, int name) {
  // A fault that carries no usable name index gives "?", so building a message cannot read outside
  // p.names.
  if (name < 0 || name >= static_cast<int>(p.names.size())) return "?";
  return console::Cp437ToUtf8(p.names[name].name);
}

// Takes the whole name entry rather than its text, because CellName builds the cell's name from
// that entry, the number of indices and their values. The result is converted to UTF-8 only once
// it is complete.
std::string Cell(const Program& p, const FaultInfo& f) {
  if (f.name < 0 || f.name >= static_cast<int>(p.names.size())) return "?";
  return console::Cp437ToUtf8(CellName(p.names[f.name], f.indices, f.index));
}

}  // namespace

// Groups digits in threes counted from the right: for 1234567 the size is 7, so spaces go in
// before i = 1 (6 digits left) and i = 4 (3 left), giving "1 234 567". Expects a value of zero or
// more, since a minus sign would be counted as a digit.
std::string Thousands(int64_t v) {
  std::string digits = FormatInteger(v);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // Without i > 0, a number whose length is a multiple of three, such as 100000, would start
    // with a space.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return out;
}

// Returns a fragment without a final full stop, which FaultMessage places after the line number.
// The fields of f change meaning with f.kind, so each case reads them its own way.
std::string FaultReason(const Program& p, const FaultInfo& f) {
  switch (f.kind) {
    case Fault::kNone:
      return "";
    case Fault::kDivisionByZero:
      return "division par zéro";
    case Fault::kOverflow:
      return "dépassement de capacité : le résultat sort des limites d'un ENTIER "
             "(-9223372036854775807 à 9223372036854775807)";
    case Fault::kRealRange:
      return "dépassement de capacité : le résultat sort des limites d'un REEL";
    case Fault::kUnset:
      return "la variable " + NameOf(p, f.name) + " est utilisée avant d'avoir reçu une valeur";
    case Fault::kUnsetCell:
      return "la case " + Cell(p, f) + " est utilisée avant d'avoir reçu une valeur";
    case Fault::kIndex: {
      // Bounds in reverse order mean the array has no cells yet. This has to be tested first, or
      // the message below would quote an impossible range such as 0..-1.
      if (f.high < f.low)
        return "le tableau " + NameOf(p, f.name) + " n'a pas encore de cases : REDIM " + NameOf(p, f.name) +
               "(n) les lui donne";
      std::string which = f.dim == 0 ? "l'indice " : "le deuxième indice ";
      return which + FormatInteger(f.integer) + " est hors des bornes du tableau " + NameOf(p, f.name) +
             " (" + FormatInteger(f.low) + ".." + FormatInteger(f.high) + ")";
    }
    case Fault::kStringIndex:
      // An empty string gets its own wording, as the general one would show the range 1..0.
      if (f.high == 0)
        return "l'indice " + FormatInteger(f.integer) + " est hors de la chaîne " + NameOf(p, f.name) +
               ", qui est vide";
      return "l'indice " + FormatInteger(f.integer) + " est hors de la chaîne " + NameOf(p, f.name) +
             " (1.." + FormatInteger(f.high) + ")";
    case Fault::kNegativeRoot:
      return "RACINE d'un nombre négatif (" + FormatReal(f.real) + ")";
    case Fault::kConversion:
      // Here f.integer is a selector, not a value: 0 names ENT, anything else ARRONDI.
      return std::string(f.integer == 0 ? "ENT" : "ARRONDI") + "(" + FormatReal(f.real) +
             ") sort des limites d'un ENTIER";
    case Fault::kCharCode:
      return "CHR(" + FormatInteger(f.integer) + ") : ce n'est pas un code de caractère (0 à 1114111)";
    case Fault::kRecursion:
      // The limit is printed from the constant, so the text follows a change to it. The closing
      // question mark also tells FaultMessage not to add a full stop.
      return "trop d'appels de modules imbriqués (plus de " + Thousands(kMaxCallDepth) +
             ") : une récursivité sans fin ?";
    case Fault::kSteps:
      return "plus de " + Thousands(kStepLimit) + " instructions exécutées : une boucle sans fin ?";
    case Fault::kLongString:
      return "chaîne trop longue (plus de " + Thousands(static_cast<int64_t>(kMaxStringLength)) +
             " caractères)";
    case Fault::kMemory:
      return f.integer == 0 ? "mémoire insuffisante pour les tableaux et les chaînes" : "mémoire insuffisante";
    case Fault::kNoResult:
      return "la fonction " + NameOf(p, f.name) + " se termine sans avoir donné de résultat";
    case Fault::kEndOfInput:
      return "plus aucune donnée à lire pour " + NameOf(p, f.name) + " (fin de l'entrée)";
    case Fault::kInterrupted:
      return "interruption";
    case Fault::kNegativeExponent:
      return "puissance d'exposant négatif (" + FormatInteger(f.integer) +
             ") entre ENTIER : le résultat n'est pas entier, écrivez le nombre en REEL (2.0 ^ -1)";
    case Fault::kRedimSize:
      return "REDIM " + NameOf(p, f.name) + "(" + FormatInteger(f.integer) +
             ") : la dernière case d'un tableau a un indice de 0 au moins";
    case Fault::kRedimReferenced:
      return "REDIM " + NameOf(p, f.name) + " impossible : une case de " + NameOf(p, f.name) +
             " est passée à un paramètre VAR, S ou E/S d'un appel en cours, qui ne la trouverait plus";
    // The fields are reused here: f.integer is the index of the called module, f.indices the
    // parameter number as printed, f.index[0] and f.index[1] the expected bounds, f.low and f.high
    // those of the array passed. Expected 1..10 with an array of 0..9 reads "1..10, et non 0..9".
    case Fault::kArrayBounds: {
      std::string callee = "?";
      if (f.integer >= 0 && f.integer < static_cast<int64_t>(p.modules.size()))
        callee = console::Cp437ToUtf8(p.modules[f.integer].name);
      const std::string which = f.dim == 0 ? "d'indices " : "de deuxièmes indices ";
      return "le paramètre " + std::to_string(f.indices) + " de " + callee + " attend un tableau " + which +
             FormatInteger(f.index[0]) + ".." + FormatInteger(f.index[1]) + ", et non " + FormatInteger(f.low) +
             ".." + FormatInteger(f.high) + " (tableau " + NameOf(p, f.name) + ")";
    }
    case Fault::kTextArgument:
      // f.dim tells which argument was refused: 0 for a position, anything else for a length.
      if (f.dim == 0)
        return NameOf(p, f.name) + " : la position " + FormatInteger(f.integer) +
               " est avant le début du texte (le premier caractère est en position 1)";
      return NameOf(p, f.name) + " : une longueur de " + FormatInteger(f.integer) + " caractères n'a pas de sens";
    case Fault::kOrdLength:
      // The count comes from f.text before conversion, because an accented letter takes more than
      // one byte in UTF-8.
      return NameOf(p, f.name) + " demande un seul caractère, « " + lang::ToUtf8(f.text) + " » en a " +
             FormatInteger(static_cast<int64_t>(f.text.size()));
    case Fault::kNotANumber:
      return NameOf(p, f.name) + "(« " + lang::ToUtf8(f.text) + " ») : ce texte n'est pas un nombre" +
             (f.integer == 0 ? " entier" : "");
    case Fault::kRandomRange:
      // With f.dim at 1 the call had a single argument, held in f.low; otherwise f.low and f.high
      // are the two bounds.
      if (f.dim == 1)
        return NameOf(p, f.name) + "(" + FormatInteger(f.low) + ") : le nombre de valeurs possibles est 1 au moins";
      return NameOf(p, f.name) + "(" + FormatInteger(f.low) + ", " + FormatInteger(f.high) +
             ") : la première borne dépasse la seconde";
    case Fault::kNotWhole:
      return "la valeur " + FormatReal(f.real) +
             " n'est pas un nombre entier, comme le demande un indice, un POUR, DIV ou MOD";
    case Fault::kZeroStep:
      return "le PAS du POUR vaut 0 : la boucle ne finirait pas";
    case Fault::kStatic:
      // The text is already complete in p.errors and f.integer is its index; an index outside the
      // list falls back to a plain "erreur".
      if (f.integer >= 0 && f.integer < static_cast<int64_t>(p.errors.size())) return p.errors[f.integer];
      return "erreur";
  }
  // Reached only if f.kind holds a value that no case handles, since every case returns.
  return "erreur";
}

std::string FaultMessage(const Program& p, const FaultInfo& f) {
  const std::string line = std::to_string(f.line);
  // An interruption is handled before FaultReason is called, because its sentence has a different
  // shape: the cause comes first and the line number last. f.integer holds the signal number.
  if (f.kind == Fault::kInterrupted) {
    if (f.integer == SIGINT) return "Exécution interrompue (Ctrl-C) à la ligne " + line + ".";
    if (f.integer == SIGQUIT) return "Exécution interrompue (Ctrl-\\) à la ligne " + line + ".";
    return "Exécution interrompue (signal " + std::to_string(f.integer) + ") à la ligne " + line + ".";
  }
  const std::string reason = FaultReason(p, f);
  // A reason ending in a question keeps its own mark, which avoids "?." at the end. The empty test
  // must come first, since kNone gives an empty string and back() on one is undefined.
  const bool question = !reason.empty() && reason.back() == '?';
  return "Erreur d'exécution à la ligne " + line + " : " + reason + (question ? "" : ".");
}

}  // namespace interp
