// The F1 help: its two pages read back cell by cell, and the keys that turn
// them and leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"
#include "console/script.h"
#include "screen/help.h"
#include "screen/title.h"
#include "test_support.h"

using console::Cell;
using console::CellAt;
using console::RowText;

namespace {

// Attributes: white on blue, white on light grey, blue on light grey.
constexpr uint8_t kKey = 0x1F;
constexpr uint8_t kNote = 0x7F;
constexpr uint8_t kBlueOnGrey = 0x71;

struct Text {
  int page;
  int x, y;
  const char* text;
  uint8_t attr;
};

const Text kTexts[] = {
    {1, 6, 4, "F1", kKey},
    {1, 25, 4, "F7", kKey},
    {1, 44, 4, "AltF3/F3", kKey},
    {1, 6, 5, "F8", kKey},
    {1, 6, 6, "Ctrl-F5", kKey},
    {1, 6, 7, "F6", kKey},
    {1, 37, 7, "↑-F6", kKey},
    {1, 6, 9, "F10", kKey},
    {1, 6, 11, "Esc", kKey},
    {1, 6, 13, "Consultation", kKey},
    {1, 20, 13, "↑↓", kKey},
    {1, 20, 14, "Pgdn  Pgup", kKey},
    {1, 20, 15, "Debut Fin", kKey},
    {1, 20, 16, "→←", kKey},
    {1, 20, 17, "Ctrl ←", kKey},
    {1, 6, 19, "Fenetres", kKey},
    {1, 20, 19, "↑↓→←", kKey},
    {1, 20, 20, "Ctrl Pgup Pgdn→←", kKey},
    {1, 6, 22, "Couleurs", kKey},
    {1, 20, 22, "↑↓", kKey},
    {1, 13, 4, "Cet écran - ", kNote},
    {1, 28, 4, "Heure système - ", kNote},
    {1, 53, 4, "Ferme/Réouvre Présentation", kNote},
    {1, 13, 5, "Personaliser les fenêtres (Couleur contour, fond, texte et barre)", kNote},
    {1, 13, 6, "Gestion des fenêtres : déplacement, taillage", kNote},
    {1, 13, 7, "Fenêtre suivante", kNote},
    {1, 43, 7, "Fenêtre précédente", kNote},
    {1, 13, 9, "Traitements :  Editer, Arranger, Imprimer, Dérouler et Simuler", kNote},
    {1, 28, 10, "Modifier les options et/ou le masque des fichiers", kNote},
    {1, 13, 11, "Revenir au menu précédent ou quitter l'application", kNote},
    {1, 37, 13, "Avancer/Reculer ligne par ligne", kNote},
    {1, 37, 14, "Avancer/Reculer écran par écran", kNote},
    {1, 37, 15, "Début du fichier/Fin du fichier", kNote},
    {1, 37, 16, "Défiler écran gauche/droite", kNote},
    {1, 37, 17, "Colonne une", kNote},
    {1, 37, 19, "Agrandir/Rétrécir", kNote},
    {1, 37, 20, "Déplacer une fenêtre ", kNote},
    {1, 37, 22, "Modifier couleur Contour/Fond/Texte/Barre ", kNote},
    {1, 5, 24, " *** Appuyer sur 'S' pour avoir la suite ou ESC pour quitter ***", kBlueOnGrey},
    {2, 6, 5, "Quelques raccourcis très utiles :", kKey},
    {2, 6, 7, "Alt - E", kKey},
    {2, 6, 8, "Alt - A", kKey},
    {2, 6, 9, "Alt - X", kKey},
    {2, 6, 10, "Alt - S", kKey},
    {2, 6, 11, "Alt - T", kKey},
    {2, 6, 12, "Alt - M", kKey},
    {2, 6, 13, "Alt - O", kKey},
    {2, 6, 15, "Alt - R", kKey},
    {2, 6, 16, "Ctrl- L", kKey},
    {2, 6, 18, "F5", kKey},
    {2, 18, 7, "Editer le fichier courant", kNote},
    {2, 18, 8, "Arranger le fichier en cours", kNote},
    {2, 18, 9, "Exécuter le fichier en cours", kNote},
    {2, 18, 10, "Simuler le fichier en cours", kNote},
    {2, 18, 11, "Derouler pas à pas le fichier en cours", kNote},
    {2, 18, 12, "Modifier le masque des fichiers", kNote},
    {2, 18, 13, "Modifier les options du simulateur et/ou de l'indenteur", kNote},
    {2, 18, 15, "Rechercher une chaine à partir du début du fichier", kNote},
    {2, 18, 16, "Occurrence suivante", kNote},
    {2, 18, 18, "Zoom", kNote},
    {2, 3, 24, " *** Appuyer sur 'P' pour avoir l'ecran précédent ou ESC pour quitter ***",
     kBlueOnGrey},
};

using Picture = std::vector<Cell>;  // the whole screen, row by row

Picture Shown() {
  const Cell* c = console::ScreenCells();
  return Picture(c, c + console::kScreenWidth * console::kScreenHeight);
}

void Put(Picture& p, int x, int y, uint8_t ch, uint8_t attr) {
  p[(y - 1) * console::kScreenWidth + (x - 1)] = Cell{ch, attr};
}

// What a page must leave: row 1 as it was, rows 2 to 25 light grey with the
// double frame up to column 79, " A I D E " on the top line, then the texts.
Picture Expected(int page, const Picture& before) {
  Picture p = before;
  for (int y = 2; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) Put(p, x, y, ' ', kBlueOnGrey);
  for (int x = 2; x <= 78; ++x) {
    Put(p, x, 2, 205, kBlueOnGrey);
    Put(p, x, 25, 205, kBlueOnGrey);
  }
  Put(p, 1, 2, 201, kBlueOnGrey);
  Put(p, 79, 2, 187, kBlueOnGrey);
  Put(p, 1, 25, 200, kBlueOnGrey);
  Put(p, 79, 25, 188, kBlueOnGrey);
  for (int y = 3; y <= 24; ++y) {
    Put(p, 1, y, 186, kBlueOnGrey);
    Put(p, 79, y, 186, kBlueOnGrey);
  }
  const std::string aide = " A I D E ";
  for (size_t i = 0; i < aide.size(); ++i)
    Put(p, 36 + static_cast<int>(i), 2, static_cast<uint8_t>(aide[i]), kBlueOnGrey);
  for (const Text& t : kTexts) {
    if (t.page != page) continue;
    const std::string cp = console::ToCp437(t.text);
    for (size_t i = 0; i < cp.size(); ++i)
      Put(p, t.x + static_cast<int>(i), t.y, static_cast<uint8_t>(cp[i]), t.attr);
  }
  return p;
}

// Empty when the pictures agree, else the first differing cell.
std::string Difference(const Picture& got, const Picture& want) {
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i] == want[i]) continue;
    return "column " + std::to_string(i % 80 + 1) + ", row " + std::to_string(i / 80 + 1) +
           ": shows " + std::to_string(got[i].ch) + "/" + std::to_string(got[i].attr) +
           ", expected " + std::to_string(want[i].ch) + "/" + std::to_string(want[i].attr);
  }
  return "";
}

// The page the screen shows, by its last line; 0 when it is neither.
int PageShown() {
  if (RowText(24, 5, 68) == " *** Appuyer sur 'S' pour avoir la suite ou ESC pour quitter ***")
    return 1;
  if (RowText(24, 3, 75) ==
      " *** Appuyer sur 'P' pour avoir l'ecran précédent ou ESC pour quitter ***")
    return 2;
  return 0;
}

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    console::StartScripted();
    screen::ShowTitleLine();
  }
};

}  // namespace

TEST_F(Help, BothPagesCellForCell) {
  const Picture before = Shown();
  // The keys run out inside the help, with the page still on the screen.
  EXPECT_THROW(screen::ShowHelp(), console::ScriptExhausted);
  EXPECT_EQ(Difference(Shown(), Expected(1, before)), "") << "page 1";
  console::PushKey('S');
  EXPECT_THROW(screen::ShowHelp(), console::ScriptExhausted);
  EXPECT_EQ(Difference(Shown(), Expected(2, before)), "") << "page 2";

  // The frame stops at column 79 and the screen did not scroll: the last
  // cell keeps the cleared light grey, the top line is still on row 2.
  EXPECT_EQ(CellAt(80, 25), (Cell{' ', kBlueOnGrey}));
  EXPECT_EQ(RowText(25, 79, 79), "╝");
  EXPECT_EQ(RowText(2, 1, 1), "╔");
  EXPECT_EQ(RowText(1, 21, 29), "V  O  R  ") << "the title line stays";
}

// The arrows are the single bytes 24 to 27, not look-alikes.
TEST_F(Help, ArrowsAreTheCodePageBytes) {
  EXPECT_THROW(screen::ShowHelp(), console::ScriptExhausted);
  struct Case {
    int x, y;
    uint8_t ch;
  } cases[] = {
      {37, 7, 24},  {20, 13, 24}, {21, 13, 25}, {20, 16, 26}, {21, 16, 27}, {25, 17, 27},
      {20, 19, 24}, {21, 19, 25}, {22, 19, 26}, {23, 19, 27}, {34, 20, 26}, {35, 20, 27},
      {20, 22, 24}, {21, 22, 25},
  };
  for (const Case& c : cases) EXPECT_EQ(CellAt(c.x, c.y).ch, c.ch) << c.x << "," << c.y;
  EXPECT_EQ(RowText(7, 37, 40), "↑-F6");
}

TEST_F(Help, SAndPTurnThePagesEscLeaves) {
  struct Case {
    const char* keys;
    int page;      // shown when the keys are done
    bool left;     // an Esc ended the help
    size_t unread;  // keys after that Esc
  } cases[] = {
      {"", 1, false, 0},
      {"S", 2, false, 0},
      {"s", 2, false, 0},
      {"P", 1, false, 0},  // P on page 1: nothing
      {"p", 1, false, 0},
      {"SS", 2, false, 0},  // S on page 2: nothing
      {"SP", 1, false, 0},
      {"Sp", 1, false, 0},
      {"SPSsPp", 1, false, 0},
      {"xX <Enter><BS>", 1, false, 0},
      // Extended keys whose scan codes are the letters: Del "S", Ctrl-Left
      // "s", Down "P".
      {"<Del><C-Left>", 1, false, 0},
      {"S<Down>", 2, false, 0},
      {"<F1><Up><PgDn>", 1, false, 0},
      {"<Esc>", 1, true, 0},
      {"S<Esc>", 2, true, 0},
      {"SP<Esc>S", 1, true, 1},
      {"S<Esc><Esc>", 2, true, 1},
  };
  for (const Case& c : cases) {
    console::StartScripted();
    testing_support::PushKeys(c.keys);
    if (c.left) {
      screen::ShowHelp();
    } else {
      EXPECT_THROW(screen::ShowHelp(), console::ScriptExhausted) << c.keys;
    }
    EXPECT_EQ(PageShown(), c.page) << c.keys;
    EXPECT_EQ(console::PendingKeys(), c.unread) << c.keys;
  }
  // An extended code 27 is not Esc.
  console::StartScripted();
  console::PushExtended(console::kKeyEsc);
  EXPECT_THROW(screen::ShowHelp(), console::ScriptExhausted);
}
