/*
 * Shows two fixed pages of help and turns between them until Esc. Each page is data: keys,
 * explanations and a closing line, every text with its own screen position. Drawing a page clears
 * everything below the title line, rebuilds the frame and then writes the three groups, each in
 * its own colours, so nothing of the previous page remains. The full-screen text window set while
 * drawing the frame must stay in force for the texts, as their coordinates count from the screen's
 * top left corner.
 */
#include "screen/help.h"

#include <span>
#include <string>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"

namespace screen {

namespace {

constexpr int kBlue = 1;
constexpr int kWhite = 15;
constexpr int kLightGrey = 15;  // as a background it shows as 7

// A text at a screen column and row (UTF-8 as in the sources).
struct Placed {
  // Nothing wraps or clips a text, so x plus its length must not pass 79, the column of the right
  // border. The longest note of page 1 starts at 13, has 65 characters and ends at column 77.
  int x, y;
  const char* text;
};

// "↑" before F6 stands for the Shift key.
constexpr Placed kPage1Keys[] = {
    {6, 4, "F1"},
    {25, 4, "F7"},
    {44, 4, "AltF3/F3"},
    {6, 5, "F8"},
    {6, 6, "Ctrl-F5"},
    {6, 7, "F6"},
    {37, 7, "↑-F6"},
    {6, 9, "F10"},
    {6, 11, "Esc"},
    {6, 13, "Consultation"},
    {20, 13, "↑↓"},
    {20, 14, "Pgdn  Pgup"},
    {20, 15, "Debut Fin"},
    {20, 16, "→←"},
    {20, 17, "Ctrl ←"},
    {6, 19, "Fenetres"},
    {20, 19, "↑↓→←"},
    {20, 20, "Ctrl Pgup Pgdn→←"},
    {6, 22, "Couleurs"},
    {20, 22, "↑↓"},
};

// Kept apart from the keys because DrawPage writes each group on a different background.
constexpr Placed kPage1Notes[] = {
    {13, 4, "Cet écran - "},
    {28, 4, "Heure système - "},
    {53, 4, "Ferme/Réouvre Présentation"},
    {13, 5, "Personaliser les fenêtres (Couleur contour, fond, texte et barre)"},
    {13, 6, "Gestion des fenêtres : déplacement, taillage"},
    {13, 7, "Fenêtre suivante"},
    {43, 7, "Fenêtre précédente"},
    {13, 9, "Traitements :  Editer, Arranger, Imprimer, Dérouler et Simuler"},
    {28, 10, "Modifier les options et/ou le masque des fichiers"},
    {13, 11, "Revenir au menu précédent ou quitter l'application"},
    {37, 13, "Avancer/Reculer ligne par ligne"},
    {37, 14, "Avancer/Reculer écran par écran"},
    {37, 15, "Début du fichier/Fin du fichier"},
    {37, 16, "Défiler écran gauche/droite"},
    {37, 17, "Colonne une"},
    {37, 19, "Agrandir/Rétrécir"},
    {37, 20, "Déplacer une fenêtre "},
    {37, 22, "Modifier couleur Contour/Fond/Texte/Barre "},
};

constexpr Placed kPage2Keys[] = {
    {6, 5, "Quelques raccourcis très utiles :"},
    {6, 7, "Alt - E"},
    {6, 8, "Alt - A"},
    {6, 9, "Alt - X"},
    {6, 10, "Alt - S"},
    {6, 11, "Alt - T"},
    {6, 12, "Alt - M"},
    {6, 13, "Alt - O"},
    {6, 15, "Alt - R"},
    {6, 16, "Ctrl- L"},
    {6, 18, "F5"},
};

constexpr Placed kPage2Notes[] = {
    {18, 7, "Editer le fichier courant"},
    {18, 8, "Arranger le fichier en cours"},
    {18, 9, "Exécuter le fichier en cours"},
    {18, 10, "Simuler le fichier en cours"},
    {18, 11, "Derouler pas à pas le fichier en cours"},
    {18, 12, "Modifier le masque des fichiers"},
    {18, 13, "Modifier les options du simulateur et/ou de l'indenteur"},
    {18, 15, "Rechercher une chaine à partir du début du fichier"},
    {18, 16, "Occurrence suivante"},
    {18, 18, "Zoom"},
};

// The spans only view the arrays above, which are static and so outlive every page.
struct Page {
  std::span<const Placed> keys;
  std::span<const Placed> notes;
  Placed last;
};

// The index is the page number less one; ShowHelp relies on S meaning 1 and P meaning 0.
const Page kPages[] = {
    {kPage1Keys, kPage1Notes,
     {5, 24, " *** Appuyer sur 'S' pour avoir la suite ou ESC pour quitter ***"}},
    {kPage2Keys, kPage2Notes,
     {3, 24, " *** Appuyer sur 'P' pour avoir l'ecran précédent ou ESC pour quitter ***"}},
};

// The conversion gives one byte per cell, so accents and arrows take a single column as the
// positions assume.
void WritePlaced(const Placed& p) {
  console::GotoXY(p.x, p.y);
  console::Write(console::ToCp437(p.text));
}

void DrawFrame() {
  // This window starts at row 2, so that ClrScr spares the title line. The full window is set only
  // after the clearing; set before it, the title would be wiped too.
  console::Window(1, 2, 80, 25);
  console::TextColor(kBlue);
  console::TextBackground(kLightGrey);
  console::ClrScr();  // the hint line too
  console::Window(1, 1, 80, 25);
  // Column 79 at most: a character in the screen's last cell would scroll it.
  std::string rule;
  // 77 bars and two corners make 79 columns. The rule is built in UTF-8 and converted once the
  // corners are added.
  for (int i = 0; i < 77; ++i) rule += "═";
  console::GotoXY(1, 2);
  console::Write(console::ToCp437("╔" + rule + "╗"));
  const std::string side = console::ToCp437("║");
  for (int y = 3; y <= 24; ++y) {
    console::GotoXY(1, y);
    console::Write(side);
    console::GotoXY(79, y);
    console::Write(side);
  }
  console::GotoXY(1, 25);
  console::Write(console::ToCp437("╚" + rule + "╝"));
  // Written after the top rule, which it overwrites in columns 36 to 44, the middle of the 79.
  console::GotoXY(36, 2);
  console::Write(console::ToCp437(" A I D E "));
}

// The frame has to come first, since it clears the area the texts are written on.
void DrawPage(const Page& page) {
  DrawFrame();
  console::TextColor(kWhite);
  console::TextBackground(kBlue);
  for (const Placed& p : page.keys) WritePlaced(p);
  console::TextBackground(kLightGrey);
  for (const Placed& p : page.notes) WritePlaced(p);
  console::TextColor(kBlue);
  WritePlaced(page.last);
}

}  // namespace

void ShowHelp() {
  int page = 0;
  DrawPage(kPages[page]);
  for (;;) {
    // Del's scan code is "S" and Down's is "P": neither may turn a page.
    const uint8_t k = console::ReadPlainKey();
    if (k == console::kKeyEsc) return;
    // S asks for the second page, P for the first; asking for the page shown
    // does nothing.
    const int wanted = (k == 'S' || k == 's') ? 1 : (k == 'P' || k == 'p') ? 0 : page;
    // Also covers keys with no meaning here, for which wanted equals page, and saves a needless
    // repaint.
    if (wanted == page) continue;
    page = wanted;
    DrawPage(kPages[page]);
  }
}

}  // namespace screen
