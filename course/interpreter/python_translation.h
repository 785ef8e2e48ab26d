// The algorithm in Python (mode P of M-T-P.Exe, Alt-P in the shell): the
// checked program written as a Python program that writes, for the same
// typed lines, what a plain run writes on the terminal, byte for byte.
//
// The file opens with a mark (kPythonMark) so that a later translation knows
// it may replace it, then a prelude in French that gives what Python lacks
// (the writing of reals, LIRE that asks again, DIV and MOD toward zero, the
// bounds of ENTIER and of arrays, the run-time messages), then the algorithm
// line for line with its names and comments, and last the table from Python
// lines to algorithm lines that the messages use.
//
// Records are translated as the checker sees them, field by field: the
// variable e.nom is e_nom in Python (the messages still say e.nom).
#pragma once

#include <string>
#include <string_view>

#include "course/lang/front_end.h"

namespace interp {

// The first line of every file we write starts with this; a NOM.py whose
// first line does not is the student's, and is never replaced.
inline constexpr std::string_view kPythonMark = "# Traduit de ";
inline constexpr std::string_view kPythonMarkEnd = " par M-T-P.Exe";

// The whole Python file, UTF-8 with LF line ends. c is a compilation
// without errors that kept its tokens (the comments come from them);
// sourceName is the algorithm's file name as the mark shows it.
std::string TranslateToPython(const lang::Compilation& c, std::string_view sourceName);

// The prelude that Python code calling the prelude's names needs: the
// pieces always there, those it calls, and those they call.
std::string PythonPreludeFor(std::string_view code);

// "dir/NOM.ALG" -> "dir/NOM.py".
std::string PythonPathFor(std::string_view algorithmPath);

enum class PythonWrite {
  kWritten,
  kNotOurs,    // a NOM.py that we did not write (or a link, a folder...): left alone
  kFailed,     // could not be written (the folder refuses it, a full disk)
};

// Writes text to path through a temporary file beside it and a rename, so
// that a crash leaves either the old file or the new one.
PythonWrite WritePythonFile(const std::string& path, std::string_view text);

}  // namespace interp
