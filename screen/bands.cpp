/*
 * Divides the 80 by 25 screen into three text windows and writes the bottom one, either as a hint
 * line or as an error. Hint lines are tables of coloured segments and messages are a table of
 * strings, both indexed directly by the enum values of the header. Selecting a band changes the
 * console's current window, a state shared with all other drawing code: ShowHints hands back the
 * work band, whereas ShowError stays on the hint band, so a ShowHints call after it restores both
 * the line and the band.
 */
#include "screen/bands.h"

#include <iterator>

#include <string>

#include "console/cp437.h"
#include "console/crt.h"
#include "console/key_codes.h"

namespace screen {

namespace {

constexpr int kKey = 12;   // light red: the keys
constexpr int kText = 15;  // white: what they do

struct Segment {
  int colour;
  const char* text;  // UTF-8 as in the sources
};

struct HintLine {
  const Segment* segments;
  int count;
};

// "↑" before F6 stands for the Shift key.
constexpr Segment kMain[] = {
    {kKey, "F1"},   {kText, ":Aide   "},  {kKey, "F8"},   {kText, ":Personaliser   "},
    {kKey, "Ctrl-F5"}, {kText, ":Fenêtre   "}, {kKey, "F6"}, {kText, ":Suiv   "},
    {kKey, "↑-F6"}, {kText, ":Prec   "}, {kKey, "Esc"}, {kText, ":Quitter"}};
constexpr Segment kWindowMode[] = {
    {kKey, "↑↓↔"},  {kText, ":Tailler   "},     {kKey, "Ctrl ↑↓↔"}, {kText, ":Déplacer    "},
    {kKey, "F6"},   {kText, ":Suiv        "},   {kKey, "↑-F6"},     {kText, ":Prec        "},
    {kKey, "Esc"},  {kText, ":Quitter"}};
constexpr Segment kColourMode[] = {
    {kKey, "C"},  {kText, ":Contour "}, {kKey, "F"},    {kText, ":Fond "},
    {kKey, "T"},  {kText, ":Texte "},   {kKey, "B"},    {kText, ":Barre [Utiliser"},
    {kKey, "↑↓"}, {kText, "]   "},      {kKey, "F6"},   {kText, ":Suiv "},
    {kKey, "↑-F6"}, {kText, ":Prec  "}, {kKey, "Esc"}, {kText, ":Quitter"}};
constexpr Segment kTrace[] = {
    {kKey, "F9"},  {kText, ":Pas "}, {kKey, "Ctrl-F9"}, {kText, ":Sortie boucle "},
    {kKey, "Ctrl-F7"}, {kText, ":Sortie module "}, {kKey, "Esc"},
    {kText, ":Fin //Autres F6, Ect..."}};
constexpr Segment kNamePrompt[] = {
    {kKey, "F3"},     {kText, ":Selectionner      "}, {kKey, "↑↓"},  {kText, ":Dernier      "},
    {kKey, "Entrée"}, {kText, ":Valider          "},  {kKey, "Esc"}, {kText, ":Quitter"}};
constexpr Segment kMenu[] = {{kText, "Choisir une option avec la lettre en majuscule"}};
constexpr Segment kMask[] = {{kText, "Donner un masque ( Exemple '*.Alg' ) "}};
constexpr Segment kOptions[] = {
    {kText, "Déplacement avec les touches "}, {kKey, "↑↓"},
    {kText, "             Selection avec la barre d'espace"}};
constexpr Segment kSearch[] = {{kText, "Introduire la chaine à rechercher"}};
constexpr Segment kUsage[] = {
    {kText, "Vous pouvez imprimer ce fichier avec la commande "}, {kKey, "ALT-I"},
    {kText, "           Quitter:"}, {kKey, "Esc"}};
constexpr Segment kWindowNumber[] = {
    {kText, "Donner un numéro de fenêtre entre 1 et 6  ou Esc pour annuler"}};

// Takes the segment count from the array's type, so a hint line can gain or lose segments without
// a count to keep in step.
template <int N>
constexpr HintLine Ctx(const Segment (&s)[N]) {
  return HintLine{s, N};
}

// The position is the HintContext value: Main is 1, WindowNumber 11. Slot 0 is an empty filler,
// and a new context must be added at the matching place.
constexpr HintLine kContexts[] = {
    {nullptr, 0},      Ctx(kMain),   Ctx(kWindowMode), Ctx(kColourMode),
    Ctx(kTrace),       Ctx(kNamePrompt), Ctx(kMenu),   Ctx(kMask),
    Ctx(kOptions),     Ctx(kSearch), Ctx(kUsage),      Ctx(kWindowNumber)};

// Indexed by ErrorNumber in the same way, with slot 0 unused; reordering the strings would change
// which message a number shows.
const char* const kMessages[] = {
    nullptr,
    "Opération interdite",
    "Fichier non trouvé",
    "Chemin d 'accés non trouvé",
    "Fichier inexistant",
    "Accés refusé",
    "Identificateur de fichier invalide",
    "Imprimante non prête",
    "Mémoire insuffisante",
    "Aucun fichier ( revoir votre masque)",
    "Fin de fichier",
    "Utiliser préalablement Alt-R  ",
};
constexpr const char* kOtherError = "Erreur d'exécution";

}  // namespace

// Coordinates count from the band's own corner afterwards: row 11 in the work band is screen row
// 12.
void SelectBand(uint8_t b) {
  switch (b) {
    case TitleBand: console::Window(1, 1, 80, 1); break;
    case WorkBand: console::Window(1, 2, 80, 24); break;
    case HintBand: console::Window(1, 25, 80, 25); break;
    default: break;
  }
}

void ShowHints(HintContext hints) {
  const auto context = static_cast<size_t>(hints);
  SelectBand(HintBand);
  // The colours come before ClrScr, which fills the row with the current background.
  console::TextBackground(1);
  console::TextColor(15);
  console::ClrScr();
  if (context >= 1 && context < std::size(kContexts)) {
    const HintLine& c = kContexts[context];
    // A line has to stay under 80 characters, because filling the last cell would scroll the band.
    // The main line comes to 79.
    for (int i = 0; i < c.count; ++i) {
      console::TextColor(c.segments[i].colour);
      console::Write(console::ToCp437(c.segments[i].text));
    }
  }
  SelectBand(WorkBand);
}

const char* ErrorMessage(ErrorNumber number) {
  const auto n = static_cast<size_t>(number);
  // Number 11 gives the last string; 0, 12 or Unlisted (255) fall through to the general text.
  if (n >= 1 && n < std::size(kMessages)) return kMessages[n];
  return kOtherError;
}

void ShowError(ErrorNumber n) {
  SelectBand(HintBand);
  console::TextBackground(15);
  // 132 is 128 + 4: red with the blink bit set.
  console::TextColor(132);
  console::ClrScr();
  console::Write(console::ToCp437(std::string(" Erreur : ") + ErrorMessage(n)));
  console::TextColor(4);
  // The longest listed message takes 46 cells with its prefix, so the prompt from column 57 does
  // not overwrite it.
  console::GotoXY(57, 1);
  console::Write(console::ToCp437("Appuyer sur \"Entrée\""));
  while (console::ReadPlainKey() != console::kKeyEnter) {
  }
}

}  // namespace screen
