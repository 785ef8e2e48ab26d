// Mode P of M-T-P.Exe: compile, then write the algorithm in Python.
#include <new>
#include <string>

#include "console/cp437.h"
#include "console/plain_text.h"
#include "console/textfile.h"
#include "course/interpreter/python_translation.h"
#include "course/interpreter/session.h"
#include "course/interpreter/terminal_io.h"
#include "course/lang/front_end.h"
#include "course/lang/listing.h"

namespace interp {

namespace {

// A compilation with 12 diagnostics shows the first 10 on screen and then a line of dots; one with
// exactly 10 shows no dots.
constexpr size_t kDiagnosticsShown = 10;

// Gives the UTF-8 text of a path for messages, by way of code page 437. It is for display: the
// file calls take the path as it was given.
std::string Shown(const std::string& path) { return console::Cp437ToUtf8(console::FileLineToCp437(path)); }

// Only '/' separates directories here: "tp/tri.alg" gives "tri.alg", and a path without a slash
// comes back whole.
std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The listing again, with why there is no translation above the source,
// so that window 1 says it first.
void NoteInListing(lang::Compilation& c, const std::string& first, const std::string& second) {
  // Both notes go in by one insert, so they keep their order ahead of the compiler's own
  // diagnostics. Their line and column are 0 because they concern no place in the source.
  c.diagnostics.insert(c.diagnostics.begin(), {lang::Diagnostic{0, 0, first}, lang::Diagnostic{0, 0, second}});
  lang::WriteListing(c, kListingFile);
}

}  // namespace

// Compiles the algorithm, writes its listing, then translates and writes the Python file. Each way
// out goes through finish, so the session is ended before the exit status is returned.
int TranslateSession(const Arguments& args, const SessionConsole& con) {
  ScreenOutput screen = ScreenOf(con);
  LineInput input = KeyboardOf(con);
  auto say = [&](const std::string& utf8) { Say(screen, utf8); };
  auto finish = [&](int status) {
    EndSession(screen, input, con);
    return status;
  };

  lang::Compilation c;
  // Set before the compilation starts, so that an interruption during it can come back as
  // lang::Stopped, caught below.
  lang::g_stopFlag = &g_interrupt;
  try {
    c = lang::CompileFile(args.file, lang::Holding::kAll);
  } catch (const lang::Stopped&) {
    say("La compilation a été interrompue : pas de traduction en Python.");
    return finish(kExitRunError);
  } catch (const std::bad_alloc&) {
    say("La compilation a échoué : mémoire insuffisante. Pas de traduction en Python.");
    return finish(kExitCompileErrors);
  }
  const bool listed = lang::WriteListing(c, kListingFile);
  const size_t errors = lang::ErrorCount(c);
  if (errors > 0) {
    say("La compilation de " + Shown(args.file) + " a échoué : " + lang::ErrorCountText(errors) + ".");
    for (size_t i = 0; i < c.diagnostics.size() && i < kDiagnosticsShown; ++i)
      say("  " + lang::FormatDiagnostic(c.diagnostics[i]));
    if (c.diagnostics.size() > kDiagnosticsShown) say("  ...");
    say("Pas de traduction en Python : les messages sont dans la fenêtre Algorithme (Fcompil.Vtn).");
    return finish(kExitCompileErrors);
  }
  if (!listed) say("Attention : impossible d'écrire " + std::string(kListingFile) + ".");

  const std::string path = PythonPathFor(args.file);
  const std::string name = Shown(BaseName(path));
  std::string text;
  try {
    // The whole text is built in memory before the Python file is touched: running out of memory
    // here leaves an earlier translation as it was.
    text = TranslateToPython(c, Shown(BaseName(args.file)));
  } catch (const std::bad_alloc&) {
    say("Mémoire insuffisante pour la traduction : " + name + " n'est pas écrit.");
    return finish(kExitRunError);
  }
  switch (WritePythonFile(path, text)) {
    case PythonWrite::kWritten:
      say("L'algorithme est traduit en Python dans " + name + " : python3 " + name + " l'exécute.");
      return finish(kExitDone);
    // The file found under that name is kept, and the same two sentences go to the listing and to
    // the screen.
    case PythonWrite::kNotOurs: {
      const std::string message = name + " existe et n'est pas une traduction de M-T-P.Exe :";
      const std::string then = "il est gardé tel quel ; renommez-le pour avoir la traduction.";
      NoteInListing(c, message, then);
      say(message);
      say(then);
      return finish(kExitTranslationRefused);
    }
    case PythonWrite::kFailed:
      NoteInListing(c, "Impossible d'écrire " + name + " :", "pas de traduction en Python.");
      say("Impossible d'écrire " + name + " : pas de traduction en Python.");
      return finish(kExitTranslationRefused);
  }
  return finish(kExitRunError);
}

}  // namespace interp
