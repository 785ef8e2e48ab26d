// The cases file of Vérifier: any bytes are read or refused with a message
// that names the file, never more cases or lines than its bounds allow; a
// case read expects something; every line matches itself at every number of
// decimals, and a line with blanks added at its end still matches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "course/interpreter/cases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t nl; (nl = bytes.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(bytes.substr(start, nl - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));

  interp::CasesFile out;
  std::string error;
  if (!interp::ParseCases(lines, "F.TST", out, error)) {
    if (error.rfind("F.TST", 0) != 0) std::abort();
    return 0;
  }
  if (out.cases.empty() || out.cases.size() > interp::kMaxCases) std::abort();
  for (const interp::TestCase& c : out.cases) {
    if (c.expected.empty() || c.data.size() + c.expected.size() > interp::kMaxCaseLines) std::abort();
    for (const std::string& line : c.expected)
      for (int decimals : {interp::kExactNumbers, 0, 2, interp::kMaxDecimals})
        if (!interp::LinesMatch(line, line, decimals) || !interp::LinesMatch(line, line + "  ", decimals))
          std::abort();
  }
  return 0;
}
