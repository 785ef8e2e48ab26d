#include "dialogs/search.h"

namespace dialogs {

std::string SearchString;
uint8_t SearchWindow = 0;

}  // namespace dialogs
