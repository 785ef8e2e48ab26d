// The parser: the source of a compilation to its syntax tree as written,
// with the nesting level of every line.
#pragma once

#include "course/lang/front_end.h"

namespace lang {

// Lexes and parses c.source into c.program and c.lineDepth, reading the
// tokens as it goes; with c.keepTokens they end in c.tokens, the contextual
// words it read as words marked as keywords, without c.keepText the lines'
// texts are released behind the lexer. Adds the lexer's then its own
// diagnostics to c.
void ParseSource(Compilation& c);

}  // namespace lang
