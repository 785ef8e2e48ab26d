// The line reader against a plain model of the reading rules: the bytes up to
// the first 26, cut at every LF, a CR before an LF dropped, each line in its
// shell form (Windows-1252 when the file's first 64 KiB say so) and cut to
// the limit. Skipping must land on the same lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/textfile.h"

namespace {

std::vector<std::string> ModelLines(std::string bytes) {
  const size_t eof = bytes.find('\x1A');
  if (eof != std::string::npos) bytes.resize(eof);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    if (lf == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    size_t end = lf;
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.push_back(bytes.substr(start, end - start));
    start = lf + 1;
  }
  return lines;
}

bool Attach(console::TextReader& r, std::vector<char>& copy) {
  // fmemopen wants a buffer of at least one byte; an empty input is read
  // from a one-byte buffer that the stream's size hides.
  std::FILE* f = fmemopen(copy.data(), copy.size() - 1, "rb");
  if (!f) return false;
  console::AttachText(r, f);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<char> copy(bytes.begin(), bytes.end());
  copy.push_back('\0');
  const std::vector<std::string> model = ModelLines(bytes);
  const std::string sample = bytes.substr(0, std::min(bytes.find('\x1A'), size_t{64 * 1024}));
  const bool windows1252 =
      console::DetectTextEncoding(sample) == console::TextEncoding::kWindows1252;

  for (size_t limit : {size_t{0}, size_t{1}, size_t{3}, size_t{120}}) {
    console::TextReader r;
    if (!Attach(r, copy)) return 0;
    size_t n = 0;
    while (console::MoreLines(r)) {
      const std::string line = console::ReadTextLine(r, limit);
      if (line.size() > limit) std::abort();
      if (n >= model.size()) std::abort();
      const std::string want = console::FileLineToCp437(model[n], windows1252).substr(0, limit);
      if (line != want) std::abort();
      ++n;
    }
    if (n != model.size()) std::abort();
    console::CloseText(r);
  }

  // Skip to a line chosen by the input and read it.
  if (!model.empty()) {
    const size_t k = data[0] % (model.size() + 1);
    console::TextReader r;
    if (!Attach(r, copy)) return 0;
    console::SkipLines(r, static_cast<long>(k));
    if (console::MoreLines(r) != (k < model.size())) std::abort();
    if (k < model.size() &&
        console::ReadTextLine(r, 120) != console::FileLineToCp437(model[k], windows1252).substr(0, 120))
      std::abort();
    console::CloseText(r);
  }
  return 0;
}
