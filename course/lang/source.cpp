// Reading a source: lines, encodings, decoding to code points.
#include "course/lang/front_end.h"

namespace lang {

Source LoadSource(std::string_view path) {
  Source s;
  s.path = std::string(path);
  return s;
}

Source SourceFromBytes(std::string_view) {
  Source s;
  s.loaded = true;
  return s;
}

std::string EncodeText(std::u32string_view, Encoding) { return {}; }
std::string ToUtf8(std::u32string_view) { return {}; }

}  // namespace lang
