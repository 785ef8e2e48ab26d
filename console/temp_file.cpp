#include "console/temp_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>

namespace console {

std::string CreatePrivateFile(std::string_view stem) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = (dir && *dir ? std::string(dir) : std::string("/tmp")) + "/" +
                     std::string(stem) + "-XXXXXX";
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) return {};
  ::close(fd);
  return path;
}

}  // namespace console
