// The listing "Fcompil.Vtn": numbers, messages under their lines, the count,
// CP437 with CR LF.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "console/cp437.h"
#include "course/lang/listing.h"
#include "lang_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Listing, LinesMessagesAndCount) {
  const lang::Compilation c = lang::CompileText(
      "ALGORITHME A\nVAR\n  n : ENTIER\nDEBUT\n  n <- \"é\"\n  m <- n ≠ 1\nFIN\n");
  const std::vector<std::string> expected = {
      "0001  ALGORITHME A",
      "0002  VAR",
      "0003    n : ENTIER",
      "0004  DEBUT",
      console::ToCp437("0005    n <- \"é\""),
      console::ToCp437("      *** ligne 5, colonne 8 : on ne peut pas affecter une CHAINE à la variable n de type ENTIER"),
      // ≠ has no CP437 form: the listing shows "?" where the source has it.
      "0006    m <- n ? 1",
      console::ToCp437("      *** ligne 6, colonne 3 : la variable « m » n'est pas déclarée"),
      "0007  FIN",
      "2 erreurs",
  };
  EXPECT_EQ(lang::ListingLines(c), expected);
}

TEST(Listing, CountTextAndFileWideErrors) {
  EXPECT_EQ(lang::ErrorCountText(0), "Aucune erreur");
  EXPECT_EQ(lang::ErrorCountText(1), "1 erreur");
  EXPECT_EQ(lang::ErrorCountText(3), "3 erreurs");
  const lang::Compilation missing = lang::CompileFile("/nonexistent/ESSAI.ALG");
  const std::vector<std::string> lines = lang::ListingLines(missing);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], console::ToCp437("      *** le fichier « /nonexistent/ESSAI.ALG » est introuvable"));
  EXPECT_EQ(lines[1], "1 erreur");
  // An empty text: an error at its end, still listed.
  const std::vector<std::string> empty = lang::ListingLines(lang::CompileText(""));
  ASSERT_EQ(empty.size(), 2u);
  EXPECT_EQ(empty[1], "1 erreur");
}

TEST(Listing, WrittenInCp437WithCrLf) {
  const testing_support::TempDir tmp;
  const std::string dir = tmp.path();
  const lang::Compilation c = lang::CompileText("ALGORITHME \xC3\xA9t\xC3\xA9\nDEBUT\nFIN");
  ASSERT_TRUE(lang::WriteListing(c, dir + "/Fcompil.Vtn"));
  std::ifstream in(dir + "/Fcompil.Vtn", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "0001  ALGORITHME \x82t\x82\r\n0002  DEBUT\r\n0003  FIN\r\nAucune erreur\r\n");
  // A folder that does not exist: the failure is reported.
  EXPECT_FALSE(lang::WriteListing(c, dir + "/absent/Fcompil.Vtn"));
}

}  // namespace
