#include "console/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <iterator>
#include <string_view>
#include <vector>

#include "console/child.h"
#include "console/cp437.h"
#include "console/key_codes.h"
#include "console/keys.h"
#include "console/render.h"
#include "console/temp_file.h"

namespace console {

namespace {

// Given back on every way out: colours reset, cursor shown, normal screen,
// xterm's Alt setting as it was.
constexpr char kLeaveSequence[] = "\x1b[0m\x1b[?25h\x1b[?1049l\x1b[?1036r";
// Whatever a child program left the terminal in: CAN ends any escape
// sequence in progress and ST any string (DCS, OSC, APC...), whose bytes
// would swallow what comes next; then colours, the character set, insert
// mode, wrapping, mouse reporting and bracketed paste back to normal, the
// cursor shown and left where it is. No full reset, which would clear the
// scrollback.
constexpr char kResetSequence[] =
    "\x18\x1b\\\x1b[0m\x0f\x1b(B\x1b[4l\x1b[?7h"
    "\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1006l\x1b[?2004l\x1b[?25h";
// Taken on start and after a child: save xterm's Alt setting, Esc for Alt
// (so that Alt-e is not "å"), alternate screen.
constexpr char kEnterSequence[] = "\x1b[?1036s\x1b[?1036h\x1b[?1049h";

volatile sig_atomic_t gActive = 0;     // read by the handlers too
volatile sig_atomic_t gSuspended = 0;
int gIn = -1;
int gOut = -1;
bool gOwnFd = false;  // /dev/tty opened by us, closed at the end
termios gSaved{};
termios gRaw{};
// What a course program gets: the terminal as we found it, but without flow
// control, so that Ctrl-S (a beginner's reflex for saving) is an ordinary key
// and never freezes the screen until a Ctrl-Q nobody knows.
termios gHandover{};

// Read by the signal handlers: set only while the terminal is raw and on the
// alternate screen, so that a handler never "restores" a handed-over terminal.
volatile sig_atomic_t gRestoreNeeded = 0;
// Set once a course program has had the terminal: it wrote on the normal
// screen, which the way out then clears, instead of leaving the last run's
// output above the prompt. Read by the handlers too.
volatile sig_atomic_t gNormalScreenUsed = 0;
constexpr char kClearNormalScreen[] = "\x1b[H\x1b[2J";
int gWinchPipe[2] = {-1, -1};

// SIGINT too: in raw mode Ctrl-C is a key, so a SIGINT comes from outside,
// as a request to end like SIGTERM.
constexpr int kRestoreSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction gOldRestore[std::size(kRestoreSignals)];
struct sigaction gOldFatal[std::size(kFatalSignals)];
struct sigaction gOldWinch;
struct sigaction gOldStop;
struct sigaction gOldContinue;

Cell gShown[kScreenWidth * kScreenHeight];
bool gShownValid = false;  // false: the terminal's contents are unknown
bool gNeedClear = false;
RenderState gRender;
RenderStyle gStyle;
OutputStats gStats;

int gCols = kScreenWidth;
int gRows = kScreenHeight;
bool gTooSmall = false;
bool gTooSmallEsc = false;  // an Esc came while too small: O or o quits
void (*gTooSmallQuit)() = nullptr;

KeyDecoder gDecoder;
std::deque<uint8_t> gCodes;
int gEscDelay = 50;
int64_t gLastByteMs = 0;  // when the decoder last got a byte

// Async-signal-safe: write() and poll() only.
void WriteRaw(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        // A descriptor inherited in non-blocking mode: wait until it drains.
        pollfd p{fd, POLLOUT, 0};
        poll(&p, 1, -1);
        continue;
      }
      return;  // the terminal is gone: nothing more we can do
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void WriteOut(std::string_view bytes) {
  if (bytes.empty()) return;
  WriteRaw(gOut, bytes.data(), bytes.size());
  gStats.bytesWritten += bytes.size();
}

void SetTermios(const termios& t) {
  while (tcsetattr(gIn, TCSADRAIN, &t) < 0 && errno == EINTR) {
  }
}

// The course program or editor that runs meanwhile, for the handlers: its
// pid, and whether it leads a process group of its own (then the whole group
// is signalled, the programs it started included).
volatile sig_atomic_t gChildPid = 0;
volatile sig_atomic_t gChildOwnGroup = 0;

// Ends the running child before the shell itself ends: the signal passed on,
// two seconds to go, then SIGKILL. Otherwise it would live on after the
// shell, reading the keys typed to the login shell. The terminal is then
// taken back from it and set as it was found; a string or mode the child
// left open is closed. Only async-signal-safe calls.
void EndChildFromSignal(int sig) {
  const pid_t pid = gChildPid;
  if (pid <= 0) return;
  gChildPid = 0;
  const bool group = gChildOwnGroup;
  if (EndChild(pid, group, sig, 2000)) {
    // A full-screen program killed this way had no chance to leave its
    // alternate screen.
    constexpr char kLeaveAlternate[] = "\x1b[?1049l";
    WriteRaw(gOut, kLeaveAlternate, sizeof kLeaveAlternate - 1);
  }
  sigset_t ttou;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigaddset(&ttou, SIGTTIN);
  sigprocmask(SIG_BLOCK, &ttou, nullptr);
  if (group) tcsetpgrp(gIn, getpgrp());
  WriteRaw(gOut, kResetSequence, sizeof kResetSequence - 1);
  tcsetattr(gIn, TCSADRAIN, &gSaved);
}

volatile sig_atomic_t gPrintingPid = 0;

// A print job's command, with its group, does not outlive the shell either.
void EndPrintingFromSignal() {
  const pid_t pid = gPrintingPid;
  if (pid <= 0) return;
  gPrintingPid = 0;
  EndChild(pid, true, SIGTERM, 1000);
}

// What every handler does first; only async-signal-safe calls.
void RestoreFromSignal() {
  if (!gRestoreNeeded) return;
  gRestoreNeeded = 0;
  WriteRaw(gOut, kLeaveSequence, sizeof kLeaveSequence - 1);
  if (gNormalScreenUsed) WriteRaw(gOut, kClearNormalScreen, sizeof kClearNormalScreen - 1);
  tcsetattr(gIn, TCSADRAIN, &gSaved);
}

// Give the terminal back, then die of the same signal with its default action,
// so that the parent sees the real cause (and a core file where one is due).
void OnDeadlySignal(int sig) {
  EndChildFromSignal(sig);
  EndPrintingFromSignal();
  RestoreFromSignal();
  DeletePrivateFilesFromSignal();
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  // A fault signal that raise() did not end comes back when the faulting
  // instruction runs again, now with the default action.
}

void OnWinch(int) {
  const int saved = errno;
  if (gWinchPipe[1] >= 0) {
    const char byte = 'w';
    [[maybe_unused]] ssize_t n = write(gWinchPipe[1], &byte, 1);
  }
  errno = saved;
}

// SIGTSTP from outside (Ctrl-Z is a key in raw mode): give the terminal back
// as it was found, then stop for real. Only async-signal-safe calls.
void OnStop(int sig) {
  const int saved = errno;
  RestoreFromSignal();
  struct sigaction dfl{}, mine{};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, &mine);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  // Continued: OnContinue has taken the terminal again.
  sigaction(sig, &mine, nullptr);
  errno = saved;
}

// Continued after a stop, ours or a SIGSTOP we never saw: raw mode and the
// alternate screen again, when the terminal is ours, and the whole screen
// repainted (through the resize pipe), since the login shell wrote on it.
void OnContinue(int) {
  const int saved = errno;
  if (gActive && !gSuspended && gIn >= 0 && tcgetpgrp(gIn) == getpgrp()) {
    tcsetattr(gIn, TCSADRAIN, &gRaw);
    WriteRaw(gOut, kEnterSequence, sizeof kEnterSequence - 1);
    gRestoreNeeded = 1;
    OnWinch(SIGCONT);
  }
  errno = saved;
}

// A stack overflow must still reach the restore, so the fault handlers run
// on a stack of their own.
alignas(16) char gAltStack[64 * 1024];

void InstallHandlers() {
  stack_t ss{};
  ss.ss_sp = gAltStack;
  ss.ss_size = sizeof gAltStack;
  sigaltstack(&ss, nullptr);

  struct sigaction sa{};
  sigemptyset(&sa.sa_mask);
  // A second ending signal waits until the first one's handler is done with
  // the child and the terminal.
  for (int sig : kRestoreSignals) sigaddset(&sa.sa_mask, sig);
  sa.sa_handler = OnDeadlySignal;
  sa.sa_flags = SA_ONSTACK;
  for (size_t i = 0; i < std::size(kRestoreSignals); ++i) {
    // An ignored hang-up or termination (nohup) stays ignored.
    sigaction(kRestoreSignals[i], nullptr, &gOldRestore[i]);
    if (gOldRestore[i].sa_handler != SIG_IGN) sigaction(kRestoreSignals[i], &sa, nullptr);
  }
  for (size_t i = 0; i < std::size(kFatalSignals); ++i)
    sigaction(kFatalSignals[i], &sa, &gOldFatal[i]);

  struct sigaction winch{};
  sigemptyset(&winch.sa_mask);
  winch.sa_handler = OnWinch;
  // Restarted, so that file reads elsewhere in the program never see EINTR;
  // poll() returns early anyway and we loop.
  winch.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &winch, &gOldWinch);

  struct sigaction stop{};
  sigemptyset(&stop.sa_mask);
  stop.sa_handler = OnStop;
  stop.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &stop, &gOldStop);
  struct sigaction cont{};
  sigemptyset(&cont.sa_mask);
  cont.sa_handler = OnContinue;
  cont.sa_flags = SA_RESTART;
  sigaction(SIGCONT, &cont, &gOldContinue);
}

void RemoveHandlers() {
  for (size_t i = 0; i < std::size(kRestoreSignals); ++i)
    sigaction(kRestoreSignals[i], &gOldRestore[i], nullptr);
  for (size_t i = 0; i < std::size(kFatalSignals); ++i)
    sigaction(kFatalSignals[i], &gOldFatal[i], nullptr);
  sigaction(SIGWINCH, &gOldWinch, nullptr);
  sigaction(SIGTSTP, &gOldStop, nullptr);
  sigaction(SIGCONT, &gOldContinue, nullptr);
}

// The terminal's contents are unknown or wrong: clear it and draw every cell
// at the next flush.
void InvalidateScreen() {
  gShownValid = false;
  gNeedClear = true;
  gRender = RenderState{};
}

// The request to enlarge, wrapped at blanks to the terminal's width (a word
// longer than a row is cut), as many rows as there are.
void ShowTooSmall() {
  const std::string text = "Agrandissez le terminal à 80 × 25 au moins (actuel : " +
                           std::to_string(gCols) + " × " + std::to_string(gRows) +
                           "). Esc puis O pour quitter.";
  std::vector<std::string> rows;
  std::string row, word;
  int rowChars = 0, wordChars = 0;
  auto flushWord = [&] {
    if (wordChars == 0) return;
    if (rowChars > 0 && rowChars + 1 + wordChars > gCols) {
      rows.push_back(row);
      row.clear();
      rowChars = 0;
    }
    if (rowChars > 0) {
      row.push_back(' ');
      ++rowChars;
    }
    row += word;
    rowChars += wordChars;
    word.clear();
    wordChars = 0;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (text[i] == ' ') {
      flushWord();
      continue;
    }
    // Counted in characters, not bytes.
    if (lead && wordChars == gCols) {
      flushWord();
      rows.push_back(row);
      row.clear();
      rowChars = 0;
    }
    if (lead) ++wordChars;
    word.push_back(text[i]);
  }
  flushWord();
  if (rowChars > 0) rows.push_back(row);
  std::string out = "\x1b[0m\x1b[2J";
  for (int r = 0; r < static_cast<int>(rows.size()) && r < gRows; ++r)
    out += "\x1b[" + std::to_string(r + 1) + ";1H" + rows[static_cast<size_t>(r)];
  out += "\x1b[H";
  WriteOut(out);
  InvalidateScreen();
}

// Reads the size and decides between the screen and the request to enlarge.
void CheckSize() {
  winsize ws{};
  if (ioctl(gOut, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    gCols = ws.ws_col;
    gRows = ws.ws_row;
  } else {
    gCols = kScreenWidth;  // no size known: trust the terminal to be a PC one
    gRows = kScreenHeight;
  }
  gTooSmall = gCols < kScreenWidth || gRows < kScreenHeight;
  gTooSmallEsc = false;
  if (gTooSmall) {
    gCodes.clear();
    ShowTooSmall();
  } else {
    InvalidateScreen();
  }
}

// Drains the self-pipe; true when a resize arrived.
bool TakeWinch() {
  bool any = false;
  char buf[64];
  while (read(gWinchPipe[0], buf, sizeof buf) > 0) any = true;
  return any;
}

void HandleWinch() {
  if (TakeWinch()) CheckSize();
}

// The terminal hung up (read gave end of file or EIO). Nobody is left to
// answer a key, and returning codes would only spin the main loop: give back
// what can be given back and end, with a failure code.
[[noreturn]] void HangUp() {
  StopTerminal();
  std::exit(2);
}

// Esc then O or o, typed while the terminal is too small: the quit box
// cannot be shown, so the pair is taken as its answer. Typed quickly, or read
// in one go after a delay, the two bytes decode as Alt-O: that counts too.
void WatchTooSmallQuit(const std::vector<uint8_t>& codes) {
  for (size_t i = 0; i < codes.size(); ++i) {
    const uint8_t c = codes[i];
    const bool altO = c == 0 && i + 1 < codes.size() && codes[i + 1] == kScanAltO;
    if (altO || (gTooSmallEsc && (c == 'O' || c == 'o'))) {
      if (gTooSmallQuit) gTooSmallQuit();
      StopTerminal();
      std::exit(0);
    } else if (c == 0) {
      ++i;  // an extended key, read whole
      gTooSmallEsc = false;
    } else {
      gTooSmallEsc = c == 27;
    }
  }
}

void Enqueue(const std::vector<uint8_t>& codes) {
  // Keys typed at a screen the student cannot see are dropped, except the
  // way out.
  if (gTooSmall)
    WatchTooSmallQuit(codes);
  else
    gCodes.insert(gCodes.end(), codes.begin(), codes.end());
}

void SettleEscIfDue() {
  if (DecoderPending(gDecoder) && MonotonicMs() - gLastByteMs >= gEscDelay) {
    std::vector<uint8_t> codes;
    DecoderTimeout(gDecoder, codes);
    Enqueue(codes);
  }
}

// Reads what the terminal has (poll said so) and decodes it.
void ReadInput() {
  unsigned char buf[256];
  ssize_t n;
  do {
    n = read(gIn, buf, sizeof buf);
  } while (n < 0 && errno == EINTR);
  if (n == 0 || (n < 0 && errno != EAGAIN)) HangUp();
  if (n < 0) return;
  gLastByteMs = MonotonicMs();
  std::vector<uint8_t> codes;
  for (ssize_t i = 0; i < n; ++i) FeedByte(gDecoder, buf[i], codes);
  Enqueue(codes);
}

// Waits for input or a resize, at most timeoutMs (-1: no limit). Returns
// false on timeout.
bool WaitInput(int timeoutMs) {
  pollfd fds[2] = {{gIn, POLLIN, 0}, {gWinchPipe[0], POLLIN, 0}};
  const int r = poll(fds, 2, timeoutMs);
  if (r < 0) return true;  // EINTR: let the caller look again
  if (r == 0) return false;
  if (fds[1].revents) HandleWinch();
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) ReadInput();
  if (fds[0].revents & POLLNVAL) HangUp();
  return true;
}

void EnterScreen() {
  gRestoreNeeded = 1;
  SetTermios(gRaw);
  WriteOut(kEnterSequence);
  gSuspended = false;
  CheckSize();
}

void LeaveScreen(const termios& mode) {
  WriteOut(kLeaveSequence);
  SetTermios(mode);
  gRestoreNeeded = 0;
}

void StopAtExit() { StopTerminal(); }

}  // namespace

bool StartTerminal(std::string* why) {
  if (gActive) return true;
  int in = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  int out = in;
  bool own = in >= 0;
  if (!own) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
      if (why) *why = "VORTELIAN doit être lancé dans un terminal.";
      return false;
    }
    in = STDIN_FILENO;
    out = STDOUT_FILENO;
  }
  termios saved{};
  if (tcgetattr(in, &saved) < 0) {
    if (own) close(in);
    if (why) *why = "VORTELIAN doit être lancé dans un terminal.";
    return false;
  }
  if (pipe2(gWinchPipe, O_CLOEXEC | O_NONBLOCK) < 0) {
    if (own) close(in);
    if (why) *why = "VORTELIAN ne peut pas préparer le terminal.";
    return false;
  }
  gIn = in;
  gOut = out;
  gOwnFd = own;
  gSaved = saved;
  gHandover = saved;
  gHandover.c_iflag &= ~(IXON | IXOFF);
  gNormalScreenUsed = 0;

  // Raw: every key a byte (Ctrl-C, Ctrl-S and Ctrl-Q included), no echo, no
  // output processing since the renderer writes its own CR LF.
  gRaw = saved;
  gRaw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  gRaw.c_oflag &= ~OPOST;
  gRaw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  gRaw.c_cflag &= ~(CSIZE | PARENB);
  gRaw.c_cflag |= CS8;
  gRaw.c_cc[VMIN] = 1;
  gRaw.c_cc[VTIME] = 0;

  const char* term = std::getenv("TERM");
  const std::string_view termName = term ? term : "";
  const char* colorterm = std::getenv("COLORTERM");
  const std::string_view ct = colorterm ? colorterm : "";
  gStyle = RenderStyle{};
  gStyle.trueColor = ct == "truecolor" || ct == "24bit";
  gStyle.boldBright = termName == "linux" || termName.starts_with("linux-");

  InitDecoder(gDecoder, TermFamilyFromName(termName));
  gCodes.clear();
  gEscDelay = EscDelayMs();
  gStats = OutputStats{};
  ResetScreen();

  InstallHandlers();
  static bool atexitDone = false;
  if (!atexitDone) {
    std::atexit(StopAtExit);
    atexitDone = true;
  }
  gActive = true;
  static const InputBackend input{TerminalReadKey, TerminalKeyPressed, TerminalDelay, nullptr,
                                  [] { return TakeEscFrom(gCodes); }};
  UseInputBackend(&input);
  TakeWinch();
  EnterScreen();
  TerminalFlush();
  return true;
}

void StopTerminal() {
  if (!gActive) return;
  if (!gSuspended) {
    LeaveScreen(gSaved);
    if (gNormalScreenUsed) WriteOut(kClearNormalScreen);
  }
  gActive = false;
  UseInputBackend(nullptr);
  gSuspended = false;
  RemoveHandlers();
  close(gWinchPipe[0]);
  close(gWinchPipe[1]);
  gWinchPipe[0] = gWinchPipe[1] = -1;
  if (gOwnFd) close(gIn);
  gIn = gOut = -1;
  gOwnFd = false;
}

void SuspendTerminal() {
  if (!gActive || gSuspended) return;
  TerminalFlush();
  LeaveScreen(gHandover);
  gSuspended = true;
  gNormalScreenUsed = 1;
}

void RawAfterChild() {
  if (!gActive || !gSuspended) return;
  // Still in the background here: a change of the settings would stop us
  // with SIGTTOU.
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &old);
  SetTermios(gRaw);
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void ResumeTerminal() {
  if (!gActive || !gSuspended) return;
  // RawAfterChild has set raw mode already, before anything is written.
  TakeWinch();  // the size is read again below anyway
  // The child may have left a string open, which would swallow the whole
  // repaint, or a mode that would scatter it. Origin mode and the scrolling
  // region go too, once on the alternate screen: the cursor they move home is
  // placed anew by the repaint there, while the normal screen keeps its own
  // for the way out.
  WriteOut(kResetSequence);
  EnterScreen();
  WriteOut("\x1b[?6l\x1b[r");
  TerminalFlush();
}

void TerminalFlush() {
  if (!gActive || gSuspended || gTooSmall) return;
  std::string out;
  if (gNeedClear) {
    out = "\x1b[0m\x1b[2J";
    gNeedClear = false;
  }
  const WindowRect win = CurrentWindow();
  const uint64_t changed =
      RenderDiff(gShownValid ? gShown : nullptr, ScreenCells(), win.x1 + WhereX() - 1,
                 win.y1 + WhereY() - 1, gRender, gStyle, out);
  std::memcpy(gShown, ScreenCells(), sizeof gShown);
  gShownValid = true;
  gStats.changedCellBytes += changed;
  ++gStats.flushes;
  WriteOut(out);
}

bool TerminalActive() { return gActive; }

uint8_t TerminalReadKey() {
  for (;;) {
    if (!gCodes.empty()) {
      const uint8_t code = gCodes.front();
      gCodes.pop_front();
      return code;
    }
    HandleWinch();
    TerminalFlush();
    int timeout = -1;
    if (DecoderPending(gDecoder)) {
      const int64_t left = gLastByteMs + gEscDelay - MonotonicMs();
      timeout = left > 0 ? static_cast<int>(left) : 0;
    }
    if (!WaitInput(timeout)) SettleEscIfDue();
  }
}

bool TerminalKeyPressed() {
  if (!gCodes.empty()) return true;
  HandleWinch();
  pollfd fd{gIn, POLLIN, 0};
  while (poll(&fd, 1, 0) > 0 && (fd.revents & (POLLIN | POLLHUP | POLLERR))) {
    ReadInput();
    if (!gCodes.empty()) return true;
  }
  SettleEscIfDue();
  return !gCodes.empty();
}

void TerminalDelay(int ms) {
  const int64_t deadline = MonotonicMs() + ms;
  for (;;) {
    HandleWinch();
    TerminalFlush();
    const int64_t left = deadline - MonotonicMs();
    if (left <= 0) return;
    // Only the resize pipe: keys typed meanwhile stay in the terminal for the
    // next read.
    pollfd fd{gWinchPipe[0], POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

OutputStats TerminalStats() { return gStats; }

void SetTooSmallQuit(void (*quit)()) { gTooSmallQuit = quit; }

int TerminalFd() { return gActive ? gIn : -1; }

void SetRunningChild(int pid, bool ownGroup) {
  gChildOwnGroup = ownGroup ? 1 : 0;
  gChildPid = pid;
}

void ClearRunningChild() { gChildPid = 0; }

void SetPrintingCommand(int pid) { gPrintingPid = pid; }

}  // namespace console
