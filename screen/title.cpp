/*
 * Repaints the title row, joining the two end texts around the program's name in white on blue.
 */
#include "screen/title.h"

#include <string>

#include "console/cp437.h"
#include "console/crt.h"
#include "screen/bands.h"

namespace screen {

const char* const kTitleAuthor = "A. Bellami";
const char* const kTitleInstitution = "IUT  Orléans";

void ShowTitleLine() {
  // The title band stays selected on return, so a caller must select another band before drawing
  // elsewhere.
  SelectBand(TitleBand);
  console::TextBackground(1);
  console::TextColor(15);
  console::ClrScr();
  const std::string title = std::string(kTitleAuthor) + "     //   " +
                            "V  O  R  T  E  L  I  A  N  (Niveau 1)" + "   //    " +
                            kTitleInstitution;
  console::GotoXY(1, 1);
  console::Write(console::ToCp437(title));
}

}  // namespace screen
