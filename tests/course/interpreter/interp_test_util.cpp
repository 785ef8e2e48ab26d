// Test helpers: in-process runs and runs of the real program.
#include "interp_test_util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/textfile.h"
#include "course/interpreter/codegen.h"
#include "course/interpreter/terminal_io.h"
#include "course/interpreter/trace_writer.h"
#include "course/interpreter/value_changes.h"
#include "course/interpreter/vm.h"
#include "course/lang/front_end.h"
#include "tests/support/temp_dir.h"

// Runs algorithms for the tests in two ways. RunText compiles a source and runs it inside the test
// process on temporary files, then gathers what each one received. RunProgram and StartProgram
// spawn the real executable in a given folder, with its output captured in hidden files there. A
// live run goes StartProgram, then WaitForOutput and Send as needed, then Finish, which collects
// the output and releases the process.
extern char** environ;

namespace interp_test {

namespace {

// Reads from the start whatever the position was, and leaves the file open for the caller to
// close.
std::string Slurp(std::FILE* f) {
  std::string out;
  std::fflush(f);
  std::rewind(f);
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  return out;
}

// A final CR LF ends the last line and adds no empty one: "a\r\nb\r\n" gives a and b. An
// unterminated tail is kept as a line, and a lone \n stays inside its line.
std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(console::Cp437ToUtf8(bytes.substr(start)));
      break;
    }
    lines.push_back(console::Cp437ToUtf8(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

// The folder the scratch folders are made in; it goes when the test program
// ends.
const std::string& ScratchBase() {
  // Created on the first call and shared by all later ones.
  static const testing_support::TempDir base;
  return base.path();
}

}  // namespace

InProcess RunText(std::string_view source, std::string_view input, const TraceSettings* trace,
                  int64_t stepLimit) {
  InProcess r;
  const lang::Compilation c = lang::CompileText(source);
  for (const lang::Diagnostic& d : c.diagnostics) r.diagnostics.push_back(lang::FormatDiagnostic(d));
  // Only errors stop here; other diagnostics are kept in the result and the run goes on.
  if (lang::ErrorCount(c) > 0) return r;
  std::string message;
  if (!interp::CompileProgram(c.program, interp::CompileOptions{trace != nullptr}, r.program, message)) {
    r.diagnostics.push_back(message);
    return r;
  }
  r.compiled = true;

  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::fflush(in);
  // The run reads through the descriptor, so the bytes must have left the stdio buffer and the
  // offset must be back at the start.
  std::rewind(in);
  std::FILE* screen = std::tmpfile();
  console::TextWriter results{std::tmpfile(), false};
  console::TextWriter data{std::tmpfile(), false};
  console::TextWriter traceFile{std::tmpfile(), false};
  console::TextWriter valuesFile{std::tmpfile(), false};
  interp::ValueChanges values;

  interp::LineInput li;
  li.fd = fileno(in);
  interp::ScreenOutput so;
  so.fd = fileno(screen);
  interp::TraceWriter tw;
  if (trace) {
    tw.file = &traceFile;
    tw.everyIteration = trace->everyIteration;
    tw.limit = trace->limit;
    // Zero keeps the writer's own default.
    if (trace->maxLines) tw.maxLines = trace->maxLines;
    if (trace->values) {
      values.file = &valuesFile;
      tw.values = &values;
    }
  }
  interp::RunContext ctx;
  ctx.input = &li;
  ctx.screen = &so;
  ctx.results = &results;
  ctx.data = &data;
  ctx.trace = trace ? &tw : nullptr;
  ctx.stepLimit = stepLimit;
  ctx.plainTurns = !trace || trace->plainTurns;
  // This flag is global to the process, so a value left by an earlier run would carry over into
  // this one.
  interp::g_interrupt = 0;
  const interp::RunOutcome outcome = interp::Run(r.program, ctx);
  // Set only when the trace settings ask for values. The flush must come before valuesFile is read
  // below.
  if (tw.values) {
    interp::ValuesEnd(values, tw, r.program);
    interp::ValuesFlushOut(values);
  }
  // Slurp flushes only the stdio side, so text still held in so has to be written out first.
  interp::ScreenFlush(so);
  r.fault = outcome.fault;
  if (outcome.fault.kind != interp::Fault::kNone) r.message = interp::FaultMessage(r.program, outcome.fault);

  r.results = SplitCrLf(Slurp(results.file));
  r.data = SplitCrLf(Slurp(data.file));
  r.trace = SplitCrLf(Slurp(traceFile.file));
  r.values = SplitCrLf(Slurp(valuesFile.file));
  // Kept as raw bytes in one string, neither split nor converted from CP437 like the work files.
  r.screen = Slurp(screen);
  std::fclose(results.file);
  std::fclose(data.file);
  std::fclose(traceFile.file);
  std::fclose(valuesFile.file);
  std::fclose(screen);
  std::fclose(in);
  return r;
}

// A missing final newline is added to each part, and an empty part adds no line: no declarations
// and body "x" give "ALGORITHME Essai\nDEBUT\nx\nFIN\n".
std::string Algorithm(std::string_view declarations, std::string_view body) {
  std::string s = "ALGORITHME Essai\n";
  s += declarations;
  if (!declarations.empty() && declarations.back() != '\n') s += "\n";
  s += "DEBUT\n";
  s += body;
  if (!body.empty() && body.back() != '\n') s += "\n";
  s += "FIN\n";
  return s;
}

std::string ScratchDir(const std::string& name) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string& base = ScratchBase();
  std::string leaf = (info ? std::string(info->test_suite_name()) + "." + info->name() : "x") + "." + name;
  // Parameterized tests have slashes in their names, which would otherwise make nested folders.
  for (char& c : leaf)
    if (c == '/') c = '_';
  const std::string dir = base + "/" + leaf;
  // A second call with the same name in the same test empties the folder again.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

namespace {

// M-T-P.Exe and its arguments, and their argv form (which points into them).
std::vector<std::string> ProgramWords(const std::vector<std::string>& args) {
  std::vector<std::string> all{MTP_EXE};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}
// The pointers refer to the strings in words, which must stay alive and unchanged until the spawn.
// The closing null marks the end of the list.
std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

ProgramRun RunProgram(const std::string& dir, const std::vector<std::string>& args, const std::string& stdinPath) {
  ProgramRun run;
  run.dir = dir;
  const std::string outPath = dir + "/.stdout";
  const std::string errPath = dir + "/.stderr";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order added, so the paths above are opened from the test's own working
  // folder, before the change.
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  std::vector<std::string> all = ProgramWords(args);
  std::vector<char*> argv = ArgumentVector(all);
  pid_t pid;
  if (posix_spawn(&pid, MTP_EXE, &fa, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit code is kept as it is; death by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&fa);
  run.stdoutText = ReadFile(outPath);
  run.stderrText = ReadFile(errPath);
  // Removed so that the folder holds just what the program itself left.
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return run;
}

LiveProgram StartProgram(const std::string& dir, const std::vector<std::string>& args) {
  LiveProgram live;
  live.dir = dir;
  int fds[2];
  // Close-on-exec keeps the write end out of other spawned programs, where it would hold off end
  // of input. The copy made on descriptor 0 does not carry the flag.
  if (::pipe2(fds, O_CLOEXEC) != 0) return live;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[0], 0);
  posix_spawn_file_actions_addclose(&fa, fds[1]);
  posix_spawn_file_actions_addopen(&fa, 1, (dir + "/.stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, (dir + "/.stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&fa, dir.c_str());
  std::vector<std::string> all = ProgramWords(args);
  std::vector<char*> argv = ArgumentVector(all);
  pid_t pid;
  if (posix_spawn(&pid, MTP_EXE, &fa, nullptr, argv.data(), environ) == 0) live.pid = pid;
  posix_spawn_file_actions_destroy(&fa);
  ::close(fds[0]);
  live.input = fds[1];
  return live;
}

bool WaitForOutput(const LiveProgram& p, const std::string& text, int timeoutMs) {
  // Looks every 10 ms, so a timeout of 50 gives five looks. The whole output is searched each
  // time, so text printed before the call matches too.
  for (int waited = 0; waited < timeoutMs; waited += 10) {
    if (ReadFile(p.dir + "/.stdout").find(text) != std::string::npos) return true;
    ::usleep(10000);
  }
  return false;
}

void Send(const LiveProgram& p, std::string_view text) {
  if (p.input < 0) return;
  [[maybe_unused]] const ssize_t n = ::write(p.input, text.data(), text.size());
}

ProgramRun Finish(LiveProgram& p) {
  ProgramRun run;
  run.dir = p.dir;
  // Closing the pipe gives the program its end of input. This must precede the wait, or a program
  // still reading would never exit.
  if (p.input >= 0) ::close(p.input);
  p.input = -1;
  if (p.pid > 0) {
    int status = 0;
    ::waitpid(p.pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // With both fields at -1, another call neither closes nor waits again.
  p.pid = -1;
  run.stdoutText = ReadFile(p.dir + "/.stdout");
  run.stderrText = ReadFile(p.dir + "/.stderr");
  std::filesystem::remove(p.dir + "/.stdout");
  std::filesystem::remove(p.dir + "/.stderr");
  return run;
}

// A file that cannot be opened reads as empty, which lets WaitForOutput poll early; FileExists
// tells the two cases apart.
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> WorkLines(const std::string& path) { return SplitCrLf(ReadFile(path)); }

}  // namespace interp_test
