// Placeholder until the terminal backend lands.
#include "console/terminal.h"

namespace console {
bool StartTerminal(std::string* why) {
  if (why) *why = "terminal non disponible";
  return false;
}
void StopTerminal() {}
void SuspendTerminal() {}
void ResumeTerminal() {}
void TerminalFlush() {}
bool TerminalActive() { return false; }
uint8_t TerminalReadKey() { return 27; }
bool TerminalKeyPressed() { return false; }
void TerminalDelay(int) {}
OutputStats TerminalStats() { return {}; }
}  // namespace console
