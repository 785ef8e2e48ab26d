#include "console/cp437.h"

#include <array>

namespace console {

const char32_t kCp437ToUnicode[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

int UnicodeToCp437(char32_t c) {
  if (c < 0x20) return static_cast<int>(c);
  if (c < 0x7F) return static_cast<int>(c);
  for (int b = 0x7F; b < 256; ++b)
    if (kCp437ToUnicode[b] == c) return b;
  // The glyphs of the control bytes stand for those bytes too.
  for (int b = 1; b < 0x20; ++b)
    if (kCp437ToUnicode[b] == c) return b;
  return -1;
}

namespace {

// Decodes one UTF-8 character at s[i]; returns its length, or 0 when malformed.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& out) {
  const Utf8Lead lead = Utf8LeadOf(static_cast<uint8_t>(s[i]));
  if (lead.length == 0 || i + lead.length > s.size()) return 0;
  char32_t c = lead.bits;
  for (size_t k = 1; k < lead.length; ++k) {
    const auto b = static_cast<uint8_t>(s[i + k]);
    if (b < (k == 1 ? lead.lo : 0x80) || b > (k == 1 ? lead.hi : 0xBF)) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  out = c;
  return lead.length;
}

}  // namespace

Utf8Lead Utf8LeadOf(uint8_t b) {
  Utf8Lead lead;
  if (b < 0x80) {
    lead.length = 1;
    lead.bits = b;
  } else if (b >= 0xC2 && b <= 0xDF) {
    lead.length = 2;
    lead.bits = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    lead.length = 3;
    lead.bits = b & 0x0F;
    if (b == 0xE0) lead.lo = 0xA0;
    if (b == 0xED) lead.hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    lead.length = 4;
    lead.bits = b & 0x07;
    if (b == 0xF0) lead.lo = 0x90;
    if (b == 0xF4) lead.hi = 0x8F;
  }
  return lead;
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    char32_t c;
    const size_t n = DecodeUtf8(bytes, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string_view Cp437Fallback(char32_t c) {
  switch (c) {
    case 0x2018: case 0x2019: case 0x201A: case 0x2032: return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x2033: return "\"";
    case 0x0153: return "oe";
    case 0x0152: return "OE";
    case 0x2026: return "...";
    case 0x2013: case 0x2014: case 0x2212: return "-";
    case 0x20AC: return "EUR";
    case 0x00D7: return "x";   // the multiplication sign
    case 0x00A0: return " ";
    case 0x00C0: case 0x00C1: case 0x00C2: case 0x00C3: return "A";
    case 0x00C8: case 0x00CA: case 0x00CB: return "E";
    case 0x00CC: case 0x00CD: case 0x00CE: case 0x00CF: return "I";
    case 0x00D2: case 0x00D3: case 0x00D4: case 0x00D5: return "O";
    case 0x00D9: case 0x00DA: case 0x00DB: return "U";
    case 0x0178: case 0x00DD: return "Y";
    case 0x00E3: return "a";
    case 0x00F5: return "o";
    default: return {};
  }
}

void AppendCp437(std::string& out, char32_t c) {
  const int b = UnicodeToCp437(c);
  if (b >= 0) {
    out.push_back(static_cast<char>(b));
    return;
  }
  const std::string_view near = Cp437Fallback(c);
  if (near.empty())
    out.push_back('?');
  else
    out.append(near);
}

std::string ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t c;
    size_t n = DecodeUtf8(utf8, i, c);
    if (n == 0) {
      out.push_back('?');
      ++i;
      continue;
    }
    AppendCp437(out, c);
    i += n;
  }
  return out;
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the rest above 0x9F is Latin-1.
constexpr char32_t k1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// Valid UTF-8 but for a sequence that the end of the sample cuts.
bool Utf8Sample(std::string_view s) {
  if (IsValidUtf8(s)) return true;
  for (size_t cut = 1; cut <= 3 && cut < s.size(); ++cut) {
    const auto b = static_cast<uint8_t>(s[s.size() - cut]);
    if ((b & 0xC0) == 0x80) continue;
    const Utf8Lead lead = Utf8LeadOf(b);
    return lead.length > cut && IsValidUtf8(s.substr(0, s.size() - cut));
  }
  return false;
}

}  // namespace

TextEncoding DetectTextEncoding(std::string_view sample) {
  if (Utf8Sample(sample)) return TextEncoding::kUtf8;
  static constexpr std::string_view k1252Letters =
      "\xE9\xE8\xEA\xEB\xE0\xE2\xE7\xF4\xFB\xF9\xEE\xEF\xC9\xC8\xC0\xC7";
  static constexpr std::string_view kCp437Letters =
      "\x82\x8A\x88\x89\x85\x83\x87\x93\x96\x97\x8C\x8B\x90\x80";
  size_t w = 0, d = 0, euros = 0;
  for (size_t i = 0; i < sample.size(); ++i) {
    const char ch = sample[i];
    if (static_cast<uint8_t>(ch) < 0x80) continue;
    // A Windows-1252 letter followed by 80-BF is rather broken UTF-8 (é is
    // C3 A9): French puts a letter, a blank or a sign after an accent.
    const bool continued = i + 1 < sample.size() && (static_cast<uint8_t>(sample[i + 1]) & 0xC0) == 0x80;
    if (k1252Letters.find(ch) != std::string_view::npos) {
      if (!continued) ++w;
    } else if (kCp437Letters.find(ch) != std::string_view::npos) {
      ++d;
      if (static_cast<uint8_t>(ch) == 0x80) ++euros;
    }
  }
  // 80 is € in Windows-1252 and Ç, a rare capital, in CP437: beside
  // Windows-1252 letters it is a euro sign, not a vote for CP437.
  if (w > 0) d -= euros;
  return w > d ? TextEncoding::kWindows1252 : TextEncoding::kCp437;
}

char32_t Windows1252ToUnicode(uint8_t b) {
  if (b < 0x80 || b >= 0xA0) return b;
  return k1252High[b - 0x80];
}

int UnicodeToWindows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (k1252High[i] == c) return 0x80 + i;
  return -1;
}

std::string Windows1252ToCp437(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<uint8_t>(ch);
    if (b < 0x80)
      out.push_back(ch);
    else
      AppendCp437(out, Windows1252ToUnicode(b));
  }
  return out;
}

std::string FileLineToCp437(std::string_view raw, bool windows1252) {
  bool nonAscii = false;
  for (char ch : raw)
    if (static_cast<unsigned char>(ch) >= 0x80) {
      nonAscii = true;
      break;
    }
  if (!nonAscii) return std::string(raw);
  if (IsValidUtf8(raw)) return ToCp437(raw);
  return windows1252 ? Windows1252ToCp437(raw) : std::string(raw);
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char ch : cp437) AppendUtf8(out, kCp437ToUnicode[static_cast<unsigned char>(ch)]);
  return out;
}

}  // namespace console
