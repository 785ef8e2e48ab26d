// Indent.Exe FILE RETRAIT OUI|NON: arranges an algorithm file in place.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/textfile.h"
#include "course/indenter/arrange.h"
#include "course/indenter/replace_file.h"
#include "course/indenter/work_files.h"
#include "course/lang/front_end.h"
#include "course/lang/listing.h"

namespace {

constexpr int kMaxRetrait = 16;

bool SameWord(const char* a, const char* b) { return ::strcasecmp(a, b) == 0; }

bool ParseArguments(int argc, char** argv, indenter::Options& options) {
  if (argc != 4 || argv[1][0] == '\0') return false;
  const std::string retrait = argv[2];
  if (retrait.empty() || retrait.size() > 2 ||
      retrait.find_first_not_of("0123456789") != std::string::npos)
    return false;
  options.retrait = std::stoi(retrait);
  if (options.retrait > kMaxRetrait) return false;
  if (SameWord(argv[3], "OUI"))
    options.upper = true;
  else if (SameWord(argv[3], "NON"))
    options.upper = false;
  else
    return false;
  return true;
}

std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "accès refusé";
    case ENOENT: return "fichier ou dossier introuvable";
    case EROFS: return "disque protégé en écriture";
    case ENOSPC:
    case EDQUOT: return "disque plein";
    case EISDIR: return "c'est un dossier";
    case EIO: return "erreur d'entrée-sortie";
    case EFBIG: return "fichier plus grand que la limite permise";
    default: return "erreur système " + std::to_string(error);
  }
}

// The file's bytes as they are on disk, for the backup.
bool ReadWhole(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
    if (bytes.size() > lang::kMaxSourceBytes) {
      ::close(fd);
      errno = EFBIG;
      return false;
    }
  }
  ::close(fd);
  return true;
}

// Leaves the work files of a failure, shows the messages and waits.
int Fail(const std::vector<std::string>& messages, size_t errors = 1) {
  std::vector<std::string> cp437;
  for (const std::string& m : messages) cp437.push_back(console::ToCp437(m));
  indenter::WriteCp437Lines(cp437);
  indenter::WriteErrorCount(errors);
  indenter::ShowAndWait(messages);
  return 1;
}

std::string Shown(const std::string& path) { return "« " + path + " »"; }

// "Impossible de lire", but "Impossible d'écrire".
std::string Impossible(const std::string& step) {
  const bool vowel = !step.empty() && (std::strchr("aeiouyAEIOUYh", step[0]) != nullptr ||
                                       step.rfind("é", 0) == 0 || step.rfind("É", 0) == 0);
  return vowel ? "Impossible d'" + step : "Impossible de " + step;
}

// replacing: set once the file itself is about to be rewritten.
int ArrangeFile(const std::string& path, const indenter::Options& options, bool& replacing) {
  // Arrange lexes and decodes the lines again as it goes: the tokens and
  // the decoded texts are not all held.
  lang::Compilation c = lang::CompileFile(path, lang::Holding::kLean);
  size_t errors = lang::ErrorCount(c);
  // Never arrange what was not read and parsed, whatever the count says.
  if (errors == 0 && (!c.source.loaded || !c.parsed)) errors = 1;
  if (errors > 0) {
    indenter::WriteFaultListing(c);
    indenter::WriteErrorCount(errors);
    std::vector<std::string> lines;
    for (const lang::Diagnostic& d : c.diagnostics) lines.push_back(lang::FormatDiagnostic(d));
    lines.push_back(lang::ErrorCountText(errors) + " : le fichier " + Shown(path) +
                    " n'a pas été modifié.");
    indenter::ShowAndWait(lines);
    return 1;
  }

  // Arrange reads the lines and their levels, not the syntax tree.
  c.program = {};
  indenter::Arranged arranged = indenter::Arrange(c, options);
  std::string former;
  if (!ReadWhole(path, former))
    return Fail({"Impossible de relire le fichier " + Shown(path) + " : " + Reason(errno) + "."});
  // What followed the end mark is no part of the text, but it is not ours to drop.
  if (c.source.endMark) {
    const size_t mark = former.find('\x1a');
    if (mark != std::string::npos) arranged.fileBytes += former.substr(mark);
  }
  // What the course programs could no longer read is not written.
  if (arranged.fileBytes.size() > lang::kMaxSourceBytes)
    return Fail({"Le texte arrangé dépasserait " + std::to_string(lang::kMaxSourceBytes >> 20) +
                     " Mo, plus que les programmes du cours ne lisent :",
                 "le fichier " + Shown(path) + " n'a pas été modifié."});
  replacing = true;
  const indenter::ReplaceResult replaced = indenter::ReplaceFile(path, former, arranged.fileBytes);
  if (!replaced.ok)
    return Fail({Impossible(replaced.step) + " (" + Reason(replaced.error) + ") :",
                 "le fichier " + Shown(path) + " n'a pas été modifié."});
  if (!indenter::WriteListing(arranged.listing))
    return Fail({"Le fichier " + Shown(path) +
                 " est arrangé, mais « Fcompil.Vtn » n'a pas pu être écrit."});
  if (!indenter::WriteErrorCount(0)) {
    indenter::ShowAndWait({"Le fichier " + Shown(path) +
                           " est arrangé, mais « Erreur.Vtn » n'a pas pu être écrit."});
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails with EFBIG and is told like any
  // other, instead of the signal killing us with a temporary file left.
  ::signal(SIGXFSZ, SIG_IGN);
  indenter::Options options;
  if (!ParseArguments(argc, argv, options))
    return Fail({"Usage : Indent.Exe FICHIER RETRAIT OUI|NON",
                 "  RETRAIT : le nombre de blancs par niveau, de 0 à " +
                     std::to_string(kMaxRetrait) + " ;",
                 "  OUI : les mots-clés en majuscules, NON : en minuscules."});

  const std::string path = console::ResolveName(argv[1]);
  // A source near the size limit may need more memory than the process
  // has: a message and the work files of a failure, never an abort.
  bool replacing = false;
  try {
    return ArrangeFile(path, options, replacing);
  } catch (const std::bad_alloc&) {
    if (replacing) return Fail({"Mémoire insuffisante pendant l'écriture du fichier " + Shown(path) + "."});
    return Fail({"Mémoire insuffisante pour arranger le fichier " + Shown(path) + " :",
                 "il n'a pas été modifié."});
  }
}
