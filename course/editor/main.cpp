// Redac1-2.Exe [FILE]: opens the algorithm file in the student's editor,
// starting a new file from a small template.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/cp437.h"
#include "console/plain_text.h"
#include "course/editor/editor_choice.h"
#include "course/editor/file_name.h"
#include "course/editor/launch.h"

namespace {

// Returns 1, the exit code of a failed run, so that main can report and leave in a single return
// statement.
int Fail(const std::string& message) {
  console::ClearPlainTerminal(STDERR_FILENO);
  console::WritePlainMessage(stderr, message);
  console::WaitForEnterAtTerminal(stderr, "continuer");
  return 1;
}

// The fragment has no capital or full stop because callers set it inside a sentence. It serves
// both file errors and a failed editor start, and a code without its own wording still shows its
// number.
std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "accès refusé";
    case ENOENT: return "introuvable";
    case ENOTDIR: return "un dossier du chemin n'existe pas";
    case EROFS: return "disque protégé en écriture";
    case ENOSPC:
    case EDQUOT: return "disque plein";
    case ENAMETOOLONG: return "nom trop long";
    case ENOEXEC: return "ce n'est pas un programme";
    case ENOMEM:
    case E2BIG: return "mémoire insuffisante";
    default: return "erreur système " + std::to_string(error);
  }
}

// The name as the terminal shows it (a name from the shell is in CP437).
std::string Shown(const std::string& name) {
  // Converting to CP437 first brings both forms of a name, UTF-8 or CP437, to one encoding before
  // the single conversion back to UTF-8.
  return "« " + console::Cp437ToUtf8(console::FileLineToCp437(name)) + " »";
}

// vi without a word of help leaves a beginner stuck in it: how to write,
// save and leave, before it opens. Only a student at a terminal reads it.
void ExplainVi() {
  // With redirected input there is neither text nor a wait for Enter, and the launch goes straight
  // on.
  if (!::isatty(STDIN_FILENO)) return;
  console::ClearPlainTerminal(STDERR_FILENO);
  const char* const lines[] = {
      "Aucun éditeur simple (nano) n'est installé : l'algorithme s'ouvre dans vi.",
      "",
      "Dans vi :",
      "  i             commencer à écrire (« INSERT » ou « INSERTION » en bas) ;",
      "  Esc           arrêter d'écrire, avant toute commande ;",
      "  :wq  Entrée   enregistrer et quitter ;",
      "  :q!  Entrée   quitter sans enregistrer.",
      "",
      "Pour un éditeur plus simple, installez nano (sudo apt install nano)",
      "ou indiquez le vôtre dans la variable VISUAL.",
      "",
  };
  for (const char* line : lines) std::fprintf(stderr, "%s\n", line);
  console::WaitForEnterAtTerminal(stderr, "ouvrir vi");
}

// A PATH that is set but empty is returned as it is, and FindOnPath then searches the current
// directory; the fallback is for an unset PATH.
std::string SearchPath() {
  if (const char* path = std::getenv("PATH")) return path;
  char buf[1024];
  const size_t n = ::confstr(_CS_PATH, buf, sizeof buf);
  // confstr returns the size it needs, final null included: 0 means no value, and more than 1024
  // means buf holds a cut list, so both take the fixed directories.
  return n > 0 && n <= sizeof buf ? std::string(buf) : std::string("/bin:/usr/bin");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) return Fail("Usage : Redac1-2.Exe [FICHIER]");
  std::string given = argc == 2 ? argv[1] : "";
  if (given.empty()) {
    console::ClearPlainTerminal(STDOUT_FILENO);
    given = editor::AskFileName(stdin, stdout);
    if (given.empty()) {
      std::fprintf(stderr, "Aucun nom de fichier : rien à éditer.\n");
      return 1;
    }
    // Only a typed name is completed, "TRI" becoming "TRI.ALG"; a name from the command line is
    // taken as given.
    given = editor::WithDefaultExtension(given);
  }
  // A typed line can hold a null byte, at which c_str() would end the path early and name another
  // file.
  if (given.find('\0') != std::string::npos) return Fail("Nom de fichier invalide.");

  // Chosen before the disk is touched, so that finding no editor leaves no new template behind.
  const editor::EditorChoice choice =
      editor::ChooseEditor(std::getenv("VISUAL"), std::getenv("EDITOR"), SearchPath());
  const std::vector<std::string>& words = choice.words;
  if (words.empty())
    return Fail(
        "Aucun éditeur trouvé : indiquez le vôtre dans la variable VISUAL ou EDITOR, "
        "ou installez nano.");

  const std::string path = editor::DiskPath(given);
  bool created = false;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return Fail(Shown(given) + " n'est pas un fichier.");
  } else if (errno == ENOENT) {
    if (!editor::CreateFromTemplate(path))
      return Fail("Impossible de créer le fichier " + Shown(given) + " : " + Reason(errno) + ".");
    // Remembered so that a failed start removes only a file made by this run, never one that was
    // already there.
    created = true;
  } else {
    return Fail("Impossible d'ouvrir le fichier " + Shown(given) + " : " + Reason(errno) + ".");
  }

  if (choice.lastResort) ExplainVi();
  const editor::LaunchResult run = editor::RunEditor(words, editor::EditorArgument(path));
  if (!run.started) {
    // Nobody has touched the template yet: a failed start leaves no new file.
    if (created) ::unlink(path.c_str());
    return Fail("L'éditeur « " + words[0] + " » " + "n'a pas pu être lancé : " + Reason(run.error) +
                ".");
  }
  if (WIFEXITED(run.status)) return WEXITSTATUS(run.status);
  // An editor ended by a signal gives 128 plus its number, as shells do: signal 15 gives 143.
  return 128 + (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
}
