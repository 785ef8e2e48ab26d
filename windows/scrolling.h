// Moving the view of a window through its file: the bar line, pages, the
// first and last line, sideways, and a given line. The buffer is a slice of
// at most 100 lines that moves by 50 when the view runs off one of its ends;
// every move of the slice reads the file again from its start.
//
// Every operation takes the window number, draws what it changed in the work
// band whatever the window's active flag says, and does nothing for a number
// outside 1-7, a window without a buffer or one without interior rows.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "console/textfile.h"

namespace windows {

// PgDn: one page down. keepBar leaves the bar row and the counter alone
// (ShowLine has set them); from the key it is false.
void ScrollPageDown(uint8_t n, bool keepBar);
// PgUp: one page up, the bar on the first row.
void ScrollPageUp(uint8_t n);
// Down and Up: the bar one line down or up, the view following at the edges.
void ScrollLineDown(uint8_t n);
void ScrollLineUp(uint8_t n);
// Right, Left, Ctrl-Home: the first column shown, 1 to 255.
void ScrollRight(uint8_t n);
void ScrollLeft(uint8_t n);
void ScrollColumnOne(uint8_t n);
// Home and End: the first and the last line of the file, read again.
void ScrollHome(uint8_t n);
void ScrollEnd(uint8_t n);
// Brings file line `line` under the bar, rebuilding the slice around it when
// the buffer does not hold it. A line the file does not have (0 after an
// empty search or a step numbered 0, or one past the end) shows a blank
// interior with that number in the counter.
void ShowLine(int32_t line, uint8_t n);

// Window n as LoadWindowFile, then ScrollEnd, leave it on a file of
// `lineCount` lines whose last lines the caller holds (`lastLines`, at most
// 100, each as the line reader gives it back), without reading the file: for
// a file that the caller writes itself and keeps in step. The title may be
// wide (a header laid out in the frame). A window without interior rows is
// loaded from the file instead.
void ShowFileEnd(uint8_t n, std::string_view fileName, std::string_view title,
                 int32_t lineCount, const std::deque<std::string>& lastLines);

// Window n, whose lines come from its source, on the source's last lines:
// as many as fill it, the bar on the last; its title becomes `title` (which
// may be wide). Drawn by the caller.
void ShowSourceEnd(uint8_t n, std::string_view title);
// The lines held read again where they are (a source whose lines changed
// their text), the view and the bar kept; the title becomes `title`.
void RefreshSlice(uint8_t n, std::string_view title);

// The steps the operations share.

// Moves the slice 50 lines on and reads what follows it. False, with nothing
// changed, when the file cannot be opened or the buffer is not full.
bool SlideForward(uint8_t n);
// Moves the slice 50 lines back and reads the 50 lines before it. False, with
// nothing changed, when the buffer starts at the file's first line or those
// 50 lines cannot all be read.
bool SlideBack(uint8_t n);
// Interior row `row` (1 to height): its slot, on barre when `bar` is set, or
// blanks on fond when the row shows no line.
void DrawTextRow(uint8_t n, int32_t row, bool bar);
// Every interior row, the bar row on barre.
void DrawInterior(uint8_t n);
// lineNumber in the bottom frame, ending in column x1 + 7.
void DrawLineCounter(uint8_t n);

}  // namespace windows
