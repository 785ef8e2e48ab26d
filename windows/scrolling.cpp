#include "windows/scrolling.h"

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "console/crt.h"
#include "console/textfile.h"
#include "screen/bands.h"
#include "windows/loading.h"
#include "windows/window_table.h"

namespace windows {

namespace {

constexpr int32_t kSlide = 50;         // lines the slice moves by
constexpr int32_t kLastColumn = 255;   // firstColumn goes no further

// The one file variable of scrolling: every operation opens it, reads and
// closes it before it returns, so no file stays open between keys.
console::TextReader ScrollFile;

int32_t Height(const WindowRecord& w) { return w.y2 - w.y1 - 1; }

WindowRecord* Scrollable(uint8_t n) {
  if (n < 1 || n > kWindowSlots) return nullptr;
  WindowRecord& w = WindowTable[n];
  if (!w.buffer || Height(w) < 1) return nullptr;
  return &w;
}

// File lines before the buffer's first slot.
int32_t LinesBefore(const WindowRecord& w) { return w.lastLineRead - w.lineCount; }

// The lines to skip so that a slice read from there holds `line` in its
// slots 51 to 100, or among its first 100 lines when it is one of the file's
// first 100. For the file's line count it is where End starts the slice.
int32_t SliceStart(int32_t line) {
  const int32_t blocks = line / kSlide - (line % kSlide != 0 ? 1 : 2);
  return blocks > 0 ? kSlide * blocks : 0;  // multiplied only when it cannot overflow
}

int32_t FileLineCount(console::TextReader& file) {
  const long count = console::CountLines(file);
  return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

// Where the operations read a window's lines: its file, through ScrollFile,
// or the lines of its source.
struct Lines {
  const WindowRecord& w;
  int32_t next = 1;
  bool Open() {
    next = 1;
    return w.source || console::OpenText(ScrollFile, w.fileName);
  }
  void Skip(int32_t n) {
    if (w.source)
      next += n;
    else
      console::SkipLines(ScrollFile, n);
  }
  // To the start of line n + 1: from the nearest line End noted before it,
  // when the file is still the one it counted.
  void SkipTo(int32_t n) {
    if (!w.source && !w.marks.empty() && n > 0 && Unchanged()) {
      const std::pair<long, int64_t>* at = nullptr;
      for (const auto& m : w.marks)
        if (m.first <= n) at = &m;
      if (at && at->first > 0 && console::SeekText(ScrollFile, at->second)) {
        console::SkipLines(ScrollFile, n - at->first);
        return;
      }
    }
    Skip(n);
  }
  bool Unchanged() const {
    struct stat st;
    if (!ScrollFile.file || ::fstat(::fileno(ScrollFile.file), &st) != 0) return false;
    return st.st_size == w.markedSize && static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec == w.markedTime;
  }
  bool More() { return w.source ? next <= w.source->Count() : console::MoreLines(ScrollFile); }
  std::string Read() {
    if (!w.source) return console::ReadTextLine(ScrollFile, kLineChars);
    std::string line = w.source->Line(next++);
    if (line.size() > static_cast<size_t>(kLineChars)) line.resize(kLineChars);
    return line;
  }
  int32_t Count() { return w.source ? w.source->Count() : FileLineCount(ScrollFile); }
  void Close() {
    if (!w.source) console::CloseText(ScrollFile);
  }
};

void Store(uint8_t n, Lines& from, int32_t slot) {
  WindowTable[n].buffer->lines[slot] = from.Read();
  TreatReadLine(n, slot);
}

// Another module may have changed the height under the bar; the steps below
// count on the bar lying inside the interior and the view not above slot 1.
void KeepViewInside(WindowRecord& w) {
  w.barRow = Max(1, Min(w.barRow, Height(w)));
  w.topLine = Max(1, w.topLine);
}

// Fills the buffer from file line skip + 1 on, at most 100 lines. A file
// shorter than that start needs (it shrank since it was read, or the line
// asked for lies past its end) gets the slice End would build over its last
// lines instead: away from the file's start a slice then always holds at
// least 50 lines, which SlideBack relies on. False, with the buffer as it
// was, when the file cannot be opened.
// Reads the slice that starts at line skip + 1, where `from` stands, into
// the buffer. False, the buffer as it was, when it is not a slice (away from
// the file's start, fewer than 50 lines: the file shrank); `count` says how
// many lines there were.
bool FillSlice(uint8_t n, Lines& from, int32_t skip, int32_t& count) {
  WindowRecord& w = WindowTable[n];
  auto& lines = w.buffer->lines;
  std::array<std::string, kBufferLines + 1> held;
  held.swap(lines);
  count = 0;
  while (count < kBufferLines && from.More()) {
    ++count;
    Store(n, from, count);
  }
  if (skip != 0 && count < kSlide) {
    lines.swap(held);
    return false;
  }
  for (int32_t slot = count + 1; slot <= kBufferLines; ++slot) lines[slot].clear();
  w.lineCount = count;
  w.lastLineRead = skip + count;
  w.atEnd = !from.More();
  return true;
}

bool RebuildSlice(uint8_t n, int32_t skip) {
  WindowRecord& w = WindowTable[n];
  Lines from{w};
  for (int attempt = 0;; ++attempt) {
    if (!from.Open()) break;
    from.SkipTo(skip);
    int32_t count = 0;
    if (FillSlice(n, from, skip, count)) {
      from.Close();
      return true;
    }
    int32_t fileLines = skip + count;
    from.Close();
    if (count == 0) {
      // The skip ran off the end: how far the file goes takes one more read.
      if (!from.Open()) break;
      fileLines = from.Count();
      from.Close();
    }
    // A file that keeps changing under us gets its first lines.
    skip = attempt == 0 ? SliceStart(fileLines) : 0;
  }
  return false;
}

// End's slice in one reading of the file: counted to its end, noting where
// the lines of its last buffers start, then read from the one before the
// slice. False when that cannot be (the slice starts before what was noted,
// the file changed under the count): RebuildSlice then reads it again.
bool EndSlice(uint8_t n) {
  WindowRecord& w = WindowTable[n];
  if (w.source) return false;
  Lines from{w};
  if (!from.Open()) return false;
  // Buffers enough for a slice of long lines.
  constexpr size_t kNoted = 16;
  std::vector<std::pair<long, int64_t>> starts;
  struct stat st;
  const bool known = ::fstat(::fileno(ScrollFile.file), &st) == 0;
  const long total = console::CountLinesNoting(ScrollFile, kNoted, starts);
  w.marks.clear();
  if (known) {
    w.marks = starts;
    w.markedSize = st.st_size;
    w.markedTime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  }
  const int32_t lines = total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
  const int32_t skip = SliceStart(lines);
  const std::pair<long, int64_t>* at = nullptr;
  for (const auto& s : starts)
    if (s.first <= skip) at = &s;
  int32_t count = 0;
  const bool read = at && console::SeekText(ScrollFile, at->second) &&
                    console::SkipLines(ScrollFile, skip - at->first) == skip - at->first &&
                    FillSlice(n, from, skip, count) && w.lastLineRead == lines;
  from.Close();
  return read;
}

// What an operation draws when it could not read the file: the window as it
// was.
void RedrawAsItWas(uint8_t n) {
  DrawInterior(n);
  DrawLineCounter(n);
}

}  // namespace

bool SlideForward(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  // Only a full buffer can have lines after it; the move keeps its slots
  // 51-100.
  if (!w || w->lineCount != kBufferLines) return false;
  // Opened before anything moves, so that a file gone since the last read
  // leaves the slice as it is.
  Lines from{*w};
  if (!from.Open()) return false;
  auto& lines = w->buffer->lines;
  for (int32_t i = 1; i <= kSlide; ++i) lines[i] = std::move(lines[i + kSlide]);
  // A file that shrank below the slice runs out here: the slice then ends
  // with the 50 lines it held.
  from.SkipTo(w->lastLineRead);
  w->lineCount = kSlide;
  int32_t slot = kSlide + 1;
  for (; slot <= kBufferLines && from.More(); ++slot) {
    ++w->lastLineRead;
    ++w->lineCount;
    Store(n, from, slot);
  }
  for (; slot <= kBufferLines; ++slot) lines[slot].clear();
  w->atEnd = !from.More();
  w->topLine -= kSlide;
  from.Close();
  return true;
}

bool SlideBack(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return false;
  const int32_t before = LinesBefore(*w);
  // A slice away from the file's start begins at a line 50m + 1 and holds at
  // least 50 lines; anything else is not a slice that can move back.
  if (before < kSlide || w->lineCount < kSlide) return false;
  Lines from{*w};
  if (!from.Open()) return false;
  from.SkipTo(before - kSlide);
  auto& lines = w->buffer->lines;
  // Slots 51-100 that the move overwrites, given back when the 50 lines
  // before the slice are no longer all there.
  std::array<std::string, kSlide> dropped;
  for (int32_t i = 1; i <= kSlide; ++i) {
    dropped[i - 1] = std::move(lines[i + kSlide]);
    lines[i + kSlide] = std::move(lines[i]);
  }
  int32_t count = 0;
  while (count < kSlide && from.More()) {
    ++count;
    Store(n, from, count);
  }
  if (count < kSlide) {
    for (int32_t i = 1; i <= kSlide; ++i) {
      lines[i] = std::move(lines[i + kSlide]);
      lines[i + kSlide] = std::move(dropped[i - 1]);
    }
    from.Close();
    return false;
  }
  w->lastLineRead = w->lastLineRead - w->lineCount + kSlide;
  w->lineCount = kSlide + count;
  w->atEnd = !from.More();
  w->topLine += kSlide;
  from.Close();
  return true;
}

void DrawTextRow(uint8_t n, int32_t row, bool bar) {
  WindowRecord* w = Scrollable(n);
  if (!w || row < 1 || row > Height(*w)) return;
  screen::SelectBand(screen::WorkBand);
  WriteInteriorRow(*w, row, bar);
}

void DrawInterior(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  for (int32_t row = 1; row <= Height(*w); ++row)
    DrawTextRow(n, row, row == w->barRow);
}

void DrawLineCounter(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  screen::SelectBand(screen::WorkBand);
  console::TextColor(w->colours.texte);
  console::TextBackground(w->colours.contour);
  WriteLineCounter(*w, w->y2);
}

void ScrollPageDown(uint8_t n, bool keepBar) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  const int32_t height = Height(*w);
  // When the slide cannot read the file, the page moves within what is held.
  if (!w->atEnd && w->lineCount < w->topLine + 2 * height) SlideForward(n);
  const int32_t oldBar = w->barRow;
  if (w->topLine + height <= w->lineCount) w->topLine += height;
  if (!keepBar) {
    // The row of the last slot, but never above row 1: an empty buffer, or a
    // view below its last slot (ShowLine of a line the file lacks), keeps the
    // bar on the first row.
    w->barRow = Max(1, Min(w->lineCount - w->topLine + 1, height));
    if (w->lineNumber < w->lastLineRead) w->lineNumber += w->barRow + height - oldBar;
    if (w->lineNumber > w->lastLineRead) w->lineNumber = w->lastLineRead;
  }
  DrawInterior(n);
  DrawLineCounter(n);
}

void ScrollPageUp(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  const int32_t height = Height(*w);
  KeepViewInside(*w);
  bool counted = false;
  if (w->topLine > height) {
    w->topLine -= height;
  } else if (LinesBefore(*w) > 0) {
    if (SlideBack(n)) {
      w->topLine = w->topLine > height ? w->topLine - height : 1;
    } else {
      // The lines before the slice cannot be read: up to the first line held,
      // less than a page, so the counter is that line's number.
      w->topLine = 1;
      w->lineNumber = LinesBefore(*w) + 1;
      counted = true;
    }
  } else {
    w->topLine = 1;
  }
  if (!counted && w->lineNumber > 1)
    w->lineNumber = Max(1, w->lineNumber - (w->barRow - 1) - height);
  w->barRow = 1;
  DrawInterior(n);
  DrawLineCounter(n);
}

void ScrollLineDown(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  const int32_t height = Height(*w);
  KeepViewInside(*w);
  bool slid = false;
  if (!w->atEnd && w->topLine + w->barRow > w->lineCount) slid = SlideForward(n);
  // Nothing to move onto leaves the counter as well: the bar stays on the
  // last line.
  if (w->topLine + w->barRow <= w->lineCount) {
    if (w->barRow < height && !slid) {
      DrawTextRow(n, w->barRow, false);
      ++w->barRow;
      DrawTextRow(n, w->barRow, true);
    } else {
      // A slide with rows under the bar (a page taller than the slice it
      // showed, after a zoom) brings lines onto rows that were blank.
      if (w->barRow < height)
        ++w->barRow;
      else
        ++w->topLine;
      DrawInterior(n);
    }
    if (w->lineNumber < w->lastLineRead) ++w->lineNumber;
  }
  DrawLineCounter(n);
}

void ScrollLineUp(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  KeepViewInside(*w);
  // A slide that cannot read the file leaves the bar on the slice's first
  // line, and nothing moves.
  if (w->topLine == 1 && w->barRow == 1 && LinesBefore(*w) > 0) SlideBack(n);
  if (w->topLine != 1 || w->barRow != 1) {
    if (w->barRow >= 2) {
      DrawTextRow(n, w->barRow, false);
      --w->barRow;
      DrawTextRow(n, w->barRow, true);
    } else {
      --w->topLine;
      DrawInterior(n);
    }
    if (w->lineNumber > 1) --w->lineNumber;
  }
  DrawLineCounter(n);
}

void ScrollRight(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w || w->firstColumn >= kLastColumn) return;
  ++w->firstColumn;
  DrawInterior(n);
}

void ScrollLeft(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w || w->firstColumn <= 1) return;
  --w->firstColumn;
  DrawInterior(n);
}

void ScrollColumnOne(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w || w->firstColumn == 1) return;
  w->firstColumn = 1;
  DrawInterior(n);
}

void ScrollHome(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  if (!RebuildSlice(n, 0)) {
    RedrawAsItWas(n);
    return;
  }
  w->barRow = w->topLine = w->lineNumber = 1;
  ScrollPageUp(n);
}

void ScrollEnd(uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  const int32_t height = Height(*w);
  if (!EndSlice(n)) {
    Lines from{*w};
    if (!from.Open()) {
      RedrawAsItWas(n);
      return;
    }
    const int32_t lines = from.Count();
    from.Close();
    if (!RebuildSlice(n, SliceStart(lines))) {
      RedrawAsItWas(n);
      return;
    }
  }
  // The count, unless the file changed between the two reads: then the last
  // line the second read found, which is where the bar goes.
  w->lineNumber = w->lastLineRead;
  w->topLine = Max(height * (w->lineCount / height), 1);
  ScrollPageDown(n, false);
}

void ShowFileEnd(uint8_t n, std::string_view fileName, std::string_view title,
                 int32_t lineCount, const std::deque<std::string>& lastLines) {
  if (n < 1 || n > kWindowSlots) return;
  WindowRecord& w = WindowTable[n];
  if (!w.buffer || Height(w) < 1) {
    LoadWindowFile(n, fileName, title, false);
    ScrollEnd(n);
    return;
  }
  // What LoadWindowFile resets.
  w.fileName = std::string(fileName.substr(0, kFileNameChars));
  w.marks.clear();
  w.title = std::string(title.substr(0, kWideTitleChars));
  w.topLine = w.barRow = w.firstColumn = w.lineNumber = 1;
  // The slice that ScrollEnd reads: End's start, here from the lines held.
  const int32_t skip = SliceStart(lineCount);
  const int32_t count = Min(lineCount - skip, Min(static_cast<int32_t>(lastLines.size()), kBufferLines));
  auto& lines = w.buffer->lines;
  const size_t first = lastLines.size() - static_cast<size_t>(Max(count, 0));
  for (int32_t slot = 1; slot <= kBufferLines; ++slot) {
    if (slot <= count) {
      lines[slot] = lastLines[first + static_cast<size_t>(slot - 1)];
      TreatReadLine(n, slot);
    } else {
      lines[slot].clear();
    }
  }
  w.lineCount = Max(count, 0);
  w.lastLineRead = skip + w.lineCount;
  w.atEnd = 1;
  // And what ScrollEnd does once the slice is read.
  w.lineNumber = w.lastLineRead;
  w.topLine = Max(Height(w) * (w.lineCount / Height(w)), 1);
  ScrollPageDown(n, false);
}

void ShowSourceEnd(uint8_t n, std::string_view title) {
  WindowRecord* w = Scrollable(n);
  if (!w || !w->source) return;
  w->title = std::string(title.substr(0, kWideTitleChars));
  w->firstColumn = 1;
  const int32_t count = w->source->Count();
  if (!RebuildSlice(n, SliceStart(count))) return;
  // The last rows fill the window, the bar on the last of them.
  const int32_t height = Height(*w);
  w->topLine = Max(1, w->lineCount - height + 1);
  w->barRow = Max(1, Min(height, w->lineCount - w->topLine + 1));
  w->lineNumber = Max(1, w->lastLineRead);
}

void RefreshSlice(uint8_t n, std::string_view title) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  w->title = std::string(title.substr(0, kWideTitleChars));
  if (!RebuildSlice(n, LinesBefore(*w))) return;
  KeepViewInside(*w);
  DrawInterior(n);
  DrawLineCounter(n);
}

void ShowLine(int32_t line, uint8_t n) {
  WindowRecord* w = Scrollable(n);
  if (!w) return;
  const int32_t height = Height(*w);
  if (line <= LinesBefore(*w) || line > w->lastLineRead) {
    // Not held: rebuilt around it. A file that cannot be read leaves the
    // window, counter included, as it was.
    if (!RebuildSlice(n, SliceStart(line))) {
      RedrawAsItWas(n);
      return;
    }
  }
  const int32_t slot = line - LinesBefore(*w);
  w->lineNumber = line;
  if (slot < 1 || slot > w->lineCount) {
    // A line the file does not have (0 or less, or past its end): the view
    // goes just below the last slot with the bar on row 1, so the interior is
    // blank and the counter shows the number asked for. Every key moves on
    // from there by its usual steps, on the slice just read.
    w->topLine = w->lineCount + 1;
    w->barRow = 1;
    DrawInterior(n);
    DrawLineCounter(n);
    return;
  }
  // One page before the page of the slot's grid; ScrollPageDown moves onto it.
  const int32_t q = slot / height;
  const int32_t r = slot % height;
  if (r != 0) {
    w->topLine = (q - 1) * height + 1;
    w->barRow = r;
  } else {
    w->topLine = (q - 2) * height + 1;
    w->barRow = height;
  }
  ScrollPageDown(n, true);
}

}  // namespace windows
