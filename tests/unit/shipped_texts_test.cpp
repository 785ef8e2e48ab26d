// The texts shipped in the course folder, read as a window reads them: every
// line fits the interior of a window as wide as the screen allows, so that
// nothing of the reference or the usage text is cut at the right edge.
#include <gtest/gtest.h>

#include <string>

#include "console/textfile.h"
#include "windows/window_table.h"

namespace {

TEST(ShippedTexts, EveryLineFitsTheWidestWindow) {
  // The zoomed geometry is the widest a window gets; its frame takes a
  // column on either side.
  const windows::WindowRecord widest{};
  const size_t interior = static_cast<size_t>(widest.altX2 - widest.altX1 - 1);
  for (const char* name : {"Langage.txt", "usage1.txt", "Guide12.Txt"}) {
    SCOPED_TRACE(name);
    console::TextReader in;
    ASSERT_TRUE(console::OpenText(in, std::string(SOURCE_DIR) + "/demo/" + name));
    int number = 0;
    while (console::MoreLines(in)) {
      const std::string line = console::ReadTextLine(in, windows::kLineChars);
      ++number;
      EXPECT_LE(line.size(), interior) << "line " << number << ": " << line;
    }
    console::CloseText(in);
    EXPECT_GT(number, 0);
  }
}

}  // namespace
