// The listing "Fcompil.Vtn".
#include "course/lang/listing.h"

namespace lang {

std::vector<std::string> ListingLines(const Compilation&) { return {}; }
std::string ErrorCountText(size_t) { return {}; }
bool WriteListing(const Compilation&, std::string_view) { return false; }

}  // namespace lang
