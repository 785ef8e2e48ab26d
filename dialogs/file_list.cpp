/*
 * Turns a typed file mask into a text file of matching names and loads that file into window 5.
 * MaskCommand drives the steps: AskMask fills the shared FileMask, BuildFileList splits it into
 * directory and name pattern and writes the names. The work state changes only once a list with at
 * least one name has been written.
 */
#include "dialogs/file_list.h"

#include <vector>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/directory.h"
#include "console/textfile.h"
#include "screen/bands.h"
#include "screen/field.h"
#include "state/work_state.h"
#include "windows/loading.h"

namespace dialogs {

std::string FileMask;

namespace {

constexpr std::string_view kListFile = "Fichiers.Vtn";
constexpr std::string_view kDefaultMask = "*.alg";

}  // namespace

bool BuildFileList(std::string_view mask, bool& notFound, std::string& directory) {
  notFound = false;
  std::string path(mask);
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  // "TRI" becomes "TRI/", which leaves the name part below empty, so kDefaultMask applies.
  if (path.find('.') == std::string::npos && (path.empty() || path.back() != '/'))
    path.push_back('/');
  path = console::ExpandPath(path);

  // "/ALGO/TRI*.alg" gives slash 5, directory "/ALGO/" and name "TRI*.alg". With no slash, npos +
  // 1 wraps to 0 and the whole path is the name.
  const size_t slash = path.rfind('/');
  directory = path.substr(0, slash + 1);
  // The directory as the file system spells it, whatever case it was typed in.
  if (directory.size() > 1)
    directory = console::FileLineToCp437(console::ResolveName(directory.substr(0, slash))) + "/";
  std::string name = path.substr(slash + 1);
  if (name.empty()) name = kDefaultMask;

  const std::vector<std::string> names = console::ListFiles(directory, name);
  notFound = names.empty();

  console::TextWriter out;
  if (!console::CreateText(out, kListFile)) return false;
  for (const std::string& n : names) console::WriteTextLine(out, n);
  // A failure reported on closing counts as an unwritten list too.
  return console::CloseWriter(out);
}

void AskMask(bool& cancelled) {
  cancelled = true;
  screen::ShowHints(screen::HintContext::Mask);
  screen::DrawFieldHeader("[           F  I  C  H  I  E  R  S           ]");
  screen::DrawFieldBox("║M a s q u e    : ?                          ║");

  FileMask.clear();
  screen::FieldRules rules;
  rules.star = true;
  cancelled = screen::EditField(FileMask, 0, rules) != screen::FieldEnd::Enter;
}

void MaskCommand(bool fromMenu) {
  bool cancelled = true;
  AskMask(cancelled);
  if (!cancelled) {
    bool notFound = false;
    std::string directory;
    // Tested before notFound, which may already be set when writing fails.
    if (!BuildFileList(FileMask, notFound, directory)) {
      // The list could not be written: window 5 could not show it.
      screen::ShowError(screen::ErrorNumber::AccessDenied);
    } else if (notFound) {
      screen::ShowError(screen::ErrorNumber::NoMatch);
    } else {
      state::FileListDir = directory;
      state::CurrentFile.clear();
      windows::LoadWindowFile(5, console::ToCp437("Fichiers.Vtn"), console::ToCp437("Fichiers"),
                              false);
    }
  }
  if (fromMenu) screen::ShowHints(screen::HintContext::Main);
}

}  // namespace dialogs
