// The algorithm file's name, its place on disk and its template.
#include "course/editor/file_name.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/cp437.h"
#include "console/textfile.h"

namespace editor {

namespace {

// Longer answers are cut; no file name comes near it.
constexpr size_t kMaxAnswer = 4096;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The plain letter of a French accented letter, 0 for any other character.
char PlainLetter(char32_t c) {
  static const struct {
    const char32_t* accented;
    char plain;
  } kLetters[] = {
      {U"àâäáã", 'a'}, {U"ÀÂÄÁÃ", 'A'}, {U"éèêë", 'e'}, {U"ÉÈÊË", 'E'}, {U"îïíì", 'i'},
      {U"ÎÏÍÌ", 'I'},  {U"ôöóòõ", 'o'}, {U"ÔÖÓÒÕ", 'O'}, {U"ùûüú", 'u'}, {U"ÙÛÜÚ", 'U'},
      {U"ç", 'c'},     {U"Ç", 'C'},     {U"ÿ", 'y'},     {U"ñ", 'n'},     {U"Ñ", 'N'},
  };
  for (const auto& entry : kLetters)
    for (const char32_t* p = entry.accented; *p; ++p)
      if (*p == c) return entry.plain;
  return 0;
}

}  // namespace

std::string AskFileName(std::FILE* in, std::FILE* out) {
  std::fputs("Nom du fichier algorithme : ", out);
  std::fflush(out);
  std::string line;
  int c;
  while ((c = std::fgetc(in)) != EOF && c != '\n')
    if (line.size() < kMaxAnswer) line.push_back(static_cast<char>(c));
  if (c == EOF) std::fputc('\n', out);
  for (char& ch : line)
    if (ch == '\\') ch = '/';
  const size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

std::string WithDefaultExtension(std::string name) {
  const size_t slash = name.rfind('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  if (name.find('.', base) == std::string::npos) name += ".ALG";
  return name;
}

std::string DiskPath(std::string_view given) {
  // The shell holds names in CP437, a student types them in UTF-8; the
  // console layer matches the CP437 form, exact bytes first.
  return console::ResolveName(console::FileLineToCp437(given));
}

std::string AlgorithmName(std::string_view path) {
  const size_t slash = path.rfind('/');
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t point = base.find('.');
  if (point != std::string_view::npos) base = base.substr(0, point);
  const std::string cp437 = console::FileLineToCp437(base);
  std::string name;
  for (char ch : cp437) {
    const auto b = static_cast<unsigned char>(ch);
    char c = b < 0x80 ? ch : PlainLetter(console::kCp437ToUnicode[b]);
    if (!IsNameChar(c)) c = '_';
    // One "_" for a run of characters that cannot stand in a name.
    if (c == '_' && !name.empty() && name.back() == '_') continue;
    name.push_back(c);
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  if (name.empty() || !IsAsciiLetter(name[0])) name.insert(0, "Algo");
  return name;
}

std::string TemplateText(std::string_view algorithmName) {
  std::string text = "ALGORITHME " + std::string(algorithmName) + "\r\n";
  for (const char* line : {"{ Ce que fait l'algorithme }", "VAR", "   n : ENTIER", "DEBUT",
                           "   ECRIRE(\"Bonjour\")", "FIN"}) {
    text += line;
    text += "\r\n";
  }
  return text;
}

bool CreateFromTemplate(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return false;
  const std::string text = TemplateText(AlgorithmName(path));
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int saved = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(path.c_str());
      errno = saved;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(path.c_str());
    errno = saved;
    return false;
  }
  return true;
}

std::string EditorArgument(const std::string& path) {
  // Not only "-": vi and vim run "+cmd" as a command, nano and emacs read
  // "+line"; a path that starts with "/" or "." is neither.
  return path.empty() || path[0] == '/' ? path : "./" + path;
}

}  // namespace editor
