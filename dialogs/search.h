// The search in a window's file.
#pragma once

#include <cstdint>
#include <string>

namespace dialogs {

// The text and the window of the last search, read by Ctrl-L; SearchWindow 0
// means that no search has been made.
extern std::string SearchString;
extern uint8_t SearchWindow;

}  // namespace dialogs
