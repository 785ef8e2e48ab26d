/*
 * Puts the windows in order around one replay of the trace. The checks come before any window is
 * hidden or loaded here, so a refused start rearranges nothing. StepTrace then runs to its end
 * before the hidden windows return and the files are loaded again.
 */
#include "trace/trace_command.h"

#include "console/cp437.h"
#include "screen/bands.h"
#include "state/work_state.h"
#include "trace/stepper.h"
#include "windows/loading.h"
#include "windows/window_table.h"

namespace trace {

namespace {

// The windows the replay has no room for.
constexpr uint8_t kHidden[] = {2, 3, 5, 6};

void Reload(uint8_t n, const char* file, const char* title) {
  windows::LoadWindowFile(n, console::ToCp437(file), console::ToCp437(title), false);
}

}  // namespace

bool TraceCommand(bool fromMenu) {
  if (state::LastAction != 'S') {
    screen::ShowError(screen::ErrorNumber::Forbidden);
    return false;
  }
  if (state::NameNeeded()) return true;
  for (uint8_t n : kHidden) windows::SetVisible(n, false);
  windows::LoadWindowFile(1, state::CurrentFile, state::CurrentFile, false);

  StepTrace();

  for (uint8_t n : kHidden) windows::SetVisible(n, true);
  windows::LoadWindowFile(1, console::ToCp437("Fcompil.Vtn"), state::CurrentFile, false);
  Reload(2, "Donnees.Vtn", "Données");
  Reload(3, fromMenu ? "Resultats.Vtn" : "resultats.Vtn", "Résultats");
  Reload(4, "Simulation.Vtn", "Simulation");
  windows::MakeActive(1);
  // Set again so that the check at the top lets the command be repeated straight away.
  state::LastAction = 'S';
  return true;
}

}  // namespace trace
