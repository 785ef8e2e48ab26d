/*
 * Feeds the console's input from memory: the Push functions fill one queue that the backend's
 * callbacks drain, so keys must be pushed after StartScripted, which empties it.
 */
#include "console/script.h"

#include <deque>

#include "console/cp437.h"

namespace console {

namespace {

std::deque<uint8_t> gKeys;
std::vector<int> gDelays;
ClockTime gClock;

uint8_t ScriptReadKey() {
  if (gKeys.empty())
    throw ScriptExhausted("the program asked for a key after the last scripted key");
  const uint8_t k = gKeys.front();
  gKeys.pop_front();
  return k;
}

bool ScriptKeyPressed() { return !gKeys.empty(); }

// Moves no clock: ScriptTime gives the same time until SetScriptedClock or StartScripted changes
// it.
void ScriptDelay(int ms) { gDelays.push_back(ms); }

ClockTime ScriptTime() { return gClock; }

bool ScriptTakeEsc() { return TakeEscFrom(gKeys); }

const InputBackend kScriptInput{ScriptReadKey, ScriptKeyPressed, ScriptDelay, ScriptTime, ScriptTakeEsc};

}  // namespace

void StartScripted() {
  UseInputBackend(&kScriptInput);
  gKeys.clear();
  gDelays.clear();
  gClock = ClockTime{};
  ResetScreen();
}

void PushKey(uint8_t code) { gKeys.push_back(code); }

// Takes two reads, and PendingKeys counts it as 2.
void PushExtended(uint8_t scan) {
  gKeys.push_back(0);
  gKeys.push_back(scan);
}

void PushText(std::string_view cp437) {
  for (char ch : cp437) gKeys.push_back(static_cast<uint8_t>(ch));
}

size_t PendingKeys() { return gKeys.size(); }

const std::vector<int>& RecordedDelays() { return gDelays; }

void SetScriptedClock(ClockTime t) { gClock = t; }

// Both ends are included, and x1 > x2 gives an empty string. Bytes 0 and 255 come from the table,
// not as GlyphOf's space.
std::string RowText(int y, int x1, int x2) {
  std::string out;
  for (int x = x1; x <= x2; ++x) AppendUtf8(out, kCp437ToUnicode[CellAt(x, y).ch]);
  return out;
}

}  // namespace console
