// Dérouler: the trace command, from the main loop (Alt-T) and from the menu
// (T), which prepares the windows around the replay and gives them back.
#pragma once

namespace trace {

// Refused with error 1 unless the last tool command was Simuler (then it
// returns false and nothing else happens); without a chosen algorithm file
// it does nothing. Otherwise it replays the trace and leaves every window
// visible, window 1 active on "Fcompil.Vtn"; the caller repaints.
bool TraceCommand(bool fromMenu);

}  // namespace trace
