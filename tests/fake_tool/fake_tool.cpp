// A stand-in for the course programs in the tests. It records how it was
// started and leaves the work files a test asks for:
//   FAKE_TOOL_LOG    file to append the record to (program, arguments, the
//                    current directory, the disposition of SIGINT)
//   FAKE_TOOL_FILES  directory whose files are copied into the current one
//   FAKE_TOOL_WAIT   file whose coming it waits for before anything else, so
//                    that a test can see it has the terminal (ten seconds at
//                    most)
//   FAKE_TOOL_OUTPUT bytes written to the terminal as they are
//   FAKE_TOOL_OUTPUT_FILE  file whose bytes are written to the terminal after
//                    those, read at each run: one shell session can give
//                    every run its own
//   FAKE_TOOL_READ   asks for a line on the terminal and records it
//   FAKE_TOOL_EXIT   exit code; "crash" aborts instead
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

bool WriteAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* wait = std::getenv("FAKE_TOOL_WAIT")) {
    const timespec tick{0, 10 * 1000 * 1000};
    for (int i = 0; i < 1000 && !fs::exists(wait); ++i) nanosleep(&tick, nullptr);
  }
  if (const char* log = std::getenv("FAKE_TOOL_LOG")) {
    std::ofstream out(log, std::ios::app | std::ios::binary);
    out << "program=" << fs::path(argv[0]).filename().string() << "\n";
    out << "argc=" << argc - 1 << "\n";
    for (int i = 1; i < argc; ++i) out << "arg=" << argv[i] << "\n";
    out << "cwd=" << fs::current_path().string() << "\n";
    struct sigaction sa {};
    sigaction(SIGINT, nullptr, &sa);
    out << "sigint=" << (sa.sa_handler == SIG_IGN ? "ignored" : "default") << "\n";
    if (isatty(STDIN_FILENO)) {
      termios t {};
      tcgetattr(STDIN_FILENO, &t);
      out << "icanon=" << ((t.c_lflag & ICANON) != 0) << " echo=" << ((t.c_lflag & ECHO) != 0)
          << "\n";
    }
    if (std::getenv("FAKE_TOOL_READ")) {
      std::fputs("Tapez une ligne : ", stdout);
      std::fflush(stdout);
      char line[256] = "";
      if (!std::fgets(line, sizeof line, stdin)) line[0] = 0;
      line[std::strcspn(line, "\n")] = 0;
      out << "read=" << line << "\n";
    }
    out << "end\n";
  }
  if (const char* dir = std::getenv("FAKE_TOOL_FILES")) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
      fs::copy_file(e.path(), e.path().filename(), fs::copy_options::overwrite_existing, ec);
  }
  if (const char* text = std::getenv("FAKE_TOOL_OUTPUT")) {
    if (write(STDOUT_FILENO, text, std::strlen(text)) < 0) return 1;
  }
  if (const char* path = std::getenv("FAKE_TOOL_OUTPUT_FILE")) {
    std::ifstream in(path, std::ios::binary);
    if (!WriteAll(std::string(std::istreambuf_iterator<char>(in), {}))) return 1;
  }
  if (const char* code = std::getenv("FAKE_TOOL_EXIT")) {
    if (std::strcmp(code, "crash") == 0) {
      signal(SIGABRT, SIG_DFL);
      std::abort();
    }
    return std::atoi(code);
  }
  return 0;
}
