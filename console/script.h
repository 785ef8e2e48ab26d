// The scripted backend: keys come from a list given by the test, delays are
// recorded instead of waited, the clock is set by the test. Reading past the end
// of the keys throws ScriptExhausted so that a test fails at once instead of
// hanging.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/crt.h"

namespace console {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Switches the console to the scripted backend, with an empty key list, no
// recorded delays and the clock at 00:00:00, and resets the screen model.
void StartScripted();

// Appends keys: a plain character code, an extended key (0 then its scan
// code), or every byte of a CP437 text as plain keys.
void PushKey(uint8_t code);
void PushExtended(uint8_t scan);
void PushText(std::string_view cp437);
// Keys not yet read.
size_t PendingKeys();

// Delays asked for since StartScripted, in milliseconds, in order.
const std::vector<int>& RecordedDelays();

void SetScriptedClock(ClockTime t);

// A screen row (1-25) or part of it as UTF-8, glyph by glyph.
std::string RowText(int y, int x1 = 1, int x2 = kScreenWidth);

}  // namespace console
