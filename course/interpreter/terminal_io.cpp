// Standard input and output of a run, and the interrupt flag.
#include "course/interpreter/terminal_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/plain_text.h"

namespace interp {

volatile std::sig_atomic_t g_interrupt = 0;
volatile std::sig_atomic_t g_interruptSignal = 0;

namespace {

constexpr size_t kReadChunk = 64 * 1024;
// Beyond this a piped output is sent in one write.
constexpr size_t kScreenBuffer = 64 * 1024;

void OnInterrupt(int sig) {
  g_interruptSignal = sig;
  g_interrupt = 1;
}

void WriteAll(ScreenOutput& out, const char* p, size_t n) {
  while (n > 0 && !out.failed) {
    const ssize_t w = ::write(out.fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      out.failed = true;
      return;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

}  // namespace

void InstallInterruptHandlers() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = OnInterrupt;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGQUIT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

InputStatus ReadInputLine(LineInput& in, std::string& line, size_t maxBytes) {
  line.clear();
  bool any = false;
  for (;;) {
    if (g_interrupt) return InputStatus::kInterrupted;
    if (in.pos < in.buf.size()) {
      any = true;
      const char* start = in.buf.data() + in.pos;
      const size_t left = in.buf.size() - in.pos;
      const void* nl = std::memchr(start, '\n', left);
      const size_t take = nl ? static_cast<size_t>(static_cast<const char*>(nl) - start) : left;
      if (line.size() < maxBytes) line.append(start, std::min(take, maxBytes - line.size()));
      in.pos += take;
      if (nl) {
        ++in.pos;
        break;
      }
      continue;
    }
    if (in.ended) {
      if (!any) return InputStatus::kEnd;
      break;
    }
    in.buf.resize(kReadChunk);
    in.pos = 0;
    const ssize_t n = ::read(in.fd, in.buf.data(), kReadChunk);
    if (n < 0) {
      in.buf.clear();
      if (errno == EINTR) continue;
      in.ended = true;
      continue;
    }
    in.buf.resize(static_cast<size_t>(n));
    if (n == 0) in.ended = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return InputStatus::kLine;
}

void ScreenWrite(ScreenOutput& out, std::string_view utf8) {
  if (out.failed) return;
  // What reaches a terminal is shown, never obeyed: a value or a name that
  // holds ESC or a C1 control cannot set a title or move the cursor.
  if (out.terminal) console::AppendShownOnTerminal(out.buf, utf8);
  else out.buf.append(utf8);
  if (out.terminal ? utf8.find('\n') != std::string_view::npos : out.buf.size() >= kScreenBuffer)
    ScreenFlush(out);
}

void ScreenFlush(ScreenOutput& out) {
  WriteAll(out, out.buf.data(), out.buf.size());
  out.buf.clear();
}

bool IsTerminal(int fd) { return ::isatty(fd) == 1; }

void ClearScreen(ScreenOutput& out) {
  ScreenFlush(out);
  if (out.failed) return;
  constexpr char kClear[] = "\x1b[H\x1b[2J";
  WriteAll(out, kClear, sizeof kClear - 1);
}

void WaitForEnter(LineInput& in) {
  std::string line;
  ReadInputLine(in, line, 0);
}

}  // namespace interp
