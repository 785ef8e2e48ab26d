// The safe replacement: temporary files in the file's own directory, fsync,
// rename.
#include "course/indenter/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace indenter {

namespace {

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of bytes to fd; false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Creates a hidden temporary file beside path holding bytes, with the mode
// given, flushed to the disk. Empty on failure (errno set). The name is short
// whatever the file's, so that a long name can still be arranged.
std::string WriteTemporary(const std::string& path, std::string_view bytes, mode_t mode) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string name = dir + ".indent-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {};
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
  ok = ok && ::fsync(fd) == 0;
  int saved = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    ::unlink(name.c_str());
    errno = saved;
    return {};
  }
  return name;
}

ReplaceResult Failed(const char* step) {
  ReplaceResult r;
  r.error = errno;
  r.step = step;
  return r;
}

}  // namespace

std::string BackupPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  const size_t base = slash == std::string::npos ? 0 : slash + 1;
  const size_t point = path.rfind('.');
  // A point that begins the name (".essai") is not an extension.
  const size_t stemEnd = point != std::string::npos && point > base ? point : path.size();
  std::string backup = path.substr(0, stemEnd) + ".BAK";
  // ESSAI.BAK keeps its former text as ESSAI.BAK.BAK, not over itself.
  if (SameIgnoringCase(std::string_view(backup).substr(base), std::string_view(path).substr(base)))
    backup = path + ".BAK";
  struct stat st;
  if (::lstat(backup.c_str(), &st) == 0) return backup;
  DIR* d = ::opendir(DirectoryOf(path).c_str());
  if (!d) return backup;
  const std::string_view wanted = std::string_view(backup).substr(base);
  std::string best;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view entry = e->d_name;
    if (SameIgnoringCase(entry, wanted) && (best.empty() || std::string(entry) < best))
      best = entry;
  }
  ::closedir(d);
  return best.empty() ? backup : backup.substr(0, base) + best;
}

namespace {

// Rewrites the file itself, so that every name it has keeps seeing it; the
// former text is put back if the new one cannot be written whole.
bool RewriteInPlace(const std::string& path, std::string_view oldText, std::string_view newText) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
  if (fd < 0) return false;
  bool ok = ::ftruncate(fd, 0) == 0 && WriteAll(fd, newText) && ::fsync(fd) == 0;
  const int saved = errno;
  if (!ok && ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, oldText))
    ::fsync(fd);
  ::close(fd);
  errno = saved;
  return ok;
}

// The file a name stands for: a symbolic link is followed to its target,
// which is arranged in its own folder while the link stays a link.
std::string TargetOf(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& named, std::string_view oldText,
                          std::string_view newText) {
  const std::string path = TargetOf(named);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Failed("lire le fichier");
  // Renaming would get round a write-protected file; it is refused instead.
  if (::access(path.c_str(), W_OK) != 0) return Failed("modifier le fichier");
  const mode_t mode = st.st_mode & 07777;
  const std::string backup = BackupPath(path);

  if (st.st_nlink > 1) {
    // A file with several names keeps its inode: the backup first, then
    // the file rewritten where it is.
    const std::string former = WriteTemporary(backup, oldText, mode);
    if (former.empty() || ::rename(former.c_str(), backup.c_str()) != 0) {
      const ReplaceResult r = Failed("écrire la copie de sauvegarde");
      if (!former.empty()) ::unlink(former.c_str());
      return r;
    }
    if (!RewriteInPlace(path, oldText, newText)) return Failed("écrire le nouveau texte");
    ReplaceResult r;
    r.ok = true;
    return r;
  }

  const std::string fresh = WriteTemporary(path, newText, mode);
  if (fresh.empty()) return Failed("écrire le nouveau texte");
  const std::string former = WriteTemporary(backup, oldText, mode);
  if (former.empty()) {
    const ReplaceResult r = Failed("écrire la copie de sauvegarde");
    ::unlink(fresh.c_str());
    return r;
  }
  if (::rename(former.c_str(), backup.c_str()) != 0) {
    const ReplaceResult r = Failed("écrire la copie de sauvegarde");
    ::unlink(former.c_str());
    ::unlink(fresh.c_str());
    return r;
  }
  if (::rename(fresh.c_str(), path.c_str()) != 0) {
    const ReplaceResult r = Failed("remplacer le fichier");
    ::unlink(fresh.c_str());
    return r;
  }
  // The renames themselves reach the disk with the directory.
  const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  ReplaceResult r;
  r.ok = true;
  return r;
}

}  // namespace indenter
