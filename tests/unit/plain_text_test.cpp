// The course programs' messages on a plain terminal: wrapped between words,
// the screen cleared first.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console/plain_text.h"

using console::WrapWords;

// Words are joined by single blanks while they fit. A word wider than the line is cut: 25 letters
// at width 10 give 10, 10 and 5. Empty text still gives one empty line.
TEST(PlainText, LongMessagesAreWrappedBetweenWords) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
    // Counted in characters: "été était" fits a width of 9 although it takes 12 bytes in UTF-8.
    size_t width;
    Lines lines;
  } cases[] = {
      {"", 10, {""}},
      {"court", 10, {"court"}},
      {"un deux trois quatre", 10, {"un deux", "trois", "quatre"}},
      {"exactement", 10, {"exactement"}},
      {"anticonstitutionnellement", 10, {"anticonsti", "tutionnell", "ement"}},
      {"été était déjà là", 9, {"été était", "déjà là"}},  // characters, not bytes
      {"  blancs   en  trop  ", 20, {"blancs en trop"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapWords(c.text, c.width), c.lines) << c.text;
  // No line is longer than the width, whatever the text.
  const std::string message(300, 'x');
  // Called without a width, so the default applies; size() counts bytes, which equal characters in
  // this ASCII text.
  for (const std::string& line : WrapWords(message + " fin " + message)) EXPECT_LE(line.size(), 80u);
}

TEST(PlainText, TheScreenIsClearedOnlyOnATerminal) {
  int master = -1, slave = -1;
  // What is written to the slave side can be read back from the master.
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  console::ClearPlainTerminal(slave);
  char buf[32] = {};
  const ssize_t n = read(master, buf, sizeof buf);
  // A failed read returns -1, which must not be cast to a length.
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "\x1b[H\x1b[2J");
  close(master);
  close(slave);

  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  console::ClearPlainTerminal(pipeFds[1]);
  // The writing end is closed first; otherwise reading the empty pipe would block instead of
  // returning 0.
  close(pipeFds[1]);
  EXPECT_EQ(read(pipeFds[0], buf, sizeof buf), 0) << "nothing written to a pipe";
  close(pipeFds[0]);
}

TEST(PlainText, WhatReachesATerminalIsShownNeverObeyed) {
  const struct {
    const char* label;
    // Strings, not pointers, because one case holds a zero byte and needs its length of 5 given.
    // Literals are split after some hex escapes so that a following "b" or "a" is not read as
    // another digit.
    std::string given, shown;
  } cases[] = {
      {"plain text", "Bonjour, é à ç € ← ☺", "Bonjour, é à ç € ← ☺"},
      {"line ends and tabs", "a\tb\nc\n", "a\tb\nc\n"},
      {"a title set by OSC", "x\x1b]2;pris\x07y", "x←]2;pris•y"},
      {"CSI and a carriage return", "\x1b[2J\r", "←[2J♪"},
      {"DEL and NUL", std::string("a\x7f" "b\0c", 5), "a⌂b?c"},
      {"C1 controls as UTF-8", "\xc2\x9b" "2J\xc2\x9d" "0;t\xc2\x9c", "?2J?0;t?"},
      {"C1 controls as bytes", "\x9b" "2J\x90" "q", "?2J?q"},
      {"malformed UTF-8", "\xc3" "a\xe2\x82" "b\xed\xa0\x80" "c\xf5", "?a??b???c?"},
  };
  for (const auto& c : cases) EXPECT_EQ(console::ShownOnTerminal(c.given), c.shown) << c.label;
}
