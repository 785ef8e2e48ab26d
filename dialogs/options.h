// The dialog that sets the options passed to the course programs
// (state::ToolOptions).
#pragma once

namespace dialogs {

// The options box over columns 18-70, rows 10-22 of the screen: arrows move
// between the options, Space steps the value under the cursor, Enter stores
// the four values shown in ToolOptions, Esc leaves it as it was. Every opening
// shows the first value of each option, not the current ones. Leaves the text
// window set to the box; the caller repaints.
void EditOptions();

}  // namespace dialogs
