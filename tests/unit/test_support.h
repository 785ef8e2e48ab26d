// Shared pieces of the unit tests: a scratch directory to work in, and small
// readers of the scripted screen.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/crt.h"
#include "console/key_codes.h"
#include "console/script.h"
#include "shell/main_loop.h"
#include "windows/window_table.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// A fresh directory, the current one for the test's life.
class ScratchDir {
 public:
  ScratchDir() : old_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
  ~ScratchDir() { std::filesystem::current_path(old_); }
  const std::string& path() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::filesystem::path old_;
};

// Sets an environment variable (nullptr: unsets it) for the life of the
// object.
class EnvSetting {
 public:
  EnvSetting(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      had_ = true;
      old_ = old;
    }
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvSetting() {
    if (had_)
      setenv(name_.c_str(), old_.c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  EnvSetting(const EnvSetting&) = delete;
  EnvSetting& operator=(const EnvSetting&) = delete;

 private:
  std::string name_, old_;
  bool had_ = false;
};

// A copy of the stand-in course program (tests/fake_tool) at `where`.
inline void InstallFake(const std::filesystem::path& where) {
  namespace fs = std::filesystem;
  if (where.has_parent_path()) fs::create_directories(where.parent_path());
  fs::copy_file(FAKE_TOOL, where, fs::copy_options::overwrite_existing);
  fs::permissions(where, fs::perms::owner_all);
}

inline void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

inline std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pushes keys written as text: plain characters as they stand, extended and
// control keys by name in angle brackets ("<Home>", "<BS>", "<Enter>").
inline void PushKeys(std::string_view text) {
  struct Named {
    std::string_view name;
    int scan;  // -1: a plain key, code in `plain`
    uint8_t plain;
  } const named[] = {
      {"Enter", -1, console::kKeyEnter},
      {"Esc", -1, console::kKeyEsc},
      {"BS", -1, console::kKeyBackspace},
      {"F1", console::kScanF1, 0},
      {"F3", console::kScanF3, 0},
      {"F5", console::kScanF5, 0},
      {"Home", console::kScanHome, 0},
      {"Up", console::kScanUp, 0},
      {"PgUp", console::kScanPgUp, 0},
      {"Left", console::kScanLeft, 0},
      {"Right", console::kScanRight, 0},
      {"End", console::kScanEnd, 0},
      {"Down", console::kScanDown, 0},
      {"PgDn", console::kScanPgDn, 0},
      {"Del", console::kScanDel, 0},
      {"F4", console::kScanF4, 0},
      {"F6", console::kScanF6, 0},
      {"S-F9", console::kScanShiftF9, 0},
      {"F7", console::kScanF7, 0},
      {"F8", console::kScanF8, 0},
      {"F9", console::kScanF9, 0},
      {"F10", console::kScanF10, 0},
      {"S-F6", console::kScanShiftF6, 0},
      {"C-F5", console::kScanCtrlF5, 0},
      {"C-F7", console::kScanCtrlF7, 0},
      {"C-F9", console::kScanCtrlF9, 0},
      {"A-F3", console::kScanAltF3, 0},
      {"C-Right", console::kScanCtrlRight, 0},
      {"C-Left", console::kScanCtrlLeft, 0},
      {"C-L", -1, console::kKeyCtrlL},
      {"C-Home", console::kScanCtrlHome, 0},
      {"A-A", console::kScanAltA, 0},
      {"A-E", console::kScanAltE, 0},
      {"A-I", console::kScanAltI, 0},
      {"A-M", console::kScanAltM, 0},
      {"A-O", console::kScanAltO, 0},
      {"A-R", console::kScanAltR, 0},
      {"A-S", console::kScanAltS, 0},
      {"A-T", console::kScanAltT, 0},
      {"A-U", console::kScanAltU, 0},
      {"A-X", console::kScanAltX, 0},
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') {
      console::PushKey(static_cast<uint8_t>(text[i]));
      continue;
    }
    const size_t close = text.find('>', i);
    const std::string_view name = text.substr(i + 1, close - i - 1);
    bool known = false;
    for (const Named& n : named)
      if (n.name == name) {
        if (n.scan < 0)
          console::PushKey(n.plain);
        else
          console::PushExtended(static_cast<uint8_t>(n.scan));
        known = true;
      }
    ASSERT_TRUE(known) << name;
    i = close;
  }
}

// The whole screen, cell by cell, to compare a picture with a later one.
inline std::vector<console::Cell> Snapshot() {
  const console::Cell* c = console::ScreenCells();
  return std::vector<console::Cell>(c, c + console::kScreenWidth * console::kScreenHeight);
}

// A row read back without its trailing blanks.
inline std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A real start-up on the scripted console, the splash passed with a key.
inline void StartShell() {
  console::StartScripted();
  windows::ResetWindowTable();
  console::PushKey(' ');
  shell::StartUp();
}

// The main loop over the keys written as for PushKeys; it stops when they run
// out, whatever it was doing.
inline void RunMainLoop(std::string_view keys) {
  PushKeys(keys);
  EXPECT_THROW(shell::MainLoop(), console::ScriptExhausted);
}

// Text colour, background and blink of a cell.
inline int Fg(int x, int y) { return console::CellAt(x, y).attr & 0x0F; }
inline int Bg(int x, int y) { return (console::CellAt(x, y).attr >> 4) & 0x07; }
inline bool Blinks(int x, int y) { return console::CellAt(x, y).attr & 0x80; }

// Work band coordinates (rows 1-23) to screen rows.
inline int ScreenRow(int bandRow) { return bandRow + 1; }

// A prompt's header on row 9 of the work band, 0 on 15, and its box on rows
// 10 to 12, 15 on 1, both from column 20 to 65 (texts in UTF-8).
inline void ExpectPromptBox(const std::string& header, const std::string& middle) {
  EXPECT_EQ(console::RowText(ScreenRow(9), 20, 65), header);
  for (int x : {20, 65}) {
    EXPECT_EQ(Fg(x, ScreenRow(9)), 0) << x;
    EXPECT_EQ(Bg(x, ScreenRow(9)), 7) << x;
  }
  std::string rule;
  for (int i = 0; i < 44; ++i) rule += "═";
  EXPECT_EQ(console::RowText(ScreenRow(10), 20, 65), "╔" + rule + "╗");
  EXPECT_EQ(console::RowText(ScreenRow(11), 20, 65), middle);
  EXPECT_EQ(console::RowText(ScreenRow(12), 20, 65), "╚" + rule + "╝");
  for (int y = 10; y <= 12; ++y)
    for (int x : {20, 38, 45, 65}) {
      EXPECT_EQ(Fg(x, ScreenRow(y)), 15) << x << "," << y;
      EXPECT_EQ(Bg(x, ScreenRow(y)), 1) << x << "," << y;
    }
}

}  // namespace testing_support
