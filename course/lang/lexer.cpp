// The lexer: code points to tokens.
#include "course/lang/front_end.h"

namespace lang {

std::vector<Token> Lex(const Source&, std::vector<Diagnostic>&) {
  std::vector<Token> out(1);
  return out;
}

}  // namespace lang
