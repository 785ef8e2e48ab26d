// Placeholder until the file services land.
#include "console/textfile.h"

namespace console {
std::string ResolveName(std::string_view name) { return std::string(name); }
bool OpenText(TextReader& r, std::string_view name) {
  r.file = std::fopen(std::string(name).c_str(), "rb");
  r.ended = r.file == nullptr;
  return r.file != nullptr;
}
bool MoreLines(TextReader& r) {
  if (!r.file || r.ended) return false;
  int c = std::fgetc(r.file);
  if (c == EOF || c == 26) {
    r.ended = true;
    return false;
  }
  std::ungetc(c, r.file);
  return true;
}
std::string ReadTextLine(TextReader& r, size_t maxChars) {
  std::string s;
  if (!MoreLines(r)) return s;
  int c;
  while ((c = std::fgetc(r.file)) != EOF && c != '\n') {
    if (c == 26) { r.ended = true; break; }
    s.push_back(static_cast<char>(c));
  }
  if (!s.empty() && s.back() == '\r') s.pop_back();
  if (s.size() > maxChars) s.resize(maxChars);
  return s;
}
void SkipLines(TextReader& r, long n) {
  for (long i = 0; i < n && MoreLines(r); ++i) ReadTextLine(r, 0);
}
void CloseText(TextReader& r) {
  if (r.file) std::fclose(r.file);
  r.file = nullptr;
  r.ended = true;
}
bool CreateText(TextWriter& w, std::string_view name) {
  w.file = std::fopen(std::string(name).c_str(), "wb");
  w.failed = w.file == nullptr;
  return w.file != nullptr;
}
bool AppendText(TextWriter& w, std::string_view name) {
  w.file = std::fopen(std::string(name).c_str(), "ab");
  w.failed = w.file == nullptr;
  return w.file != nullptr;
}
bool WriteTextRaw(TextWriter& w, std::string_view bytes) {
  if (!w.file) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), w.file) != bytes.size()) w.failed = true;
  return !w.failed;
}
bool WriteTextLine(TextWriter& w, std::string_view cp437) {
  return WriteTextRaw(w, cp437) && WriteTextRaw(w, "\r\n");
}
bool CloseWriter(TextWriter& w) {
  bool ok = w.file && !w.failed;
  if (w.file && std::fclose(w.file) != 0) ok = false;
  w.file = nullptr;
  return ok;
}
bool DeleteTextFile(std::string_view name) { return std::remove(std::string(name).c_str()) == 0; }
bool FileExists(std::string_view name) {
  std::FILE* f = std::fopen(std::string(name).c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}
}  // namespace console
