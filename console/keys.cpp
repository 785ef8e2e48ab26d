// The key decoder. Bytes pile up in `pending` until they make one key; after
// every byte the pile is read again from its start, which keeps the decoder a
// plain function of the bytes so far (a sequence split across reads decodes
// as if it came whole) and costs nothing at these lengths.
#include "console/keys.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "console/cp437.h"
#include "console/key_codes.h"

namespace console {

namespace {

constexpr uint8_t kEsc = 0x1B;

// No key sequence is half this long; anything longer is garbage or a paste
// gone wrong, and must not grow without bound.
constexpr size_t kMaxSequence = 32;

constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;

enum class Key {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del,
  None
};

// The PC BIOS scan codes of each key, bare and with one modifier. Shift does
// not change the cursor keys on the PC, so their shifted code is the bare one.
struct ScanRow {
  uint8_t plain, shift, ctrl, alt;
};

constexpr ScanRow kScans[] = {
    {59, 84, 94, 104},   {60, 85, 95, 105},   {61, 86, 96, 106},   // F1-F3
    {62, 87, 97, 107},   {63, 88, 98, 108},   {64, 89, 99, 109},   // F4-F6
    {65, 90, 100, 110},  {66, 91, 101, 111},  {67, 92, 102, 112},  // F7-F9
    {68, 93, 103, 113},  {133, 135, 137, 139}, {134, 136, 138, 140},  // F10-F12
    {71, 71, 119, 151},  // Home
    {72, 72, 141, 152},  // Up
    {73, 73, 132, 153},  // PgUp
    {75, 75, 115, 155},  // Left
    {77, 77, 116, 157},  // Right
    {79, 79, 117, 159},  // End
    {80, 80, 145, 160},  // Down
    {81, 81, 118, 161},  // PgDn
    {82, 82, 146, 162},  // Ins
    {83, 83, 147, 163},  // Del
};

// Several modifiers at once: the PC keeps one, Alt before Ctrl before Shift.
uint8_t ScanFor(Key key, int mods) {
  const ScanRow& row = kScans[static_cast<int>(key)];
  if (mods & kAlt) return row.alt;
  if (mods & kCtrl) return row.ctrl;
  if (mods & kShift) return row.shift;
  return row.plain;
}

Key FKey(int n) { return static_cast<Key>(static_cast<int>(Key::F1) + n - 1); }

// Alt-letters go by the letter typed, whatever the layout: a..z.
constexpr uint8_t kAltLetter[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

void Extended(std::vector<uint8_t>& out, uint8_t scan) {
  out.push_back(0);
  out.push_back(scan);
}

void Plain(std::vector<uint8_t>& out, uint8_t b) {
  if (b == 0) {
    // Ctrl-Space sends NUL; a bare 0 would swallow the next key as its scan
    // code, so it becomes what the PC gives for Ctrl-@.
    Extended(out, 3);
  } else if (b == 0x7F) {
    out.push_back(8);
  } else {
    out.push_back(b);
  }
}

// Finals that name a key by letter: CSI/SS3 A..D H F (cursor), P..S (F1-F4).
Key LetterKey(uint8_t f) {
  switch (f) {
    case 'A': return Key::Up;
    case 'B': return Key::Down;
    case 'C': return Key::Right;
    case 'D': return Key::Left;
    case 'H': return Key::Home;
    case 'F': return Key::End;
    case 'P': return Key::F1;
    case 'Q': return Key::F2;
    case 'R': return Key::F3;
    case 'S': return Key::F4;
    default: return Key::None;
  }
}

// rxvt's lower-case arrows (Shift with CSI, Ctrl with SS3).
Key RxvtArrow(uint8_t f) {
  switch (f) {
    case 'a': return Key::Up;
    case 'b': return Key::Down;
    case 'c': return Key::Right;
    case 'd': return Key::Left;
    default: return Key::None;
  }
}

// The keypad in application mode (DECKPAM), should the terminal be left in
// it: its keys still type what is printed on them.
int KeypadChar(uint8_t f) {
  if (f >= 'p' && f <= 'y') return '0' + (f - 'p');
  switch (f) {
    case 'M': return 13;
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    case 'X': return '=';
    default: return -1;
  }
}

struct Numbered {
  Key key;
  int mods;
};

// CSI 25~..34~ are VT220 F13..F20 (27 and 30 are gaps), which terminals use
// for different shifted keys:
// - rxvt and the kernel's own console map: Shift-F3..F10.
// - kbd keymaps, on most installed consoles: Shift-F6 is 32~. The program
//   uses Shift-F6 and never Shift-F8, so on the console 32~ is Shift-F6.
// - xterm-family TERM: xterm -kt vt220 sends Ctrl-F3..F10 here, while screen
//   hands on rxvt's and the console's Shift-F6 (29~, 32~) as they came. The
//   program uses Ctrl-F5/F7/F9 and Shift-F6 but neither Ctrl-F6 nor Ctrl-F8,
//   so 29~ and 32~ are Shift-F6 and the rest are Ctrl.
using HighRow = Numbered;
constexpr HighRow kNone{Key::None, 0};
constexpr HighRow kHighRxvt[10] = {
    {Key::F3, kShift}, {Key::F4, kShift}, kNone, {Key::F5, kShift}, {Key::F6, kShift},
    kNone, {Key::F7, kShift}, {Key::F8, kShift}, {Key::F9, kShift}, {Key::F10, kShift}};
constexpr HighRow kHighLinux[10] = {
    {Key::F3, kShift}, {Key::F4, kShift}, kNone, {Key::F5, kShift}, {Key::F6, kShift},
    kNone, {Key::F7, kShift}, {Key::F6, kShift}, {Key::F9, kShift}, {Key::F10, kShift}};
constexpr HighRow kHighXterm[10] = {
    {Key::F3, kCtrl}, {Key::F4, kCtrl}, kNone, {Key::F5, kCtrl}, {Key::F6, kShift},
    kNone, {Key::F7, kCtrl}, {Key::F6, kShift}, {Key::F9, kCtrl}, {Key::F10, kCtrl}};

// The key of CSI n~. `direct` is set when the modifiers come in their own
// right (xterm's ;m, rxvt's $ and @): then 23/24 are F11/F12 everywhere,
// instead of standing for Shift-F1/F2 as rxvt and the console send them.
bool NumberKey(int n, TermFamily family, bool direct, Numbered& out) {
  out.mods = 0;
  switch (n) {
    case 1: case 7: out.key = Key::Home; return true;  // VT220 / rxvt
    case 4: case 8: out.key = Key::End; return true;
    case 2: out.key = Key::Ins; return true;
    case 3: out.key = Key::Del; return true;
    case 5: out.key = Key::PgUp; return true;
    case 6: out.key = Key::PgDn; return true;
    default: break;
  }
  if (n >= 11 && n <= 15) {  // rxvt and PuTTY F1-F5
    out.key = FKey(n - 10);
    return true;
  }
  if (n >= 17 && n <= 21) {
    out.key = FKey(n - 11);
    return true;
  }
  if (n == 23 || n == 24) {
    if (direct || family == TermFamily::Xterm) {
      out.key = n == 23 ? Key::F11 : Key::F12;
    } else {
      out.key = n == 23 ? Key::F1 : Key::F2;
      out.mods = kShift;
    }
    return true;
  }
  if (n >= 25 && n <= 34) {
    const HighRow* table = family == TermFamily::Rxvt    ? kHighRxvt
                           : family == TermFamily::Linux ? kHighLinux
                                                         : kHighXterm;
    const HighRow& row = table[n - 25];
    if (row.key == Key::None) return false;
    out.key = row.key;
    out.mods = row.mods;
    return true;
  }
  return false;
}

// Numeric parameters; an empty one is -1 (the default).
struct Params {
  int count = 0;
  int value[3] = {-1, -1, -1};
};

bool ParseParams(std::string_view text, Params& p) {
  if (text.empty()) return true;
  size_t i = 0;
  while (true) {
    if (p.count == 3) return false;
    int v = -1;
    while (i < text.size() && text[i] != ';') {
      if (text[i] < '0' || text[i] > '9') return false;  // private markers: ? < = >
      v = (v < 0 ? 0 : v) * 10 + (text[i] - '0');
      if (v > 9999) return false;
      ++i;
    }
    p.value[p.count++] = v;
    if (i == text.size()) return true;
    ++i;  // the ';'
  }
}

// xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4 (+ Meta 8, taken
// as Alt). -1 when it is none of those.
int ModsFromParam(int m) {
  if (m == -1) return 0;
  if (m < 1 || m > 16) return -1;
  const int bits = m - 1;
  int mods = 0;
  if (bits & 1) mods |= kShift;
  if (bits & 2) mods |= kAlt;
  if (bits & 4) mods |= kCtrl;
  if (bits & 8) mods |= kAlt;
  return mods;
}

// A complete CSI (csi true) or SS3 sequence without intermediates: emits its
// key, or nothing when the table does not know it.
void DecodeSequence(bool csi, std::string_view params, uint8_t final, bool alt,
                    TermFamily family, std::vector<uint8_t>& out) {
  Params p;
  if (!ParseParams(params, p)) return;
  const int mods = alt ? kAlt : 0;

  if (csi) {
    if (final == '~' || final == '$' || final == '^' || final == '@') {
      if (p.count < 1 || p.count > 2 || p.value[0] < 0) return;
      const int suffix = final == '$'   ? kShift
                         : final == '^' ? kCtrl
                         : final == '@' ? kCtrl | kShift
                                        : 0;
      int m = 0;
      if (p.count == 2 && (m = ModsFromParam(p.value[1])) < 0) return;
      Numbered k;
      if (!NumberKey(p.value[0], family, p.count == 2 || final == '$' || final == '@', k))
        return;
      Extended(out, ScanFor(k.key, mods | suffix | m | k.mods));
      return;
    }
    if (final == 'Z') {  // Shift-Tab
      if (p.count == 0) Extended(out, 15);
      return;
    }
    if (const Key k = RxvtArrow(final); k != Key::None) {
      if (p.count == 0) Extended(out, ScanFor(k, mods | kShift));
      return;
    }
  } else {
    if (const Key k = RxvtArrow(final); k != Key::None) {
      if (p.count == 0) Extended(out, ScanFor(k, mods | kCtrl));
      return;
    }
    if (const int c = KeypadChar(final); c >= 0) {
      if (p.count == 0) out.push_back(static_cast<uint8_t>(c));
      return;
    }
  }

  // A key named by its final letter: bare, "m" (Konsole's SS3 3R, old xterm's
  // CSI 5D) or "1;m" (CSI 1;5D, and SS3 1;3R from older terminals).
  const Key key = LetterKey(final);
  if (key == Key::None) return;
  int m;
  if (p.count == 0) {
    m = 0;
  } else if (p.count == 1) {
    m = ModsFromParam(p.value[0]);
  } else if (p.count == 2 && (p.value[0] == 1 || p.value[0] == -1)) {
    m = ModsFromParam(p.value[1]);
  } else {
    return;
  }
  if (m < 0) return;
  Extended(out, ScanFor(key, mods | m));
}

bool IsSequenceByte(uint8_t b) { return b >= 0x20 && b <= 0x7E; }

// Each Parse function looks at pending from its start and either emits the
// key found there and returns how many bytes it took, or returns 0 to wait for
// more. With `timeout` no more is coming: it always takes something.

size_t ParseUtf8(std::string_view s, bool timeout, std::vector<uint8_t>& out) {
  const Utf8Lead lead = Utf8LeadOf(static_cast<uint8_t>(s[0]));
  // A stray continuation or an impossible lead byte (ASCII never comes here).
  if (lead.length < 2) return 1;
  const size_t len = lead.length;
  const uint8_t lo = lead.lo, hi = lead.hi;  // allowed range of the second byte
  char32_t c = lead.bits;
  for (size_t k = 1; k < len; ++k) {
    if (k == s.size()) return timeout ? k : 0;
    const auto b = static_cast<uint8_t>(s[k]);
    if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF))
      return k;  // cut short: drop the fragment, the new byte starts afresh
    c = (c << 6) | (b & 0x3F);
  }
  // Below 128 CP437 only has the glyphs of control bytes: a typed "↑" must
  // not become Ctrl-X.
  const int code = UnicodeToCp437(c);
  if (code >= 0x80) out.push_back(static_cast<uint8_t>(code));
  return len;
}

// pending[intro] is '[' or 'O'; alt when an extra Esc came before it.
size_t ParseSequence(const KeyDecoder& d, size_t intro, bool alt, bool timeout,
                     std::vector<uint8_t>& out) {
  const std::string& s = d.pending;
  const bool csi = s[intro] == '[';
  const size_t j = intro + 1;

  // The introducer with nothing after it was a key of its own. With an Esc
  // before it, that Esc is the Esc key and the rest is read again. ESC O is
  // Alt-Shift-O, so Alt-O; ESC [ is Alt-[, which has no code here, so it
  // gives what was typed: Esc, then '['.
  auto bare = [&]() -> size_t {
    if (!alt && !csi) {
      Extended(out, kAltLetter['o' - 'a']);
      return 2;
    }
    out.push_back(27);
    return 1;
  };
  if (j == s.size()) return timeout ? bare() : 0;
  if (!IsSequenceByte(static_cast<uint8_t>(s[j]))) return bare();

  if (csi && s[j] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (j + 1 == s.size()) return timeout ? s.size() : 0;
    const auto f = static_cast<uint8_t>(s[j + 1]);
    if (!IsSequenceByte(f)) return j + 1;
    if (f >= 'A' && f <= 'E') Extended(out, ScanFor(FKey(f - 'A' + 1), alt ? kAlt : 0));
    return j + 2;
  }

  bool intermediates = false;
  bool digitsOnly = true;
  size_t k = j;
  for (; k < s.size(); ++k) {
    const auto b = static_cast<uint8_t>(s[k]);
    // rxvt's Shift suffix is an intermediate byte to ECMA-48, but after a
    // bare number nothing else follows it.
    if (csi && b == '$' && !intermediates && digitsOnly && k > j) break;
    if (b >= 0x30 && b <= 0x3F) {
      if (b < '0' || b > '9') digitsOnly = false;
      continue;
    }
    if (b >= 0x20 && b <= 0x2F) {
      intermediates = true;
      continue;
    }
    if (b >= 0x40 && b <= 0x7E) break;
    // A control byte or Esc inside a sequence: the sequence is broken. Drop
    // it and let the new byte start afresh.
    return k;
  }
  if (k == s.size()) return timeout ? s.size() : 0;
  if (!intermediates)
    DecodeSequence(csi, std::string_view(s).substr(j, k - j), static_cast<uint8_t>(s[k]),
                   alt, d.family, out);
  return k + 1;
}

size_t ParseOne(const KeyDecoder& d, bool timeout, std::vector<uint8_t>& out) {
  const std::string& s = d.pending;
  const auto b0 = static_cast<uint8_t>(s[0]);
  if (b0 >= 0x80) return ParseUtf8(s, timeout, out);
  if (b0 != kEsc) {
    Plain(out, b0);
    return 1;
  }
  if (s.size() == 1) {
    if (!timeout) return 0;
    out.push_back(27);
    return 1;
  }
  size_t intro = 1;
  bool alt = false;
  if (static_cast<uint8_t>(s[1]) == kEsc) {
    // Esc Esc: rxvt's Alt before a sequence, or Esc pressed twice. Only what
    // follows tells; anything but a sequence makes the first Esc a key.
    if (s.size() == 2) {
      if (!timeout) return 0;
      out.push_back(27);
      return 1;
    }
    if (s[2] != '[' && s[2] != 'O') {
      out.push_back(27);
      return 1;
    }
    intro = 2;
    alt = true;
  }
  const auto c = static_cast<uint8_t>(s[intro]);
  if (c == '[' || c == 'O') return ParseSequence(d, intro, alt, timeout, out);

  // Esc and one byte: Alt with a letter (either case, as on the PC) or a
  // digit. Alt with anything else has no code the program knows, so the Esc
  // stays the key the student pressed and the byte is read again as itself.
  // Alt-1 to Alt-9 and Alt-0 are F1 to F10: desktop terminals keep some
  // F-keys for themselves (the help on F1, the menu bar on F10), and laptops
  // want Fn for them, so every F-key the program reads has a second way in.
  if (c >= 'a' && c <= 'z') {
    Extended(out, kAltLetter[c - 'a']);
    return 2;
  }
  if (c >= 'A' && c <= 'Z') {
    Extended(out, kAltLetter[c - 'A']);
    return 2;
  }
  if (c >= '1' && c <= '9') {
    Extended(out, static_cast<uint8_t>(kScanF1 + (c - '1')));
    return 2;
  }
  if (c == '0') {
    Extended(out, kScanF10);
    return 2;
  }
  out.push_back(27);
  return 1;
}

void Settle(KeyDecoder& d, bool timeout, std::vector<uint8_t>& out) {
  while (!d.pending.empty()) {
    const size_t n = ParseOne(d, timeout, out);
    if (n == 0) break;
    d.pending.erase(0, n);
  }
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

TermFamily TermFamilyFromName(std::string_view term) {
  if (StartsWith(term, "screen.")) term.remove_prefix(7);
  if (StartsWith(term, "rxvt")) return TermFamily::Rxvt;
  if (StartsWith(term, "linux") || StartsWith(term, "con")) return TermFamily::Linux;
  return TermFamily::Xterm;
}

int EscDelayMs() {
  constexpr int kDefault = 50;
  const char* env = std::getenv("ESCDELAY");
  if (env == nullptr) return kDefault;
  const char* end = env + std::strlen(env);
  int ms = 0;
  const auto [ptr, ec] = std::from_chars(env, end, ms);
  // Past five seconds Esc would feel broken; such a value is a mistake.
  if (ec != std::errc() || ptr != end || ptr == env || ms < 1 || ms > 5000) return kDefault;
  return ms;
}

void InitDecoder(KeyDecoder& d, TermFamily family) {
  d = KeyDecoder{};
  d.family = family;
}

void FeedByte(KeyDecoder& d, uint8_t byte, std::vector<uint8_t>& out) {
  if (d.discarding) {
    // The tail of an overlong sequence, up to and with its final byte.
    if (byte >= 0x20 && byte <= 0x3F) return;
    d.discarding = false;
    if (byte >= 0x40 && byte <= 0x7E) return;
  }
  d.pending.push_back(static_cast<char>(byte));
  Settle(d, false, out);
  if (d.pending.size() >= kMaxSequence) {
    d.pending.clear();
    d.discarding = true;
  }
}

void DecoderTimeout(KeyDecoder& d, std::vector<uint8_t>& out) {
  Settle(d, true, out);
  d.discarding = false;
}

bool DecoderPending(const KeyDecoder& d) { return !d.pending.empty() || d.discarding; }

}  // namespace console
