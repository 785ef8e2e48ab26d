// The arranged text of a parsed algorithm: each line re-indented by its
// nesting level, keywords in the chosen case, everything else as written.
#pragma once

#include <string>
#include <vector>

#include "course/lang/front_end.h"

namespace indenter {

struct Options {
  int retrait = 4;     // blanks per level
  bool upper = true;   // keywords in upper case (OUI) or lower case (NON)
};

struct Arranged {
  // The new file: each line in the encoding it was read in, with the line
  // end it had, and the byte order mark when the file began with one.
  std::string fileBytes;
  // The same lines in CP437, each followed by CR LF: the listing file.
  std::string listing;
};

// Needs c parsed without error, its tokens and its lines' texts kept or not
// (they are lexed and decoded again, a few lines at a time); lines the parser gave no level (blank lines,
// lines inside a comment) keep their place and, inside a comment, their text.
Arranged Arrange(const lang::Compilation& c, const Options& options);

}  // namespace indenter
