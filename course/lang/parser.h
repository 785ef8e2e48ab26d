// The parser: the tokens of a compilation to its syntax tree as written, with
// the nesting level of every line.
#pragma once

#include "course/lang/front_end.h"

namespace lang {

// Reads c.tokens (already lexed) into c.program and c.lineDepth, marking the
// contextual words it reads as keywords; adds its diagnostics to c.
void ParseTokens(Compilation& c);

}  // namespace lang
