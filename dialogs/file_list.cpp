#include "dialogs/file_list.h"

#include <vector>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/directory.h"
#include "console/textfile.h"
#include "shell/bands.h"
#include "tools/name_field.h"
#include "tools/tool_state.h"
#include "windows/loading.h"

namespace dialogs {

std::string FileMask;
std::string FileListDir;

namespace {

constexpr std::string_view kListFile = "Fichiers.Vtn";
constexpr std::string_view kDefaultMask = "*.alg";

}  // namespace

bool BuildFileList(std::string_view mask, bool& notFound, std::string& directory) {
  notFound = false;
  std::string path(mask);
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  if (path.find('.') == std::string::npos && (path.empty() || path.back() != '/'))
    path.push_back('/');
  path = console::ExpandPath(path);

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
  return console::CloseWriter(out);
}

void AskMask(bool& cancelled) {
  cancelled = true;
  shell::ShowHints(7);
  tools::DrawFieldHeader("[           F  I  C  H  I  E  R  S           ]");
  tools::DrawFieldBox("║M a s q u e    : ?                          ║");

  FileMask.clear();
  tools::NameFieldRules rules;
  rules.star = true;
  cancelled = tools::EditNameField(FileMask, 0, rules) != tools::FieldEnd::Enter;
}

void MaskCommand(bool fromMenu) {
  bool cancelled = true;
  AskMask(cancelled);
  if (!cancelled) {
    bool notFound = false;
    std::string directory;
    if (!BuildFileList(FileMask, notFound, directory)) {
      // The list could not be written: window 5 could not show it.
      shell::ShowError(5);
    } else if (notFound) {
      shell::ShowError(9);
    } else {
      FileListDir = directory;
      tools::CurrentFile.clear();
      windows::LoadWindowFile(5, console::ToCp437("Fichiers.Vtn"), console::ToCp437("Fichiers"),
                              false);
    }
  }
  if (fromMenu) shell::ShowHints(1);
}

}  // namespace dialogs
