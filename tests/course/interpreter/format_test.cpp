// Writing values (ECRIRE, the trace) and turning texts into file and
// terminal bytes.
#include <gtest/gtest.h>

#include <cmath>

#include "console/cp437.h"
#include "course/interpreter/value_format.h"

using namespace interp;

namespace {

std::string Shown(VType t, Slot v) {
  Text out;
  AppendShown(out, t, v);
  return console::Cp437ToUtf8(ToFileText(out));
}

Slot I(int64_t v) {
  Slot s;
  s.i = v;
  return s;
}

Slot R(double v) {
  Slot s;
  s.r = v;
  return s;
}

}  // namespace

TEST(FormatReal, FractionalDigitsWithoutUselessZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2.5, "2.5"},
      {3.0, "3"},
      {1.0 / 3.0, "0.333333"},
      {2.0 / 3.0, "0.666667"},
      {-0.25, "-0.25"},
      {100.0 / 3.0, "33.333333"},
      {0.1 + 0.2, "0.3"},
      {0.0, "0"},
      {-0.0, "0"},
      {1e-4, "0.0001"},
      {1e-6, "0.000001"},
      {-1e-6, "-0.000001"},
      {1.2345e-5, "0.0000123"},
      {5.5e-6, "0.0000055"},
      {9.99e-7, "9.99E-7"},
      {-1e-7, "-1E-7"},
      {1.2345e-7, "1.2345E-7"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      {-2.0000004, "-2"},
      {1e308, "1E308"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.value), c.text) << c.value;
}

TEST(FormatValue, EachTypeAsEcrireAndAsTheTraceShowsIt) {
  Str text{U"été", true};
  Slot str;
  str.p = &text;
  Str unsetText;
  Slot unsetStr;
  unsetStr.p = &unsetText;
  const struct {
    VType type;
    Slot value;
    const char* written;
    const char* shown;
  } cases[] = {
      {VType::kInt, I(-42), "-42", "-42"},
      {VType::kInt, I(kMaxInt), "9223372036854775807", "9223372036854775807"},
      {VType::kReal, R(2.5), "2.5", "2.5"},
      {VType::kBool, I(1), "VRAI", "VRAI"},
      {VType::kBool, I(0), "FAUX", "FAUX"},
      {VType::kChar, I('x'), "x", "'x'"},
      {VType::kChar, I(' '), " ", "' '"},
      {VType::kStr, str, "été", "\"été\""},
      {VType::kInt, I(kUnsetInt), nullptr, "?"},
      {VType::kReal, UnsetSlot(VType::kReal), nullptr, "?"},
      {VType::kStr, unsetStr, nullptr, "?"},
  };
  for (const auto& c : cases) {
    if (c.written) {
      Text out;
      AppendValue(out, c.type, c.value);
      EXPECT_EQ(console::Cp437ToUtf8(ToFileText(out)), c.written);
    }
    EXPECT_EQ(Shown(c.type, c.value), c.shown);
  }
}

TEST(TextBytes, FileLinesAreCp437AndNeverBrokenByAValue) {
  // A line end or byte 26 inside a value would split the file's line or end
  // the file for every reader.
  const std::u32string text = U"a\nb\rc\x1A" U"d\x01é€";
  const std::string file = ToFileText(text);
  EXPECT_EQ(file, std::string("a?b?c?d\x01\x82" "EUR"));
  std::string screen;
  AppendScreenText(screen, text);
  // On the terminal a control character is its glyph, never a command.
  EXPECT_EQ(screen, "a?b?c?d☺é€");
  screen.clear();
  AppendScreenText(screen, U"\x1B[2J\t");
  EXPECT_EQ(screen, "←[2J\t");
  // CHR(155) and CHR(157) are CSI and OSC to an xterm in UTF-8 too.
  screen.clear();
  AppendScreenText(screen, U"\x9B" U"2J\x9D" U"0;x\x85\xA0é");
  EXPECT_EQ(screen, "?2J?0;x?\u00A0é");
}

TEST(TextBytes, Utf8NamesDecode) {
  EXPECT_EQ(FromUtf8("Élève"), U"Élève");
  EXPECT_EQ(FromUtf8("abc"), U"abc");
}
