#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/script.h"

using namespace console;

TEST(Crt, Placeholder) {
  StartScripted();
  Write("ab");
  EXPECT_EQ(CellAt(1, 1).ch, 'a');
}
