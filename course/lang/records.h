// Records laid out field by field, before the checker: a variable of a
// record type becomes one variable per field ("e.nom", "e.note"), an array
// of records one array per field ("promo.note", whose cell promo[3].note is
// promo.note[3]), a record given to a module one argument per field, and a
// function giving a record a procedure that fills the record of its caller.
// What the checker and the interpreter see is then the language without
// records, so that their speed and their rules stay what they are.
#pragma once

#include "course/lang/front_end.h"

namespace lang {

// Rewrites c.program in place and adds its diagnostics to c; does nothing
// when the program has no record type and no field written.
void LowerRecords(Compilation& c);

}  // namespace lang
