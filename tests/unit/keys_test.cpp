// The key decoder: terminal bytes in, PC key codes out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"

using namespace console;

namespace {

// ESC, CSI and SS3 stay separate literals so that escapes are translated before neighbours are
// joined. ESC "e" is the two bytes 0x1b and 'e'; written as "\x1be", the e would be taken as one
// more hex digit of the escape.
#define ESC "\x1b"
#define CSI "\x1b["
#define SS3 "\x1bO"

using Codes = std::vector<uint8_t>;

// One bit per family, so a row can name several: kX | kL is 1 + 4 = 5, which runs the row for
// xterm and linux and skips rxvt. A new family needs a bit here, a place in kAll and an entry in
// kFamilies.
constexpr int kX = 1, kR = 2, kL = 4, kAll = kX | kR | kL;

// Ties a row's family bit to the value InitDecoder takes and to the name printed when a check
// fails.
struct FamilyName {
  int bit;
  TermFamily family;
  const char* name;
};
constexpr FamilyName kFamilies[] = {
    {kX, TermFamily::Xterm, "xterm"}, {kR, TermFamily::Rxvt, "rxvt"}, {kL, TermFamily::Linux, "linux"}};

// Feeds each chunk, letting the Esc delay run out after it when something is
// still pending (a chunk is what arrives before the student pauses).
Codes Decode(TermFamily family, const std::vector<std::string>& chunks) {
  // One decoder serves all chunks of a call, so anything left over from one chunk would show in
  // the codes of the next. Separate calls share nothing.
  KeyDecoder d;
  InitDecoder(d, family);
  Codes out;
  for (const std::string& chunk : chunks) {
    // char may be signed; the cast turns a byte such as 0xc3 into 195 instead of a negative
    // number.
    for (char c : chunk) FeedByte(d, static_cast<uint8_t>(c), out);
    // How the bytes are split into chunks therefore changes the result: {ESC "a"} gives Alt-A, {0,
    // 30}, while {ESC, "a"} lets the delay run out in between and gives 27, then 'a'.
    if (DecoderPending(d)) DecoderTimeout(d, out);
    // A single timeout must settle whatever was pending, be it by delivering it or by dropping it.
    // Otherwise the next chunk would continue the old sequence.
    EXPECT_FALSE(DecoderPending(d));
  }
  return out;
}

// One byte form of a key and the codes it must give. The bytes must not be empty, since CheckRows
// takes the last one with back().
struct KeyRow {
  const char* form;
  int families;
  std::string bytes;
  // A plain key is one code, such as {13}. An extended key is a 0 followed by its code, such as
  // {0, 59} for F1.
  Codes codes;
  // CheckRows runs the timeout itself for such a row, and CheckStream leaves the row out, because
  // a continuous stream has no pause in which the key could complete.
  bool waits = false;  // only the Esc delay completes it
};

// Every form of every key the program uses, from xterm and its kin, rxvt,
// the Linux console, tmux and screen.
const std::vector<KeyRow> kTerminalKeys = {
    {"Enter", kAll, "\r", {13}},
    {"Esc alone", kAll, ESC, {27}, true},
    {"Backspace", kAll, "\x7f", {8}},
    {"Ctrl+Backspace (xterm, Konsole, rxvt, console)", kAll, "\b", {8}},
    {"Ctrl-L", kAll, "\x0c", {12}},
    {"Space", kAll, " ", {32}},
    {"printable", kAll, "a", {'a'}},
    {"typed e-acute in UTF-8", kAll, "\xc3\xa9", {130}},
    {"default xterm Alt-e stays a letter (a-ring)", kX, "\xc3\xa5", {134}},

    {"F1 xterm, tmux, screen", kAll, SS3 "P", {0, 59}},
    {"F1 rxvt, PuTTY", kAll, CSI "11~", {0, 59}},
    {"F1 console", kAll, CSI "[A", {0, 59}},
    {"F3 xterm, tmux, screen", kAll, SS3 "R", {0, 61}},
    {"F3 rxvt", kAll, CSI "13~", {0, 61}},
    {"F3 console", kAll, CSI "[C", {0, 61}},
    {"F5", kAll, CSI "15~", {0, 63}},
    {"F5 console", kAll, CSI "[E", {0, 63}},
    {"F6", kAll, CSI "17~", {0, 64}},
    {"F7", kAll, CSI "18~", {0, 65}},
    {"F8", kAll, CSI "19~", {0, 66}},
    {"F9", kAll, CSI "20~", {0, 67}},
    {"F10", kAll, CSI "21~", {0, 68}},

    {"Home normal mode", kAll, CSI "H", {0, 71}},
    {"Home application mode", kAll, SS3 "H", {0, 71}},
    {"Home vt220, console, tmux, screen", kAll, CSI "1~", {0, 71}},
    {"Home rxvt", kAll, CSI "7~", {0, 71}},
    {"End normal mode", kAll, CSI "F", {0, 79}},
    {"End application mode", kAll, SS3 "F", {0, 79}},
    {"End vt220, console, tmux, screen", kAll, CSI "4~", {0, 79}},
    {"End rxvt", kAll, CSI "8~", {0, 79}},
    {"Up normal mode", kAll, CSI "A", {0, 72}},
    {"Down normal mode", kAll, CSI "B", {0, 80}},
    {"Right normal mode", kAll, CSI "C", {0, 77}},
    {"Left normal mode", kAll, CSI "D", {0, 75}},
    {"Up application mode", kAll, SS3 "A", {0, 72}},
    {"Down application mode", kAll, SS3 "B", {0, 80}},
    {"Right application mode", kAll, SS3 "C", {0, 77}},
    {"Left application mode", kAll, SS3 "D", {0, 75}},
    {"PgUp", kAll, CSI "5~", {0, 73}},
    {"PgDn", kAll, CSI "6~", {0, 81}},
    {"Del", kAll, CSI "3~", {0, 83}},

    {"Shift-F6 xterm, tmux", kAll, CSI "17;2~", {0, 89}},
    {"Shift-F6 rxvt, kernel-map console, screen over them", kAll, CSI "29~", {0, 89}},
    {"Shift-F6 kbd-map console, screen over it", kX | kL, CSI "32~", {0, 89}},
    {"Shift-F6 through tmux from urxvt arrives as Shift-F4", kX, CSI "1;2S", {0, 87}},
    {"Ctrl-F5 xterm, tmux", kAll, CSI "15;5~", {0, 98}},
    {"Ctrl-F5 rxvt, screen over it", kAll, CSI "15^", {0, 98}},
    {"Ctrl-F5 xterm -kt vt220", kX, CSI "28~", {0, 98}},
    {"Ctrl-F7 xterm, tmux", kAll, CSI "18;5~", {0, 100}},
    {"Ctrl-F7 rxvt, screen over it", kAll, CSI "18^", {0, 100}},
    {"Ctrl-F7 xterm -kt vt220", kX, CSI "31~", {0, 100}},
    {"Ctrl-F9 xterm, tmux", kAll, CSI "20;5~", {0, 102}},
    {"Ctrl-F9 rxvt, screen over it", kAll, CSI "20^", {0, 102}},
    {"Ctrl-F9 xterm -kt vt220", kX, CSI "33~", {0, 102}},
    {"Alt-F3 xterm, tmux, screen", kAll, CSI "1;3R", {0, 106}},
    {"Alt-F3 Konsole", kAll, SS3 "3R", {0, 106}},
    {"Alt-F3 older xterm and gnome-terminal", kAll, SS3 "1;3R", {0, 106}},
    {"Alt-F3 rxvt", kAll, ESC CSI "13~", {0, 106}},
    {"Alt-F3 tmux and screen from urxvt", kAll, ESC SS3 "R", {0, 106}},
    {"Ctrl-Left xterm, tmux", kAll, CSI "1;5D", {0, 115}},
    {"Ctrl-Left rxvt, screen over it", kAll, SS3 "d", {0, 115}},
    {"Ctrl-Right xterm, tmux", kAll, CSI "1;5C", {0, 116}},
    {"Ctrl-Right rxvt, screen over it", kAll, SS3 "c", {0, 116}},
    {"Ctrl-PgDn xterm, tmux", kAll, CSI "6;5~", {0, 118}},
    {"Ctrl-PgDn rxvt, screen over it", kAll, CSI "6^", {0, 118}},
    {"Ctrl-Home xterm, tmux", kAll, CSI "1;5H", {0, 119}},
    {"Ctrl-Home rxvt, screen over it", kAll, CSI "7^", {0, 119}},
    {"Ctrl-PgUp xterm, tmux", kAll, CSI "5;5~", {0, 132}},
    {"Ctrl-PgUp rxvt, screen over it", kAll, CSI "5^", {0, 132}},
    {"Alt-E", kAll, ESC "e", {0, 18}},
    {"Alt-R", kAll, ESC "r", {0, 19}},
    {"Alt-T", kAll, ESC "t", {0, 20}},
    {"Alt-U", kAll, ESC "u", {0, 22}},
    {"Alt-I", kAll, ESC "i", {0, 23}},
    {"Alt-O", kAll, ESC "o", {0, 24}},
    {"Alt-A", kAll, ESC "a", {0, 30}},
    {"Alt-S", kAll, ESC "s", {0, 31}},
    {"Alt-X", kAll, ESC "x", {0, 45}},
    {"Alt-M", kAll, ESC "m", {0, 50}},
};

// The general rules behind the table: xterm's modifier parameter in all its
// variants, rxvt's suffixes and Alt prefix, and the PC's one-modifier codes.
const std::vector<KeyRow> kModifierForms = {
    {"Shift-F1 CSI 1;m P", kAll, CSI "1;2P", {0, 84}},
    {"Shift-F1 SS3 m P", kAll, SS3 "2P", {0, 84}},
    {"Shift-F1 SS3 1;m P", kAll, SS3 "1;2P", {0, 84}},
    {"Ctrl-F1", kAll, CSI "1;5P", {0, 94}},
    {"Ctrl-Up", kAll, CSI "1;5A", {0, 141}},
    {"Ctrl-Down", kAll, CSI "1;5B", {0, 145}},
    {"Ctrl-End", kAll, CSI "1;5F", {0, 117}},
    {"Ctrl-Left, old single-parameter form", kAll, CSI "5D", {0, 115}},
    {"Alt-Home", kAll, CSI "1;3H", {0, 151}},
    {"Alt-Up", kAll, CSI "1;3A", {0, 152}},
    {"Alt-PgUp", kAll, CSI "5;3~", {0, 153}},
    {"Alt-Left", kAll, CSI "1;3D", {0, 155}},
    {"Alt-Right", kAll, CSI "1;3C", {0, 157}},
    {"Alt-End", kAll, CSI "1;3F", {0, 159}},
    {"Alt-Down", kAll, CSI "1;3B", {0, 160}},
    {"Alt-PgDn", kAll, CSI "6;3~", {0, 161}},
    {"Meta counts as Alt", kAll, CSI "1;9C", {0, 157}},
    {"Ctrl+Alt keeps Alt", kAll, CSI "1;7D", {0, 155}},
    {"Ctrl+Shift keeps Ctrl", kAll, CSI "1;6D", {0, 115}},
    {"Shift-Up is Up on the PC", kAll, CSI "1;2A", {0, 72}},
    {"Ctrl-Del", kAll, CSI "3;5~", {0, 147}},
    {"Ins", kAll, CSI "2~", {0, 82}},
    {"Ctrl-F12", kAll, CSI "24;5~", {0, 138}},
    {"Shift-F11 with a parameter is F11 in every family", kAll, CSI "23;2~", {0, 135}},
    {"F11 xterm", kX, CSI "23~", {0, 133}},
    {"Shift-Tab", kAll, CSI "Z", {0, 15}},
    {"rxvt Shift-F11: $ ends the sequence", kAll, CSI "23$", {0, 135}},
    {"rxvt Shift-F12", kAll, CSI "24$", {0, 136}},
    {"rxvt Ctrl-F1", kAll, CSI "11^", {0, 94}},
    {"rxvt Ctrl+Shift-F11", kAll, CSI "23@", {0, 137}},
    {"rxvt Shift-Up", kAll, CSI "a", {0, 72}},
    {"rxvt Alt-Up", kAll, ESC CSI "A", {0, 152}},
    {"rxvt Ctrl+Alt-Left", kAll, ESC SS3 "d", {0, 155}},
    {"Alt-F1 on a console with Alt free", kAll, ESC CSI "[A", {0, 104}},
    {"keypad Enter in application mode", kAll, SS3 "M", {13}},
    {"keypad 7 in application mode", kAll, SS3 "w", {'7'}},
};

// Each row byte by byte: nothing comes out before its last byte, it needs no
// Esc delay unless marked, and the decoder is at rest afterwards.
void CheckRows(const std::vector<KeyRow>& rows) {
  for (const KeyRow& row : rows) {
    for (const FamilyName& f : kFamilies) {
      // A row is tried in the families it names and passed over in the others, where the same
      // bytes may mean another key: CSI "28~" is {0, 98} for xterm but {0, 88} for rxvt.
      if (!(row.families & f.bit)) continue;
      SCOPED_TRACE(std::string(row.form) + " / " + f.name);
      KeyDecoder d;
      InitDecoder(d, f.family);
      Codes out;
      // Feeds all bytes but the last. Writing i + 1 < size() avoids subtracting from an unsigned
      // size, and a one-byte row skips the loop altogether.
      for (size_t i = 0; i + 1 < row.bytes.size(); ++i) {
        FeedByte(d, static_cast<uint8_t>(row.bytes[i]), out);
        EXPECT_TRUE(out.empty()) << "delivered before byte " << i + 1;
        // Decode asks DecoderPending before it runs the timeout, so a half-read sequence that did
        // not report itself as pending would never be cut off by the delay.
        EXPECT_TRUE(DecoderPending(d));
      }
      FeedByte(d, static_cast<uint8_t>(row.bytes.back()), out);
      // The comparison holds in both directions: an unmarked row must be finished by its last
      // byte, and a marked one must still be waiting after it.
      EXPECT_EQ(DecoderPending(d), row.waits);
      if (row.waits) DecoderTimeout(d, out);
      EXPECT_EQ(out, row.codes);
      out.clear();
      // A plain letter probes for leftover state. If an Esc were still held, this x would come out
      // as Alt-X, {0, 45}, and not as itself. The list is cleared first so that the probe is
      // compared alone.
      FeedByte(d, 'x', out);
      EXPECT_EQ(out, Codes{'x'});
      EXPECT_FALSE(DecoderPending(d));
    }
  }
}

// All rows of a family back to back in one stream decode to their codes in
// order: no key leaks state into the next.
void CheckStream(const std::vector<KeyRow>& rows) {
  for (const FamilyName& f : kFamilies) {
    SCOPED_TRACE(f.name);
    std::string bytes;
    Codes expected;
    for (const KeyRow& row : rows) {
      // Waiting rows are left out because the next row's bytes would follow the Esc at once and be
      // read together with it.
      if (!(row.families & f.bit) || row.waits) continue;
      bytes += row.bytes;
      expected.insert(expected.end(), row.codes.begin(), row.codes.end());
    }
    // All rows go in as one chunk, so the delay cannot run out between two keys: each key but the
    // last must be completed by its own bytes or by those that follow.
    EXPECT_EQ(Decode(f.family, {bytes}), expected);
  }
}

}  // namespace

// The two checks complement each other: CheckRows starts a new decoder for each row and family and
// watches every byte, while CheckStream sends the rows of a family through a single decoder.
TEST(Keys, EveryTerminalFormOfTheKeysInUse) {
  CheckRows(kTerminalKeys);
  CheckStream(kTerminalKeys);
}

// The xterm parameter is 1 plus the sum of Shift 1, Alt 2, Ctrl 4 and Meta 8. So 7 is Ctrl+Alt,
// and CSI "1;7D" must give Alt-Left, 155; 6 is Ctrl+Shift, and CSI "1;6D" must give Ctrl-Left,
// 115.
TEST(Keys, ModifierRulesAndTheirVariants) {
  CheckRows(kModifierForms);
  CheckStream(kModifierForms);
}

// These numbers cannot be decoded from the bytes alone: CSI "25~" is 96 for xterm and 86 for the
// other two, so the family given to InitDecoder has to decide.
TEST(Keys, TermChoosesTheMeaningOfCollidingNumbers) {
  struct Row {
    const char* bytes;
    // The second code of the pair; the leading 0 is added in the checks below.
    uint8_t xterm, rxvt, linux;
  };
  // In this table rxvt and linux part ways in one row, 32~, with 91 against 89. Merging the two
  // families would break that key.
  const Row rows[] = {
      {CSI "23~", 133, 84, 84},  // F11 / Shift-F1
      {CSI "24~", 134, 85, 85},  // F12 / Shift-F2
      {CSI "25~", 96, 86, 86},   // vt220 Ctrl-F3 / Shift-F3
      {CSI "26~", 97, 87, 87},
      {CSI "28~", 98, 88, 88},
      {CSI "29~", 89, 89, 89},   // Shift-F6 everywhere
      {CSI "31~", 100, 90, 90},
      {CSI "32~", 89, 91, 89},   // kbd console's Shift-F6, rxvt's Shift-F8
      {CSI "33~", 102, 92, 92},
      {CSI "34~", 103, 93, 93},
  };
  for (const Row& r : rows) {
    // Skips the Esc byte and the bracket, so that a failure prints "23~" and no control character
    // reaches the terminal.
    SCOPED_TRACE(r.bytes + 2);
    EXPECT_EQ(Decode(TermFamily::Xterm, {r.bytes}), (Codes{0, r.xterm}));
    EXPECT_EQ(Decode(TermFamily::Rxvt, {r.bytes}), (Codes{0, r.rxvt}));
    EXPECT_EQ(Decode(TermFamily::Linux, {r.bytes}), (Codes{0, r.linux}));
  }
}

// Names are matched by more than equality: "linux-16color" has a suffix, and "screen.rxvt" takes
// the family after the "screen." prefix. Names that point to neither rxvt nor linux, such as
// "vt220" or an empty one, come out as Xterm.
TEST(Keys, TermFamilyFromName) {
  struct Row {
    const char* term;
    TermFamily family;
  };
  const Row rows[] = {
      {"xterm-256color", TermFamily::Xterm}, {"tmux-256color", TermFamily::Xterm},
      {"screen", TermFamily::Xterm},         {"", TermFamily::Xterm},
      {"rxvt", TermFamily::Rxvt},            {"rxvt-unicode-256color", TermFamily::Rxvt},
      {"screen.rxvt", TermFamily::Rxvt},     {"linux", TermFamily::Linux},
      {"linux-16color", TermFamily::Linux},  {"con80x25", TermFamily::Linux},
      {"screen.linux", TermFamily::Linux},   {"vt220", TermFamily::Xterm},
  };
  for (const Row& r : rows) EXPECT_EQ(TermFamilyFromName(r.term), r.family) << r.term;
}

TEST(Keys, EscIsAKeyOnlyOnceTheDelayRunsOut) {
  KeyDecoder d;
  InitDecoder(d, TermFamily::Xterm);
  Codes out;
  // The byte 0x1b is both the Esc key and the start of a sequence, so nothing may be delivered
  // until a further byte or the delay settles which it is.
  FeedByte(d, 0x1b, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(DecoderPending(d));
  DecoderTimeout(d, out);
  EXPECT_EQ(out, Codes{27});
  EXPECT_FALSE(DecoderPending(d));
  // A timeout with nothing pending gives nothing.
  DecoderTimeout(d, out);
  // The list was not cleared, so finding a single 27 in it shows that the second timeout added
  // nothing.
  EXPECT_EQ(out, Codes{27});
}

TEST(Keys, EscFollowedByOtherBytes) {
  struct Row {
    const char* what;
    std::vector<std::string> chunks;  // the delay runs out after each
    Codes codes;
  };
  // A second Esc cannot be judged on arrival. Followed by "x" it belongs to the letter, giving 27
  // and then Alt-X, {0, 45}; followed by "[B" both Escs join the sequence as Alt-Down, {0, 160};
  // followed by nothing, the delay yields 27 twice.
  const Row rows[] = {
      {"Esc, pause, letter", {ESC, "a"}, {27, 'a'}},
      {"Esc pressed twice, apart", {ESC, ESC}, {27, 27}},
      {"Esc Esc at once", {ESC ESC}, {27, 27}},
      {"Esc, then Alt-x", {ESC ESC "x"}, {27, 0, 45}},
      {"Esc Esc before a sequence is Alt", {ESC ESC "[B"}, {0, 160}},
      {"Esc, then Alt-Shift-O", {ESC ESC "O"}, {27, 0, 24}},
      {"Alt-Shift-O needs the delay", {ESC "O"}, {0, 24}},
      {"Alt-Shift-O cut off by Enter", {ESC "O\r"}, {0, 24, 13}},
      {"Alt-[ has no code: Esc and [", {ESC "["}, {27, '['}},
      {"Esc, then Alt-[", {ESC ESC "["}, {27, 27, '['}},
      // Alt-1 to Alt-0 stand for F1 to F10.
      {"Alt-digits", {ESC "1" ESC "5" ESC "9" ESC "0"}, {0, 59, 0, 63, 0, 67, 0, 68}},
      {"Alt-digits at once", {ESC "1" ESC "0"}, {0, 59, 0, 68}},
      {"Alt-punctuation: Esc and the character", {ESC ","}, {27, ','}},
      {"Alt-Enter", {ESC "\r"}, {27, 13}},
      {"Alt-Backspace", {ESC "\x7f"}, {27, 8}},
      {"Alt-e-acute", {ESC "\xc3\xa9"}, {27, 130}},
  };
  for (const Row& r : rows) EXPECT_EQ(Decode(TermFamily::Xterm, r.chunks), r.codes) << r.what;
}

TEST(Keys, AltLettersGoByLetterInEitherCase) {
  // The PC's codes run along the QWERTY rows.
  const struct {
    const char* letters;
    // Code of the row's first letter; the others count up from it. For 'e', at index 2 of the
    // first row, that is 16 + 2 = 18, the Alt-E code in kTerminalKeys.
    uint8_t first;
  } rows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  for (const auto& row : rows) {
    for (int i = 0; row.letters[i] != '\0'; ++i) {
      const char lower = row.letters[i];
      // Relies on the letters being contiguous in both cases, as in ASCII. Both cases are held to
      // the same expected code.
      const char upper = static_cast<char>(lower - 'a' + 'A');
      const Codes expected = {0, static_cast<uint8_t>(row.first + i)};
      EXPECT_EQ(Decode(TermFamily::Xterm, {std::string(ESC) + lower}), expected) << lower;
      // Alt-Shift-O is the SS3 introducer and waits for the delay; Decode lets it.
      EXPECT_EQ(Decode(TermFamily::Xterm, {std::string(ESC) + upper}), expected) << upper;
    }
  }
}

TEST(Keys, PlainControlBytesAreThemselves) {
  // Byte 0 is checked apart after the loop because a 0 in the output announces an extended code,
  // so it cannot stand for itself.
  for (int b = 1; b < 32; ++b) {
    // Esc yields its own code too, but only by way of the delay, which has its own tests.
    if (b == 27) continue;
    EXPECT_EQ(Decode(TermFamily::Xterm, {std::string(1, static_cast<char>(b))}),
              Codes{static_cast<uint8_t>(b)})
        << b;
  }
  // NUL (Ctrl-Space) as the PC's Ctrl-@, never a bare 0.
  EXPECT_EQ(Decode(TermFamily::Xterm, {std::string(1, '\0')}), (Codes{0, 3}));
}

// The z after a bad sequence shows where dropping stops. Without it, an empty result could not
// tell a sequence that was discarded from one that is still swallowing input.
TEST(Keys, UnknownOrBrokenSequencesAreDroppedWhole) {
  struct Row {
    const char* what;
    std::vector<std::string> chunks;
    Codes codes;
  };
  // The byte that breaks a sequence is not lost with it: CSI "15\r" still gives 13, and CSI "15"
  // CSI "A" still gives Up. When the delay cuts in, an unfinished CSI "15" leaves nothing behind,
  // unlike a lone Esc, which becomes a key.
  const Row rows[] = {
      {"unknown number", {CSI "99~z"}, {'z'}},
      {"modifyOtherKeys form", {CSI "27;5;13~z"}, {'z'}},
      {"device attributes reply", {CSI "?1;2cz"}, {'z'}},
      {"mode report with $ after a private marker", {CSI "?2004;1$yz"}, {'z'}},
      {"bracketed-paste markers", {CSI "200~z" CSI "201~"}, {'z'}},
      {"intermediate byte", {CSI "1 qz"}, {'z'}},
      {"modifier out of range", {CSI "1;99Az"}, {'z'}},
      {"first parameter not 1", {CSI "2;5Az"}, {'z'}},
      {"huge number", {CSI "123456789~z"}, {'z'}},
      {"keypad 5", {SS3 "Ez" CSI "Gz"}, {'z', 'z'}},
      {"console form with an unknown letter", {CSI "[Zz"}, {'z'}},
      {"focus report", {CSI "Iz"}, {'z'}},
      {"overlong", {CSI + std::string(100, '1') + "~z"}, {'z'}},
      {"overlong, cut by the delay", {CSI + std::string(100, '1'), "z"}, {'z'}},
      {"incomplete, cut by the delay", {CSI "15", "z"}, {'z'}},
      {"console form, cut by the delay", {CSI "[", "z"}, {'z'}},
      {"broken by a control byte", {CSI "15\r"}, {13}},
      {"broken by a new sequence", {CSI "15" CSI "A"}, {0, 72}},
      {"broken by Esc and a letter", {SS3 "1;" ESC "e"}, {0, 18}},
      {"broken by UTF-8", {SS3 "1;\xc3\xa9"}, {130}},
      {"console form broken by a control byte", {CSI "[\t"}, {9}},
  };
  for (const Row& r : rows) EXPECT_EQ(Decode(TermFamily::Xterm, r.chunks), r.codes) << r.what;
}

// A character's several bytes make one code with no 0 in front: the three bytes of U+2554 become
// 201. Characters that have no key are dropped without disturbing the next one.
TEST(Keys, Utf8CharactersArriveAsOneCp437Key) {
  struct Row {
    const char* what;
    std::vector<std::string> chunks;
    Codes codes;
  };
  // The malformed rows would decode to something if taken at face value: C0 AF and E0 80 AF both
  // work out to 0x2F, a slash, ED A0 80 to U+D800 and F4 90 80 80 to U+110000. The up arrow sits
  // at 24 in CP437, which as a key is Ctrl-X, hence its row.
  const Row rows[] = {
      {"e-acute", {"\xc3\xa9"}, {130}},
      {"C-cedilla, n-tilde, sharp s", {"\xc3\x87\xc3\xb1\xc3\x9f"}, {128, 164, 225}},
      {"box drawing", {"\xe2\x95\x94"}, {201}},
      {"euro sign: not in CP437", {"\xe2\x82\xacz"}, {'z'}},
      {"emoji: not in CP437", {"\xf0\x9f\x98\x80z"}, {'z'}},
      {"arrow glyph is not Ctrl-X", {"\xe2\x86\x91z"}, {'z'}},
      {"stray continuation byte", {"\xa9z"}, {'z'}},
      {"overlong slash", {"\xc0\xafz"}, {'z'}},
      {"overlong three-byte", {"\xe0\x80\xafz"}, {'z'}},
      {"surrogate", {"\xed\xa0\x80z"}, {'z'}},
      {"beyond U+10FFFF", {"\xf4\x90\x80\x80z"}, {'z'}},
      {"impossible byte", {"\xffz"}, {'z'}},
      {"lead byte cut short by ASCII", {"\xc3z"}, {'z'}},
      {"lead byte cut short by Esc", {"\xe2\x82" ESC "a"}, {0, 30}},
      {"lead byte cut by the delay", {"\xe2\x82", "z"}, {'z'}},
  };
  for (const Row& r : rows) EXPECT_EQ(Decode(TermFamily::Xterm, r.chunks), r.codes) << r.what;
}

TEST(Keys, EscDelayComesFromTheEnvironment) {
  const char* saved = std::getenv("ESCDELAY");
  // The value is copied because the setenv calls below may invalidate the pointer from getenv. The
  // optional keeps an unset variable apart from one set to an empty string.
  const std::optional<std::string> old = saved ? std::optional<std::string>(saved) : std::nullopt;
  struct Row {
    const char* value;  // nullptr: unset
    int ms;
  };
  // The rows pin the accepted range at both ends: 1 and 5000 are taken, 0 and 5001 fall back to
  // 50. The text must be a number throughout, so "25ms" and " 30" fall back as well, as does one
  // too large for an integer.
  const Row rows[] = {
      {nullptr, 50}, {"100", 100}, {"1", 1},   {"5000", 5000},    {"0", 50},
      {"5001", 50},  {"-20", 50},  {"abc", 50}, {"25ms", 50},     {"", 50},
      {" 30", 50},   {"99999999999999999999", 50},
  };
  for (const Row& r : rows) {
    if (r.value)
      setenv("ESCDELAY", r.value, 1);
    else
      unsetenv("ESCDELAY");
    // The variable changes from row to row within one process, so EscDelayMs has to read it on
    // each call; a value remembered from the first row would fail at "100".
    EXPECT_EQ(EscDelayMs(), r.ms) << (r.value ? r.value : "(unset)");
  }
  // Puts the environment back as it was, including unset, so that later tests in the same process
  // do not inherit the last row's value.
  if (old)
    setenv("ESCDELAY", old->c_str(), 1);
  else
    unsetenv("ESCDELAY");
}
