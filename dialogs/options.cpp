#include "dialogs/options.h"

namespace dialogs {

ToolOptionSet ToolOptions;

void SetDefaultToolOptions() { ToolOptions = ToolOptionSet{"4", "OUI", "OUI", "3"}; }

}  // namespace dialogs
