// Masks, directory listings and path expansion.
#include "console/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/cp437.h"
#include "console/textfile.h"

namespace console {

namespace {

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Greedy match that backs up only to the last "*": at most name × mask steps,
// whatever the mask.
bool Glob(std::string_view name, std::string_view mask) {
  size_t n = 0, m = 0;
  size_t starM = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starM = m++;
      starN = n;
    } else if (m < mask.size() && (mask[m] == '?' || FoldAscii(mask[m]) == FoldAscii(name[n]))) {
      ++n;
      ++m;
    } else if (starM != std::string_view::npos) {
      m = starM + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

bool IsRegular(int dirFd, const dirent* e) {
  if (e->d_type == DT_REG) return true;
  if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) return false;
  struct stat st;  // follows a link to what it names
  return ::fstatat(dirFd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

// A name with a control character can neither be typed at a prompt nor
// shown, and the list of names is a file of lines: a line end or a byte 26
// in one would break the list for every other name.
bool HoldsControl(std::string_view name) {
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

}  // namespace

bool MatchMask(std::string_view name, std::string_view mask) {
  if (Glob(name, mask)) return true;
  return mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos && Glob(name, mask.substr(0, mask.size() - 2));
}

std::vector<std::string> ListFiles(std::string_view dir, std::string_view mask) {
  std::vector<std::string> names;
  if (dir.find('\0') != std::string_view::npos) return names;
  const std::string path = dir.empty() ? std::string(".") : ResolveName(dir);
  DIR* d = ::opendir(path.c_str());
  if (!d) return names;
  const int fd = ::dirfd(d);
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.' || HoldsControl(e->d_name)) continue;
    std::string shown = FileLineToCp437(e->d_name);
    if (!MatchMask(shown, mask) || !IsRegular(fd, e)) continue;
    names.push_back(std::move(shown));
  }
  ::closedir(d);
  // std::string compares as unsigned bytes: the codes order of the list.
  std::sort(names.begin(), names.end());
  return names;
}

std::string CurrentDirectory() {
  std::string buf(4096, '\0');
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // A removed or unreachable current directory: the root is the only
    // absolute answer left.
    if (errno != ERANGE || buf.size() > (1u << 20)) return "/";
    buf.resize(buf.size() * 2);
  }
  buf.resize(std::char_traits<char>::length(buf.c_str()));
  std::string out = FileLineToCp437(buf);
  if (out.empty() || out.back() != '/') out.push_back('/');
  return out;
}

std::string ExpandPath(std::string_view path) {
  std::string text(path);
  std::replace(text.begin(), text.end(), '\\', '/');
  if (text.empty() || text.front() != '/') text = CurrentDirectory() + text;

  std::vector<std::string_view> parts;
  const std::string_view all = text;
  bool directory = all.back() == '/';
  size_t start = 0;
  while (start <= all.size()) {
    size_t slash = all.find('/', start);
    if (slash == std::string_view::npos) slash = all.size();
    const std::string_view part = all.substr(start, slash - start);
    const bool last = slash == all.size();
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      if (last) directory = true;
    } else if (part == ".") {
      if (last) directory = true;
    } else if (!part.empty()) {
      parts.push_back(part);
    }
    start = slash + 1;
  }

  std::string out;
  for (std::string_view p : parts) {
    out.push_back('/');
    out += p;
  }
  if (out.empty() || directory) out.push_back('/');
  return out;
}

std::string ExecutableDir() {
  std::string buf(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  buf.resize(static_cast<size_t>(n));
  const size_t slash = buf.rfind('/');
  return slash == std::string::npos ? std::string() : buf.substr(0, slash);
}

}  // namespace console
