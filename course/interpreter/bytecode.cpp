// Instruction names and the listing of a compiled program.
#include "course/interpreter/bytecode.h"

#include <cstdio>

#include "course/interpreter/value_format.h"

namespace interp {

const char* OpName(uint16_t op) {
  static const char* const kNames[] = {
#define INTERP_OP_NAME(name) &#name[1],  // without the leading k
      INTERP_OPS(INTERP_OP_NAME)
#undef INTERP_OP_NAME
  };
  return op < kOpCount ? kNames[op] : "?";
}

std::string CellName(const NameInfo& n, int indices, const int64_t index[2]) {
  std::string s;
  int k = 0;
  const auto list = [&](int upto) {
    s += '[';
    for (int first = k; k < upto && k < indices; ++k) {
      if (k > first) s += ", ";
      s += FormatInteger(index[k]);
    }
    s += ']';
  };
  if (n.headDims > 0 && n.head <= n.name.size()) {
    s = n.name.substr(0, n.head);
    list(n.headDims);
    s.append(n.name, n.head, std::string::npos);
    if (k < indices) list(indices);
    return s;
  }
  s = n.name;
  list(indices);
  return s;
}

std::string Disassemble(const Program& p) {
  std::string out;
  size_t next = 0;
  for (size_t pc = 0; pc < p.code.size(); ++pc) {
    for (; next < p.modules.size() && p.modules[next].entry == pc; ++next)
      out += "; " + p.modules[next].name + "\n";
    const Insn& i = p.code[pc];
    char buf[128];
    std::snprintf(buf, sizeof buf, "%5zu %3d %-10s %u %u %u %d %d\n", pc, p.lines[pc], OpName(i.op), i.a,
                  i.b, i.c, i.d, i.e);
    out += buf;
  }
  return out;
}

}  // namespace interp
