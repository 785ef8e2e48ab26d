// From the checked syntax tree to the machine's instructions.
//
// Reads of a variable are checked for a value only where the code before
// them does not already guarantee one (an assignment or LIRE on every path,
// or a check passed earlier); cells of arrays and variables reached through
// a reference or from a module are checked on their first read.
#pragma once

#include <string>

#include "course/interpreter/bytecode.h"
#include "course/lang/ast.h"

namespace interp {

struct CompileOptions {
  bool trace = false;  // carry the tracing instructions
};

// Compiles a program that the checker accepted. False (with a French
// message) only when a frame would need more slots than the machine
// addresses.
bool CompileProgram(const lang::Program& source, const CompileOptions& options, Program& out,
                    std::string& message);

// The statements one execution of a body may run at most (a SI counts its
// longest branch, a loop one for itself: its iterations are counted when
// they run).
int64_t BodyWeight(const std::vector<lang::Stmt>& body);

}  // namespace interp
