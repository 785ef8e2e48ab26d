// The replay of the last simulation, step by step: window 1 shows the
// algorithm with the line of each step under its bar, window 4 the trace
// lines replayed so far, which are collected in "Sim.Vtn".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trace {

// The replay state, kept for the length of one replay.
extern std::string PendingLine;  // read ahead, not yet copied to "Sim.Vtn"
extern int NextNumber;           // the step number of PendingLine
extern int StepNumber;           // the step the next F9 replays
extern bool TraceEnded;          // the trace is read to its end, or stopped

// The step number of a trace line: its first three characters read as a
// number (leading blanks and a sign allowed); anything else counts as 0.
int StepNumberOf(std::string_view line);

// What Ctrl-F9 and Ctrl-F7 run to.
enum class Marker : uint8_t { LoopExit, ModuleEnd };
// The line holds the marker's text, exactly as the simulator writes it.
bool IsMarker(std::string_view line, Marker marker);

// F9: the lines of the current step to "Sim.Vtn".
void CopyStep();
// Ctrl-F9 and Ctrl-F7: the lines up to the next marker to "Sim.Vtn", the
// pending one copied untested.
void CopyToMarker(Marker marker);

// The replay proper, from the first line of "Simulation.Vtn" to its end or
// to Esc. Expects windows 1 and 4 to be the only visible ones and window 1
// to hold the algorithm; leaves window 4 inactive.
void StepTrace();

}  // namespace trace
