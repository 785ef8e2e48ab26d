// The report of a class: every submission against the cases, each case in a
// child process with a time bound.
#include "course/interpreter/class_report.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "console/cp437.h"
#include "console/plain_text.h"
#include "console/textfile.h"
#include "course/interpreter/terminal_io.h"

namespace interp {

namespace fs = std::filesystem;

namespace {

// Runs a folder of submissions against one cases file and writes the results as a text report and
// a CSV. RunClassReport first refuses bad folders, cases or report names, then compiles each
// submission found by ListSubmissions and passes its cases one at a time to CheckCaseInChild. That
// function forks, and the child sends its CaseResult back through a pipe in the form that Encode
// writes and Decode reads, so a crash or an endless loop in the child costs one case and not the
// whole run. Finished rows gather in memory and WriteReports writes them at the end, also after an
// interruption.
bool HasAlgExtension(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ext == ".ALG";
}

// Only a to z change. Bytes of accented letters stay as they are, so names compared through this
// must agree on them exactly.
std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// A name from the disk as the report shows it: UTF-8 whatever its bytes.
std::string ShownName(const std::string& raw) { return console::Cp437ToUtf8(console::FileLineToCp437(raw)); }

bool Hidden(const std::string& name) { return name.empty() || name[0] == '.'; }

// The names of a folder, sorted, hidden ones left out.
std::vector<fs::directory_entry> Entries(const fs::path& dir) {
  std::vector<fs::directory_entry> out;
  std::error_code ec;
  // The error_code forms do not throw for a folder that cannot be read: the list is then empty, or
  // holds what was found before the error.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (!Hidden(it->path().filename().string())) out.push_back(*it);
  // Directory order is unspecified, so sorting gives the report a stable order. It compares bytes:
  // "Zoe" comes before "alice".
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.path().filename().string() < b.path().filename().string(); });
  return out;
}

bool IsFile(const fs::directory_entry& e) {
  // With an error_code the test does not throw. An entry whose type cannot be read counts as no
  // file.
  std::error_code ec;
  return e.is_regular_file(ec);
}

bool IsFolder(const fs::directory_entry& e) {
  std::error_code ec;
  return e.is_directory(ec);
}

// The verdict of a case through the pipe of its process.
void PutText(std::string& out, const std::string& s) {
  // The length comes first, "abc" giving "3:abc", so the text may hold colons or line ends without
  // any escaping.
  out += std::to_string(s.size()) + ":" + s;
}

bool GetText(const std::string& in, size_t& at, std::string& s) {
  const size_t colon = in.find(':', at);
  // A length needs 1 to 12 digits before its colon, which keeps n far from overflowing a 64-bit
  // size_t.
  if (colon == std::string::npos || colon == at || colon - at > 12) return false;
  size_t n = 0;
  for (size_t i = at; i < colon; ++i) {
    if (in[i] < '0' || in[i] > '9') return false;
    n = n * 10 + static_cast<size_t>(in[i] - '0');
  }
  // A reply cut short, by a child that died while writing, is caught here. The subtraction cannot
  // wrap because colon is an index within the string.
  if (n > in.size() - colon - 1) return false;
  s = in.substr(colon + 1, n);
  at = colon + 1 + n;
  return true;
}

// Seven fields in a fixed order, which Decode must read back in the same order. The two line flags
// travel as one text: "10" means that the case expected a line and the algorithm wrote none.
std::string Encode(const CaseResult& r) {
  std::string out;
  PutText(out, std::to_string(static_cast<int>(r.kind)));
  PutText(out, std::to_string(static_cast<int>(r.fault)));
  PutText(out, std::to_string(r.diff.line));
  PutText(out, std::string(1, r.diff.expectedLine ? '1' : '0') + (r.diff.obtainedLine ? '1' : '0'));
  PutText(out, r.diff.expected);
  PutText(out, r.diff.obtained);
  PutText(out, r.message);
  return out;
}

// On false, r may already be partly filled, so the caller must reset it before use.
bool Decode(const std::string& in, CaseResult& r) {
  std::string kind, fault, line, flags;
  size_t at = 0;
  if (!GetText(in, at, kind) || !GetText(in, at, fault) || !GetText(in, at, line) || !GetText(in, at, flags) ||
      !GetText(in, at, r.diff.expected) || !GetText(in, at, r.diff.obtained) || !GetText(in, at, r.message) ||
      flags.size() != 2)
    return false;
  r.kind = static_cast<CaseResult::Kind>(std::atoi(kind.c_str()));
  r.fault = static_cast<Fault>(std::atoi(fault.c_str()));
  r.diff.line = static_cast<size_t>(std::atoll(line.c_str()));
  r.diff.expectedLine = flags[0] == '1';
  r.diff.obtainedLine = flags[1] == '1';
  // This flag is not sent: it follows from the kind.
  r.diff.differs = r.kind == CaseResult::kDiffers;
  // Refuses a number above kLost, so a new kind has to come before kLost in the enum or this bound
  // has to move.
  return r.kind <= CaseResult::kLost;
}

bool WriteAllTo(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, hence the loop from done. A signal that arrives
    // before anything is written only means trying again.
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

// A report of ours, or no file at all, may be written over.
bool MayReplace(const std::string& name, const char* firstLine) {
  if (!console::FileExists(name)) {
    std::error_code ec;
    // symlink_status looks at the link itself, so even a link to nothing counts as present and is
    // not replaced.
    return !fs::exists(fs::symlink_status(name, ec));  // a folder, a link: not ours
  }
  console::TextReader r;
  if (!console::OpenText(r, name)) return false;
  std::string line = console::ReadTextLine(r, 255);
  console::CloseText(r);
  const std::string mark = console::ToCp437("\xEF\xBB\xBF");
  // The CSV starts with the mark and the text report does not. Removing it lets one comparison
  // serve both.
  if (line.compare(0, mark.size(), mark) == 0) line.erase(0, mark.size());
  return line == console::ToCp437(firstLine);
}

size_t Width(const std::string& utf8) {
  size_t n = 0;
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx): "Réussis" is 8 bytes but 7
  // characters, and padding by bytes would shift its column.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Padded(const std::string& utf8, size_t width) {
  const size_t w = Width(utf8);
  // The test comes before the subtraction because both sizes are unsigned: a text wider than the
  // column would wrap to a huge count.
  return utf8 + std::string(w < width ? width - w : 0, ' ');
}

// An empty failure is what counts as a full pass, here and in RunClassReport. So a copy that
// cannot be run or compiled must carry a text in it.
struct Row {
  std::string copy;
  size_t passed = 0;
  size_t total = 0;
  std::string failure;  // empty when every case passed
};

// The report is written in UTF-8 (a spreadsheet and the teacher's terminal
// read it; the shell reads UTF-8 lines too), the CSV after a byte order
// mark, which tells spreadsheets so.
bool WriteReports(const std::string& txt, const std::string& csv, const std::vector<Row>& rows,
                  const std::string& casesShown, size_t caseCount, const std::string& folderShown,
                  const std::string& endNote) {
  console::TextWriter t;
  if (!console::CreateText(t, txt)) return false;
  size_t width = std::string("Copie").size();
  for (const Row& r : rows) width = std::max(width, Width(r.copy));
  const std::string passedTitle = "Réussis";
  console::WriteTextLine(t, kReportTitle);
  console::WriteTextLine(t, "Cas : " + casesShown + " (" + std::to_string(caseCount) + " cas)");
  console::WriteTextLine(t, "Copies : " + folderShown);
  console::WriteTextLine(t, "");
  console::WriteTextLine(t, Padded("Copie", width) + "  " + Padded(passedTitle, 9) + "  Premier échec");
  size_t allPassed = 0;
  for (const Row& r : rows) {
    if (r.failure.empty()) ++allPassed;
    const std::string count = std::to_string(r.passed) + " sur " + std::to_string(r.total);
    std::string line = Padded(r.copy, width) + "  " + Padded(count, 9) + "  " + r.failure;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    console::WriteTextLine(t, line);
  }
  console::WriteTextLine(t, "");
  console::WriteTextLine(t, std::to_string(allPassed) + " copie" + (allPassed > 1 ? "s" : "") + " sur " +
                                std::to_string(rows.size()) + " réussi" + (allPassed > 1 ? "ssent" : "t") +
                                " tous les cas.");
  if (!endNote.empty()) console::WriteTextLine(t, endNote);
  // The result is kept rather than returned at once, so the CSV is still written when closing the
  // text report fails.
  const bool txtOk = console::CloseWriter(t);

  console::TextWriter c;
  if (!console::CreateText(c, csv)) return false;
  console::WriteTextLine(c, std::string("\xEF\xBB\xBF") + kReportCsvHeader);
  for (const Row& r : rows)
    console::WriteTextLine(c, CsvField(r.copy) + ";" + std::to_string(r.passed) + ";" + std::to_string(r.total) +
                                  ";" + CsvField(r.failure));
  // CloseWriter stands first so that it runs whatever txtOk holds.
  return console::CloseWriter(c) && txtOk;
}

}  // namespace

std::vector<Submission> ListSubmissions(const std::string& folder, const std::string& casesName) {
  std::string stem = fs::path(casesName).filename().string();
  // "TP/SOMME.TST" gives the stem SOMME, and SOMME.ALG is then the name looked for in each
  // student's folder.
  if (const size_t dot = stem.find_last_of('.'); dot != std::string::npos) stem.erase(dot);
  const std::string wanted = UpperAscii(stem + ".ALG");
  std::vector<Submission> out;
  for (const fs::directory_entry& e : Entries(folder)) {
    const std::string name = e.path().filename().string();
    if (IsFile(e) && HasAlgExtension(name)) {
      out.push_back({ShownName(name), e.path().string(), {}});
    } else if (IsFolder(e)) {
      std::vector<std::string> algs;
      for (const fs::directory_entry& inner : Entries(e.path()))
        if (IsFile(inner) && HasAlgExtension(inner.path().filename().string()))
          algs.push_back(inner.path().filename().string());
      Submission s{ShownName(name) + "/", {}, {}};
      std::string chosen;
      // Names that differ only in case can both match. The first in sorted order is taken.
      for (const std::string& a : algs)
        if (UpperAscii(a) == wanted && chosen.empty()) chosen = a;
      // Without the wanted name, a single .ALG file is taken whatever it is called. With several
      // there is no choice to make, and the problem text says how many there are.
      if (chosen.empty() && algs.size() == 1) chosen = algs[0];
      if (!chosen.empty()) {
        s.shown += ShownName(chosen);
        s.path = (e.path() / chosen).string();
      } else if (algs.empty()) {
        s.problem = "aucun fichier .ALG dans ce dossier";
      } else {
        s.problem = std::to_string(algs.size()) + " fichiers .ALG et aucun " + ShownName(stem) + ".ALG";
      }
      // A folder with no usable file is listed too, with an empty path and its problem, so that
      // the student still appears in the report.
      out.push_back(std::move(s));
    }
  }
  return out;
}

CaseResult CheckCaseInChild(const Program& program, const TestCase& c, uint64_t seed, int seconds) {
  int fds[2];
  // Without a pipe the case runs in this process, where the time bound in seconds does not apply.
  if (::pipe(fds) != 0) return CheckCase(program, c, seed);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    // No process to bound it: the step budget alone does.
    return CheckCase(program, c, seed);
  }
  if (pid == 0) {
    ::close(fds[0]);
    // The child ends with _exit, which skips the exit handlers and the flushing of stdio buffers
    // copied from the parent.
    const bool sent = WriteAllTo(fds[1], Encode(CheckCase(program, c, seed)));
    ::_exit(sent ? 0 : 1);
  }
  ::close(fds[1]);
  // The parent has closed its own write end by now. While it held that end open, read would not
  // report end of file after the child is gone.
  std::string reply;
  bool timedOut = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    // Computed again on each turn from a fixed deadline, so signals and partial replies do not
    // lengthen the bound. The steady clock ignores changes of the system time.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno != EINTR) break;
    // Zero means that the wait ran out: the next turn finds no time left and sets timedOut. An
    // interrupted poll comes back the same way.
    if (ready <= 0) continue;
    char buf[4096];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // Zero is the end of the reply, when the child has closed its end. Reading before waitpid
    // matters: a reply larger than the pipe holds would block the child in write while the parent
    // waited for it.
    if (n <= 0) break;
    reply.append(buf, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  // Must come before waitpid, which would otherwise wait for a case that does not end. The child
  // has not been reaped yet, so its pid cannot belong to another process.
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  // Collects the child, which would otherwise stay a zombie, once per case. The status tells below
  // whether a signal ended it.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  CaseResult r;
  if (timedOut) {
    r.kind = CaseResult::kTimedOut;
    r.message = "arrêté après " + std::to_string(seconds) + (seconds > 1 ? " secondes" : " seconde") +
                " : le cas ne finit pas";
  } else if (!Decode(reply, r)) {
    // Clears whatever Decode filled in before it gave up.
    r = CaseResult{};
    r.kind = CaseResult::kLost;
    r.message = WIFSIGNALED(status) ? "l'exécution s'est arrêtée sans verdict (signal " +
                                          std::to_string(WTERMSIG(status)) + ")"
                                    : "l'exécution s'est arrêtée sans verdict";
  }
  return r;
}

std::string CsvField(const std::string& utf8) {
  std::string s = utf8;
  // A spreadsheet takes a cell that starts so for a formula.
  if (!s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@' || s[0] == '\t' || s[0] == '\r'))
    s.insert(0, "'");
  std::string out = "\"";
  for (char ch : s) {
    // Quotes inside are doubled: dit "oui" becomes "dit ""oui""". Since the field is always
    // quoted, a semicolon in it does not split the cell.
    if (ch == '"') out += '"';
    out += ch;
  }
  return out + "\"";
}

int RunClassReport(const Arguments& args, const SessionConsole& con) {
  ScreenOutput screen = ScreenOf(con);
  auto say = [&](const std::string& utf8) {
    ScreenWrite(screen, utf8 + "\n");
    ScreenFlush(screen);
  };
  // Writes to standard error and returns the usage exit code, so each check can end with "return
  // refuse(...)".
  auto refuse = [&](const std::string& why) {
    ScreenOutput err;
    err.fd = 2;
    err.terminal = IsTerminal(2);
    ScreenWrite(err, "M-T-P.Exe : " + why + "\n");
    ScreenFlush(err);
    return kExitUsage;
  };

  std::error_code ec;
  const std::string folderShown = ShownName(args.file);
  if (!fs::is_directory(args.file, ec)) return refuse("le dossier des copies « " + folderShown + " » est introuvable.");
  CasesFile cases;
  std::string error;
  if (!ReadCasesFile(args.cases, cases, error)) return refuse(error);

  std::string base = args.report;
  if (base.empty()) {
    std::string stem = fs::path(args.cases).filename().string();
    // The dot > 0 test keeps a name such as ".TST" from becoming empty. SOMME.TST gives
    // Rapport-SOMME, without a folder, hence in the current directory.
    if (const size_t dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0) stem.erase(dot);
    base = "Rapport-" + stem;
  }
  const std::string txt = base + ".txt", csv = base + ".csv";
  // A bare file name has an empty parent path, which is no directory, so "." stands for it.
  const fs::path reportDir = fs::path(txt).has_parent_path() ? fs::path(txt).parent_path() : fs::path(".");
  if (!fs::is_directory(reportDir, ec))
    return refuse("le dossier du rapport « " + ShownName(reportDir.string()) + " » est introuvable.");
  // Not into the submissions, nor into a student's folder among them.
  const fs::path copies = fs::canonical(args.file, ec);
  // canonical resolves links and "..", so a roundabout path to the same folder gives the same
  // components.
  const fs::path here = fs::canonical(reportDir, ec);
  if (!copies.empty() && !here.empty()) {
    auto c = copies.begin(), h = here.begin();
    while (c != copies.end() && h != here.end() && *c == *h) ++c, ++h;
    // All components of the copies folder were matched, so the report folder is that folder or
    // lies below it. Comparing whole components keeps /tp/ab apart from /tp/a, which a comparison
    // of strings would confuse.
    if (c == copies.end())
      return refuse("le rapport n'est pas écrit dans le dossier des copies (" + folderShown +
                    ") : donnez-lui un nom ailleurs, M-T-P.Exe DOSSIER C CAS.TST RAPPORT.");
  }
  // Both targets are checked before any submission runs, so a name that is refused does not cost a
  // whole run.
  for (const auto& [name, first] : {std::pair{txt, kReportTitle}, std::pair{csv, kReportCsvHeader}})
    if (!MayReplace(name, first))
      return refuse("« " + ShownName(name) + " » existe et n'est pas un rapport de M-T-P.Exe : il n'est pas remplacé.");

  const std::vector<Submission> copiesFound = ListSubmissions(args.file, args.cases);
  if (copiesFound.empty()) return refuse("aucune copie (.ALG, ou un dossier par étudiant) dans « " + folderShown + " ».");

  // Drawn once, so that every copy meets each case with the same seed.
  const uint64_t seed = RandomSeed();
  std::vector<Row> rows;
  std::string endNote;
  const size_t total = cases.cases.size();
  for (size_t k = 0; k < copiesFound.size(); ++k) {
    const Submission& s = copiesFound[k];
    const std::string progress = "Copie " + std::to_string(k + 1) + " sur " + std::to_string(copiesFound.size()) +
                                 " : " + s.shown;
    if (screen.terminal) {
      // The line is written again in place; the name in it is shown, never
      // obeyed, like everything that comes from a submission.
      ScreenOutput control;
      control.fd = con.outFd;
      // Goes back to the first column and erases to the end of the line, so a shorter name leaves
      // nothing of a longer one behind.
      ScreenWrite(control, "\r\x1b[K");
      ScreenFlush(control);
      ScreenWrite(screen, progress);
      ScreenFlush(screen);
    }
    // The total is set from the start, so a copy that does not compile shows "0 sur 5" when there
    // are five cases.
    Row row{s.shown, 0, total, {}};
    if (s.path.empty()) {
      row.failure = s.problem;
    } else {
      CheckedAlgorithm a = CompileForCases(s.path, nullptr);
      if (!a.compiled) {
        row.failure = a.failure;
      } else {
        for (size_t i = 0; i < total && !g_interrupt; ++i) {
          const CaseResult r = CheckCaseInChild(a.program, cases.cases[i], seed, kCaseSeconds);
          // Tested again after the case, because a verdict that arrives during an interruption may
          // not be the algorithm's own doing.
          if (g_interrupt) break;
          if (r.kind == CaseResult::kPassed) ++row.passed;
          else if (row.failure.empty()) row.failure = FailureSummary(i + 1, cases.cases[i], r);
        }
      }
    }
    if (g_interrupt) {
      // The copy in progress gets no row, so k is the number of copies fully checked: stopping
      // during the fourth gives "3 copies". The break still leads to the writing of the report.
      endNote = "Vérification interrompue : " + std::to_string(k) + (k > 1 ? " copies" : " copie") + " sur " +
                std::to_string(copiesFound.size()) + (k > 1 ? " vérifiées." : " vérifiée.");
      break;
    }
    if (!screen.terminal) say(progress + " : " + PassedText(row.passed, total));
    rows.push_back(std::move(row));
  }
  // Ends the progress line, which was written without a line end.
  if (screen.terminal) say("");
  if (!WriteReports(txt, csv, rows, ShownName(args.cases), total, folderShown, endNote))
    return refuse("le rapport n'a pas pu être écrit dans « " + ShownName(txt) + " » et « " + ShownName(csv) + " ».");
  size_t allPassed = 0;
  for (const Row& r : rows) allPassed += r.failure.empty();
  if (!endNote.empty()) say(endNote);
  say(std::to_string(allPassed) + (allPassed > 1 ? " copies" : " copie") + " sur " + std::to_string(rows.size()) +
      " sans échec. Rapport : " + ShownName(txt) + " et " + ShownName(csv) + ".");
  // Failed copies do not change the exit code. An interrupted run returns kExitRunError although
  // its partial report was written.
  return endNote.empty() ? kExitDone : kExitRunError;
}

}  // namespace interp
