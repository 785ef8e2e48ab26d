#include "console/render.h"

#include "console/cp437.h"

namespace console {

namespace {

// PC colour order (blue before red) against ANSI order (red before blue).
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr uint32_t kVgaPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void AppendNum(std::string& out, int n) { out += std::to_string(n); }

void AppendParam(std::string& params, std::string_view p) {
  if (!params.empty()) params += ';';
  params += p;
}

std::string RgbParams(int lead, int colour) {
  const uint32_t rgb = kVgaPalette[colour];
  return std::to_string(lead) + ";2;" + std::to_string((rgb >> 16) & 0xFF) + ";" +
         std::to_string((rgb >> 8) & 0xFF) + ";" + std::to_string(rgb & 0xFF);
}

// Only what differs between the two attributes, in one CSI. From an unknown
// state we reset first: the terminal may carry bold or underline of its own.
void AppendSgr(std::string& out, int from, uint8_t to, const RenderStyle& style) {
  const bool full = from < 0;
  const int fromFg = from & 0x0F, toFg = to & 0x0F;
  const int fromBg = (from >> 4) & 0x07, toBg = (to >> 4) & 0x07;
  const bool fromBlink = from & 0x80, toBlink = to & 0x80;
  std::string p;
  if (full) p = "0";

  if (style.trueColor) {
    if (full || fromFg != toFg) AppendParam(p, RgbParams(38, toFg));
  } else if (style.boldBright) {
    // On the Linux console 90-97 set bold as a side effect and 30-37 never
    // clear it, so brightness is driven by 1 / 22 alone.
    const bool toBright = toFg & 8;
    if (full ? toBright : (fromFg & 8) != (toFg & 8)) AppendParam(p, toBright ? "1" : "22");
    if (full || (fromFg & 7) != (toFg & 7))
      AppendParam(p, std::to_string(30 + kPcToAnsi[toFg & 7]));
  } else if (full || fromFg != toFg) {
    AppendParam(p, std::to_string((toFg & 8 ? 90 : 30) + kPcToAnsi[toFg & 7]));
  }

  if (full || fromBg != toBg)
    AppendParam(p, style.trueColor ? RgbParams(48, toBg) : std::to_string(40 + kPcToAnsi[toBg]));

  if (full ? toBlink : fromBlink != toBlink) AppendParam(p, toBlink ? "5" : "25");

  if (p.empty()) return;
  out += "\x1b[";
  out += p;
  out += 'm';
}

// CUP, with the defaults left out: CSI H for the corner, CSI r H for column 1.
void AppendCup(std::string& out, int row, int col) {
  out += "\x1b[";
  if (row != 0 || col != 0) {
    AppendNum(out, row + 1);
    if (col != 0) {
      out += ';';
      AppendNum(out, col + 1);
    }
  }
  out += 'H';
}

// From column from to column to (from < to) on one row: rewriting the cells in
// between costs their glyphs, CSI n C costs 3 or 4 bytes; take the shorter.
// The cells in between are already right on the terminal, so rewriting them
// is only allowed when they carry the SGR in force.
void AppendForward(std::string& out, const Cell* row, int from, int to, int sgrAttr) {
  const int n = to - from;
  std::string csi = "\x1b[";
  if (n > 1) AppendNum(csi, n);
  csi += 'C';
  if (sgrAttr >= 0 && n < static_cast<int>(csi.size())) {
    std::string rewrite;
    bool ok = true;
    for (int c = from; c < to && ok; ++c) {
      ok = row[c].attr == sgrAttr;
      AppendUtf8(rewrite, GlyphOf(row[c].ch));
    }
    if (ok && rewrite.size() < csi.size()) {
      out += rewrite;
      return;
    }
  }
  out += csi;
}

// Moves the terminal cursor to (row, col), 0-based, by the cheapest of an
// absolute move and the relative forms that the known position allows. Every
// cell before (row, col) in row order must already be up to date, since the
// forward form may rewrite some of them.
void MoveTo(const Cell* wanted, int row, int col, RenderState& st, std::string& out) {
  const bool known = st.row >= 0 && st.col >= 0;
  const bool onCell = known && st.col < kScreenWidth;  // no pending wrap
  if (onCell && st.row == row && st.col == col) return;

  const Cell* cells = wanted + row * kScreenWidth;
  std::string best;
  AppendCup(best, row, col);
  auto consider = [&](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (known) {
    if (onCell && st.row == row) {
      std::string s;
      if (col > st.col) {
        AppendForward(s, cells, st.col, col, st.attr);
      } else if (st.col - col == 1) {
        s = "\b";
      } else {
        s = "\x1b[";
        AppendNum(s, st.col - col);
        s += 'D';
      }
      consider(std::move(s));
    }
    // CR and LF stay inside the screen: the terminal has at least 25 rows,
    // so a line feed to a row of the screen never scrolls.
    if (st.row == row || st.row + 1 == row) {
      std::string s = st.row == row ? "\r" : "\r\n";
      if (col > 0) AppendForward(s, cells, 0, col, st.attr);
      consider(std::move(s));
    }
    if (onCell && st.row + 1 == row && col >= st.col) {
      std::string s = "\n";
      if (col > st.col) AppendForward(s, cells, st.col, col, st.attr);
      consider(std::move(s));
    }
  }
  out += best;
  st.row = row;
  st.col = col;
}

}  // namespace

char32_t GlyphOf(uint8_t ch) {
  if (ch == 0 || ch == 255) return U' ';
  return kCp437ToUnicode[ch];
}

uint64_t RenderDiff(const Cell* shown, const Cell* wanted, int cursorX, int cursorY,
                    RenderState& st, const RenderStyle& style, std::string& out) {
  uint64_t changedBytes = 0;
  for (int row = 0; row < kScreenHeight; ++row) {
    for (int col = 0; col < kScreenWidth; ++col) {
      const int i = row * kScreenWidth + col;
      const Cell& cell = wanted[i];
      if (shown && shown[i] == cell) continue;
      MoveTo(wanted, row, col, st, out);
      if (st.attr != cell.attr) {
        AppendSgr(out, st.attr, cell.attr, style);
        st.attr = cell.attr;
      }
      const size_t before = out.size();
      AppendUtf8(out, GlyphOf(cell.ch));
      changedBytes += out.size() - before;
      ++st.col;
    }
  }
  if (cursorX < 1) cursorX = 1;
  if (cursorX > kScreenWidth) cursorX = kScreenWidth;
  if (cursorY < 1) cursorY = 1;
  if (cursorY > kScreenHeight) cursorY = kScreenHeight;
  MoveTo(wanted, cursorY - 1, cursorX - 1, st, out);
  if (!st.cursorShown) {
    out += "\x1b[?25h";
    st.cursorShown = true;
  }
  return changedBytes;
}

}  // namespace console
