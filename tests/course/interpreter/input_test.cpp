// What LIRE accepts for each type, and the reason it gives otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "course/interpreter/value_input.h"
#include "course/interpreter/value_format.h"

using namespace interp;

// Runs raw input lines through ParseInput for one type at a time and checks the outcome: the flag,
// the stored value and, on refusal, the reason. Number lines go through FromUtf8 first, while the
// boolean, character and string tests pass decoded text directly. The last test checks
// InputLineText, which turns the bytes of a line into text.
TEST(ParseInput, Integers) {
  const struct {
    const char* line;
    bool ok;
    int64_t value;
    const char* reasonPart;
  } cases[] = {
      {"5", true, 5, nullptr},
      {"  -12  ", true, -12, nullptr},
      {"+7", true, 7, nullptr},
      {"007", true, 7, nullptr},
      {"9223372036854775807", true, kMaxInt, nullptr},
      {"-9223372036854775807", true, -kMaxInt, nullptr},
      // The one value an ENTIER cannot hold: it marks a variable without value.
      {"-9223372036854775808", false, 0, "dépasse la capacité d'un ENTIER"},
      {"99999999999999999999", false, 0, "dépasse la capacité d'un ENTIER"},
      {"3.5", false, 0, "est un REEL"},
      {"3,5", false, 0, "est un REEL"},
      {"1e3", false, 0, "est un REEL"},
      {"abc", false, 0, "n'est pas un nombre entier"},
      {"12abc", false, 0, "n'est pas un nombre entier"},
      {"- 5", false, 0, "n'est pas un nombre entier"},
      {"3 8", false, 0, "une seule valeur par ligne"},
      {" 1\t2 3 ", false, 0, "une seule valeur par ligne"},
      {"3 huit", false, 0, "n'est pas un nombre entier"},
      {"", false, 0, "aucune valeur"},
      {"   ", false, 0, "aucune valeur"},
  };
  for (const auto& c : cases) {
    const InputValue v = ParseInput(VType::kInt, FromUtf8(c.line));
    EXPECT_EQ(v.ok, c.ok) << c.line;
    if (c.ok) {
      // The value counts only for accepted lines; the 0 in a refused row is filler.
      EXPECT_EQ(v.value.i, c.value) << c.line;
    }
    if (c.reasonPart) {
      // Only a fragment is looked for, so the words around it may change. The fragment also tells
      // refusals apart: "3 8" is two values, while "3 huit" is not a whole number at all.
      EXPECT_NE(v.reason.find(c.reasonPart), std::string::npos) << c.line << ": " << v.reason;
    }
  }
}

TEST(ParseInput, Reals) {
  const struct {
    const char* line;
    bool ok;
    double value;
  } cases[] = {
      {"2.5", true, 2.5},   {"2,5", true, 2.5},   {"-3", true, -3},     {".5", true, 0.5},
      {"5.", true, 5},      {"1e3", true, 1000},  {"1.5E-2", true, 0.015}, {"-0", true, 0},
      {"1e999", false, 0},  {"abc", false, 0},    {"1e", false, 0},     {"", false, 0},
      {"nan", false, 0},    {"inf", false, 0},    {"0x10", false, 0},
  };
  for (const auto& c : cases) {
    const InputValue v = ParseInput(VType::kReal, FromUtf8(c.line));
    EXPECT_EQ(v.ok, c.ok) << c.line;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v.value.r, c.value) << c.line;
      // EXPECT_DOUBLE_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check. The "-0"
      // row depends on it.
      EXPECT_FALSE(std::signbit(v.value.r) && v.value.r == 0) << "negative zero from " << c.line;
    } else {
      EXPECT_FALSE(v.reason.empty());
    }
  }
}

TEST(ParseInput, SeveralRealsOnOneLineAskForOneALine) {
  // The comma in "1,5 2,5" is a decimal mark, so the line holds two values, split by the blank.
  for (const char* line : {"2.5 3", "1,5 2,5"}) {
    const InputValue v = ParseInput(VType::kReal, FromUtf8(line));
    EXPECT_FALSE(v.ok) << line;
    EXPECT_NE(v.reason.find("une seule valeur par ligne"), std::string::npos) << line << ": " << v.reason;
  }
}

TEST(ParseInput, BooleansCharactersAndStrings) {
  EXPECT_EQ(ParseInput(VType::kBool, U"vrai").value.i, 1);
  EXPECT_EQ(ParseInput(VType::kBool, U" FAUX ").value.i, 0);
  EXPECT_FALSE(ParseInput(VType::kBool, U"oui").ok);
  EXPECT_FALSE(ParseInput(VType::kBool, U"1").ok);

  EXPECT_EQ(ParseInput(VType::kChar, U"é").value.i, U'é');
  // Blanks around a character are dropped, yet a line that is just one blank gives the blank
  // itself, as the next check shows.
  EXPECT_EQ(ParseInput(VType::kChar, U"  z ").value.i, 'z');
  EXPECT_EQ(ParseInput(VType::kChar, U" ").value.i, ' ');
  const InputValue two = ParseInput(VType::kChar, U"ab");
  EXPECT_FALSE(two.ok);
  EXPECT_NE(two.reason.find("un seul CARACTERE"), std::string::npos);
  EXPECT_FALSE(ParseInput(VType::kChar, U"").ok);

  // A CHAINE is the line as typed, blanks and all, empty included.
  EXPECT_EQ(ParseInput(VType::kStr, U"  deux mots ").text, U"  deux mots ");
  // An empty line is a valid string here, though the same line is refused for a character or a
  // number.
  EXPECT_TRUE(ParseInput(VType::kStr, U"").ok);
}

TEST(InputLineText, Utf8OrCp437) {
  // The two bytes C3 A9 form one valid UTF-8 character, so they give one é and not two CP437
  // characters.
  EXPECT_EQ(InputLineText("caf\xC3\xA9"), U"café");
  // Not valid UTF-8: taken as CP437 bytes (0x82 is é there).
  EXPECT_EQ(InputLineText("caf\x82"), U"café");
  EXPECT_EQ(InputLineText("plain"), U"plain");
}
