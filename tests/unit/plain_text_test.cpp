// The course programs' messages on a plain terminal: wrapped between words,
// the screen cleared first.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console/plain_text.h"

using console::WrapWords;

TEST(PlainText, LongMessagesAreWrappedBetweenWords) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* text;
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
  for (const std::string& line : WrapWords(message + " fin " + message)) EXPECT_LE(line.size(), 80u);
}

TEST(PlainText, TheScreenIsClearedOnlyOnATerminal) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  console::ClearPlainTerminal(slave);
  char buf[32] = {};
  const ssize_t n = read(master, buf, sizeof buf);
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "\x1b[H\x1b[2J");
  close(master);
  close(slave);

  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  console::ClearPlainTerminal(pipeFds[1]);
  close(pipeFds[1]);
  EXPECT_EQ(read(pipeFds[0], buf, sizeof buf), 0) << "nothing written to a pipe";
  close(pipeFds[0]);
}
