// Reading a cases file and comparing what an algorithm wrote with it.
#include "course/interpreter/cases.h"

#include <cmath>
#include <cstdlib>

#include "console/cp437.h"
#include "console/textfile.h"
#include "course/interpreter/run_errors.h"

namespace interp {

namespace {

// Turns the lines of a cases file into TestCase records, and compares lines expected with lines
// written. ReadCasesFile gathers the lines, drops a leading byte order mark and hands them to
// ParseCases, which runs a Parser over them. The Parser names each line through KeywordLine and
// fills the last case of the output, so the order of lines in the file decides which case a line
// belongs to. Parsing stops at the first fault with a single message, and the cases read before it
// stay in the output. FirstDifference and LinesMatch keep no state and share only the small text
// helpers with the parser.
enum class Word : uint8_t { kNone, kCase, kData, kExpected, kDecimals, kEnd };

bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view TrimStart(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  return s;
}

// A letter of a keyword, folded: case and the accents of e do not count
// (Données, DONNEES, données; Décimales).
char Folded(char c) {
  // The cast matters where char is signed: 0x82 would be a negative value there and match none of
  // these labels.
  switch (static_cast<unsigned char>(c)) {
    case 0x82: case 0x88: case 0x89: case 0x8A: case 0x90: return 'e';  // é ê ë è É
    default: break;
  }
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

// The accented forms of e listed in Folded count as letters too. Other accented letters do not, so
// they end a keyword.
bool Letter(char c) {
  const char f = Folded(c);
  return f >= 'a' && f <= 'z';
}

Word WordOf(const std::string& w) {
  if (w == "cas") return Word::kCase;
  if (w == "donnees" || w == "donnee") return Word::kData;
  if (w == "attendu" || w == "attendus" || w == "attendue" || w == "attendues") return Word::kExpected;
  if (w == "decimales" || w == "decimale") return Word::kDecimals;
  return Word::kNone;
}

// A keyword line: the word, its colon, and what follows it (blanks at both
// ends dropped). "Fin" alone is kEnd. Anything else is kNone.
Word KeywordLine(std::string_view line, std::string_view& rest) {
  std::string_view s = TrimStart(TrimEnd(line));
  std::string word;
  size_t i = 0;
  while (i < s.size() && Letter(s[i])) word.push_back(Folded(s[i++]));
  // "Fin" takes no colon and nothing after it. "Fin :" falls through to WordOf, which does not
  // know the word, and gives kNone.
  if (word == "fin" && i == s.size()) return Word::kEnd;
  const Word w = WordOf(word);
  if (w == Word::kNone) return w;
  // Blanks may stand before the colon: "Cas  : n = 5" gives kCase with rest "n = 5". The caller's
  // rest is set only when a keyword with its colon is found.
  std::string_view after = TrimStart(s.substr(i));
  if (after.empty() || after.front() != ':') return Word::kNone;
  rest = TrimStart(after.substr(1));
  return w;
}

bool Comment(std::string_view line) {
  const std::string_view s = TrimStart(line);
  return (!s.empty() && s.front() == '#') || s.substr(0, 2) == "//";
}

// "« Données : »", as the messages name a keyword.
std::string Quoted(Word w) {
  switch (w) {
    case Word::kCase: return "« Cas : »";
    case Word::kData: return "« Données : »";
    case Word::kExpected: return "« Attendu : »";
    case Word::kDecimals: return "« Décimales : »";
    case Word::kEnd: return "« Fin »";
    case Word::kNone: break;
  }
  return "";
}

// What a message shows of a line it quotes: its start.
constexpr size_t kQuotedChars = 40;

// The cut is made while a character is still one byte, so it cannot split a UTF-8 sequence.
std::string Shown(std::string_view cp437) {
  std::string s = console::Cp437ToUtf8(cp437.substr(0, kQuotedChars));
  if (cp437.size() > kQuotedChars) s += "...";
  return s;
}

// While inCase is true, out.cases.back() is the open case that data, expected lines and decimals
// go to. The struct holds a view and two references, so what they refer to must outlive the parse.
struct Parser {
  std::string_view file;
  CasesFile& out;
  std::string& error;
  int defaultDecimals = kExactNumbers;
  bool inCase = false;

  // Returns false so that callers can write "return Fail(...)". The file name is converted from
  // CP437 here, while the reason must already be UTF-8.
  bool Fail(int line, const std::string& reason) {
    error = console::Cp437ToUtf8(file) + ", ligne " + std::to_string(line) + " : " + reason + ".";
    return false;
  }

  // The case ends: it must say what it expects.
  bool CloseCase() {
    // Called at each "Cas :" line and once after the last line. Before the first case there is
    // nothing to check.
    if (!inCase) return true;
    inCase = false;
    const TestCase& c = out.cases.back();
    // An "Attendu :" block closed at once by "Fin" adds no line, so it does not satisfy this. A
    // block holding one empty line does.
    if (c.expected.empty())
      return Fail(c.line, "le cas " + (c.name.empty() ? std::string() : "« " + Shown(c.name) + " » ") +
                              "n'a aucune ligne « Attendu : »");
    return true;
  }

  bool Decimals(int line, std::string_view value) {
    // Exactly one digit: "2" passes, while "", "10" and "-1" are refused. Inside a case the value
    // goes to that case alone. Before the first one it becomes the default that each new case
    // copies.
    if (value.size() != 1 || value[0] < '0' || value[0] > '0' + kMaxDecimals)
      return Fail(line, "« Décimales : » attend un nombre de 0 à " + std::to_string(kMaxDecimals) + ", pas « " +
                            Shown(value) + " »");
    (inCase ? out.cases.back().decimals : defaultDecimals) = value[0] - '0';
    return true;
  }

  bool Parse(const std::vector<std::string>& lines) {
    out.cases.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
      const int number = static_cast<int>(i + 1);
      const std::string& line = lines[i];
      if (line.size() > kMaxCaseLineChars)
        return Fail(number, "ligne trop longue (plus de " + Thousands(kMaxCaseLineChars) + " caractères)");
      // Blank lines and comments are skipped only between keyword lines. Inside a block the loop
      // further down takes them as text.
      if (TrimStart(line).empty() || Comment(line)) continue;
      std::string_view rest;
      const Word w = KeywordLine(line, rest);
      switch (w) {
        case Word::kNone:
          return Fail(number, "« " + Shown(TrimStart(TrimEnd(line))) +
                                  " » n'est pas compris : une ligne commence par « Cas : », « Données : », "
                                  "« Attendu : » ou « Décimales : », un commentaire par # ou //");
        case Word::kEnd: return Fail(number, "« Fin » ne ferme aucun bloc « Données : » ou « Attendu : »");
        case Word::kCase:
          if (!CloseCase()) return false;
          // Tested before the push, so case 1000 is accepted and the next "Cas :" is refused at
          // its own line.
          if (out.cases.size() == kMaxCases)
            return Fail(number, "plus de " + Thousands(kMaxCases) + " cas dans le fichier");
          out.cases.push_back(TestCase{std::string(rest), number, {}, {}, defaultDecimals});
          inCase = true;
          break;
        case Word::kDecimals:
          if (!Decimals(number, rest)) return false;
          break;
        case Word::kData:
        case Word::kExpected: {
          if (!inCase) return Fail(number, Quoted(w) + " avant le premier « Cas : »");
          TestCase& c = out.cases.back();
          // The reference points into the last case. It stays valid because this branch adds no
          // case.
          std::vector<std::string>& into = w == Word::kData ? c.data : c.expected;
          if (!rest.empty()) {
            into.emplace_back(rest);
          } else {
            // A block: every line as it stands, up to "Fin".
            size_t j = i + 1;
            // Only "Fin" is looked for here, so a line such as "Attendu : x" or "# note" is stored
            // as text. Leading blanks are kept and trailing ones dropped.
            for (; j < lines.size(); ++j) {
              std::string_view ignored;
              if (KeywordLine(lines[j], ignored) == Word::kEnd) break;
              if (lines[j].size() > kMaxCaseLineChars)
                return Fail(static_cast<int>(j + 1),
                            "ligne trop longue (plus de " + Thousands(kMaxCaseLineChars) + " caractères)");
              into.emplace_back(TrimEnd(lines[j]));
              // Stops a huge block at its first line too many. Since j is still below
              // lines.size(), the test for a missing "Fin" passes and the count test after it
              // gives the refusal.
              if (c.data.size() + c.expected.size() > kMaxCaseLines) break;
            }
            if (j == lines.size())
              return Fail(number, "le bloc " + Quoted(w) + " ouvert ici n'est fermé par aucune ligne « Fin »");
            // Leaves i on the "Fin" line, and the ++i of the outer loop steps past it. Otherwise
            // that line would be read again and refused as closing nothing.
            i = j;
          }
          if (c.data.size() + c.expected.size() > kMaxCaseLines)
            return Fail(number, "plus de " + Thousands(kMaxCaseLines) + " lignes dans le cas");
          break;
        }
      }
    }
    // No "Cas :" line follows the last case, so it is checked here.
    if (!CloseCase()) return false;
    if (out.cases.empty()) {
      error = console::Cp437ToUtf8(file) + " : aucun cas (une ligne « Cas : » commence chacun).";
      return false;
    }
    return true;
  }
};

// A number as ECRIRE writes it, from s[i]: digits, a fraction after ".",
// an exponent after "E". Its length, 0 when none starts there.
size_t NumberAt(std::string_view s, size_t i) {
  // digit() tests the bound itself, so the scan may look past the end. "1.5E-7" gives 6, "12."
  // gives 2 and "3E" gives 1, because a point or an exponent counts only with a digit behind it. A
  // leading sign is not part of the number, and LinesMatch compares it as text.
  auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  if (!digit(i)) return 0;
  size_t k = i;
  while (digit(k)) ++k;
  if (k < s.size() && s[k] == '.' && digit(k + 1)) {
    ++k;
    while (digit(k)) ++k;
  }
  if (k < s.size() && (s[k] == 'E' || s[k] == 'e')) {
    size_t e = k + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    if (digit(e)) {
      k = e;
      while (digit(k)) ++k;
    }
  }
  return k - i;
}

}  // namespace

std::string CasesFileFor(std::string_view algorithm) {
  const size_t slash = algorithm.find_last_of('/');
  const size_t dot = algorithm.find_last_of('.');
  // A dot counts only after the last slash: "tp.1/essai" becomes "tp.1/essai.TST", not "tp.TST".
  const size_t base = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)
                          ? dot
                          : algorithm.size();
  return std::string(algorithm.substr(0, base)) + ".TST";
}

bool ParseCases(const std::vector<std::string>& lines, std::string_view shownName, CasesFile& out,
                std::string& error) {
  Parser p{shownName, out, error};
  return p.Parse(lines);
}

bool ReadCasesFile(std::string_view name, CasesFile& out, std::string& error) {
  // The name as the messages show it, whatever bytes it is made of.
  const std::string shown = console::FileLineToCp437(name);
  console::TextReader r;
  if (!console::OpenText(r, name)) {
    error = console::Cp437ToUtf8(shown) + " est introuvable : les cas s'y écrivent (voir Langage.txt).";
    return false;
  }
  std::vector<std::string> lines;
  // One line more than a case may hold tells a file that is far too long.
  constexpr size_t kMaxFileLines = kMaxCases * 4 + kMaxCaseLines * 2;
  // The bound is 1000 * 4 + 10,000 * 2 = 24,000 lines, and reading stops with at most 24,001.
  // Likewise, asking for one character more than the limit lets Parse notice a line that is too
  // long.
  while (console::MoreLines(r) && lines.size() <= kMaxFileLines)
    lines.push_back(console::ReadTextLine(r, kMaxCaseLineChars + 1));
  console::CloseText(r);
  // A byte order mark that an editor put first is no text.
  const std::string mark = console::ToCp437("\xEF\xBB\xBF");
  // The lines are already converted when they arrive, so the mark is looked for in its converted
  // form. Left in place, it would stop the first keyword from being recognised.
  if (!lines.empty() && !mark.empty() && lines[0].compare(0, mark.size(), mark) == 0)
    lines[0].erase(0, mark.size());
  if (lines.size() > kMaxFileLines) {
    error = console::Cp437ToUtf8(shown) + " : plus de " + Thousands(static_cast<int64_t>(kMaxFileLines)) +
            " lignes, ce n'est pas un fichier de cas.";
    return false;
  }
  return ParseCases(lines, shown, out, error);
}

bool LinesMatch(std::string_view expected, std::string_view obtained, int decimals) {
  expected = TrimEnd(expected);
  obtained = TrimEnd(obtained);
  if (decimals == kExactNumbers) return expected == obtained;
  // With 2 decimals this is 0.005: 3.14 against 3.144 passes, 3.14 against 3.146 does not.
  const double tolerance = 0.5 * std::pow(10.0, -decimals);
  size_t i = 0, j = 0;
  while (i < expected.size() && j < obtained.size()) {
    // The two positions advance separately, since equal numbers may have different lengths, such
    // as 2.5 and 2.50.
    const size_t a = NumberAt(expected, i), b = NumberAt(obtained, j);
    // A number starts after what is no letter and no digit (not the 2 of x2).
    const bool startsA = a > 0 && (i == 0 || !Letter(expected[i - 1]));
    const bool startsB = b > 0 && (j == 0 || !Letter(obtained[j - 1]));
    if (startsA && startsB) {
      // The same digits are the same number, even past what a double holds.
      if (expected.substr(i, a) == obtained.substr(j, b)) {
        i += a;
        j += b;
        continue;
      }
      const double x = std::strtod(std::string(expected.substr(i, a)).c_str(), nullptr);
      const double y = std::strtod(std::string(obtained.substr(j, b)).c_str(), nullptr);
      // The slack covers the binary form of decimal numbers (2.675).
      if (!(std::fabs(x - y) <= tolerance * (1 + 1e-9) + 1e-12 * std::fabs(x))) return false;
      i += a;
      j += b;
      continue;
    }
    // Outside numbers the characters must agree one by one, inner blanks and case included.
    if (expected[i] != obtained[j]) return false;
    ++i;
    ++j;
  }
  // The loop ends when either line runs out. Text left over on one side is a difference, as with
  // "15" against "15 ok".
  return i == expected.size() && j == obtained.size();
}

Difference FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& obtained,
                           int decimals) {
  Difference d;
  // Going up to the longer list makes a missing or an extra line a difference too.
  const size_t n = std::max(expected.size(), obtained.size());
  for (size_t i = 0; i < n; ++i) {
    const bool e = i < expected.size(), o = i < obtained.size();
    // Both lines must exist to match, so an expected empty line is not met by output that stopped
    // before it.
    if (e && o && LinesMatch(expected[i], obtained[i], decimals)) continue;
    d.differs = true;
    d.line = i + 1;
    d.expectedLine = e;
    d.obtainedLine = o;
    if (e) d.expected = std::string(TrimEnd(expected[i]));
    if (o) d.obtained = std::string(TrimEnd(obtained[i]));
    break;
  }
  return d;
}

}  // namespace interp
