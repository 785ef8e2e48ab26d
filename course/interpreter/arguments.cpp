// Reading the command tail.
#include "course/interpreter/arguments.h"

#include <string_view>

namespace interp {

namespace {

// Changes ASCII letters whatever the locale; the bytes of accented UTF-8 letters pass through as
// they are.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

// Starts from the defaults, then overwrites field by field, so after a false return out may be
// partly filled and is not to be used. On success error is left untouched.
bool ParseArguments(int argc, const char* const* argv, Arguments& out, std::string& error) {
  out = Arguments{};
  int i = 1;
  // One "--" is dropped, so in "-- --" the second one is taken as the file name.
  if (i < argc && std::string_view(argv[i]) == "--") ++i;
  const int count = argc - i;
  // With an argc of 0 or 1 count is below 1, and the test stops before reading argv[i].
  if (count < 1 || std::string_view(argv[i]).empty()) {
    error = "il manque le nom du fichier de l'algorithme";
    return false;
  }
  if (count > 4) {
    error = "trop d'arguments (" + std::to_string(count) + ") : quatre au plus";
    return false;
  }
  out.file = argv[i];
  if (count >= 2) {
    // Folded to capitals, so "s" chooses the simulation just as "S" does.
    const std::string mode = Upper(argv[i + 1]);
    if (mode == "N") {
      out.simulate = false;
    } else if (mode == "S") {
      out.simulate = true;
    } else if (mode == "V") {
      out.verify = true;
    } else if (mode == "C") {
      // This mode returns from its own branch because its third and fourth arguments are file
      // names; further down they would be read as OUI or NON and a limit. With no fourth argument
      // report stays empty, which stands for the default name.
      out.classReport = true;
      if (count < 3 || std::string_view(argv[i + 2]).empty()) {
        error = "il manque le fichier des cas après C";
        return false;
      }
      out.cases = argv[i + 2];
      if (count >= 4) out.report = argv[i + 3];
      return true;
    } else if (mode == "P") {
      out.translate = true;
    } else {
      error = "le mode « " + std::string(argv[i + 1]) +
              " » est inconnu : N pour exécuter, S pour simuler, V pour vérifier, P pour traduire en Python, "
              "C pour une classe";
      return false;
    }
  }
  // Reached by N, S, V and P alike: the trace options are checked and stored even where the mode
  // does not trace.
  if (count >= 3) {
    const std::string all = Upper(argv[i + 2]);
    if (all == "OUI") {
      out.everyIteration = true;
    } else if (all == "NON") {
      out.everyIteration = false;
    } else {
      error = "« " + std::string(argv[i + 2]) + " » : OUI (tracer toutes les itérations) ou NON est attendu";
      return false;
    }
  }
  if (count >= 4) {
    const std::string_view limit = argv[i + 3];
    int64_t v = 0;
    // Seven characters are enough for kMaxLoopLimit and keep the sum far from overflowing. The
    // length counts leading zeros: "0000005" gives 5, while "00000005" is refused.
    bool ok = !limit.empty() && limit.size() <= 7;
    // A sign, a space or a point clears ok, so "+5" and "-1" are refused before any conversion.
    for (char c : limit) ok = ok && c >= '0' && c <= '9';
    if (ok)
      for (char c : limit) v = v * 10 + (c - '0');
    // Seven digits can still exceed the range: "1000001" is refused here, as is "0".
    if (!ok || v < 1 || v > kMaxLoopLimit) {
      error = "la limite « " + std::string(limit) + " » n'est pas un nombre d'itérations (1 à " +
              std::to_string(kMaxLoopLimit) + ")";
      return false;
    }
    out.loopLimit = v;
  }
  return true;
}

// The defaults quoted here (N, OUI, 3) are written by hand and have to follow those of Arguments
// if they change.
std::string UsageText() {
  return "Usage : M-T-P.Exe FICHIER [N|S|V|P [OUI|NON [LIMITE]]]\n"
         "  FICHIER   l'algorithme à compiler\n"
         "  N         compiler et exécuter (par défaut)\n"
         "  S         compiler et simuler : la trace va dans Simulation.Vtn\n"
         "  V         vérifier avec les cas de FICHIER.TST (verdict dans Verifier.Vtn)\n"
         "  P         compiler et traduire en Python : NOM.py à côté de NOM.ALG\n"
         "  OUI|NON   tracer toutes les itérations des boucles (OUI, par défaut)\n"
         "            ou seulement les LIMITE premières de chaque boucle (NON)\n"
         "  LIMITE    itérations tracées par boucle avec NON (3 par défaut)\n"
         "   ou : M-T-P.Exe DOSSIER C CAS.TST [RAPPORT]\n"
         "  vérifier chaque copie du DOSSIER (un .ALG, ou un dossier, par étudiant)\n"
         "  avec les cas ; le rapport va dans RAPPORT.txt et RAPPORT.csv\n"
         "  (par défaut Rapport-CAS.txt et Rapport-CAS.csv, dans le dossier courant)\n";
}

}  // namespace interp
