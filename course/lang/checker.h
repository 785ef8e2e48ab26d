// The checker: names, types, slots, conversions and constants of a parsed
// program, so that the interpreter runs it without looking anything up.
#pragma once

#include "course/lang/front_end.h"

namespace lang {

// Resolves c.program in place and adds its diagnostics to c.
void CheckProgram(Compilation& c);

}  // namespace lang
