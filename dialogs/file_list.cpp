#include "dialogs/file_list.h"

#include <vector>

#include "console/directory.h"
#include "console/textfile.h"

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
  std::string name = path.substr(slash + 1);
  if (name.empty()) name = kDefaultMask;

  const std::vector<std::string> names = console::ListFiles(directory, name);
  notFound = names.empty();

  console::TextWriter out;
  if (!console::CreateText(out, kListFile)) return false;
  for (const std::string& n : names) console::WriteTextLine(out, n);
  return console::CloseWriter(out);
}

}  // namespace dialogs
