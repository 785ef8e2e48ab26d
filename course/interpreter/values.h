// The values of a run as the machine holds them. Every scalar lives in one
// 8-byte slot: ENTIER, BOOLEEN (0 or 1) and CARACTERE (a code point) as an
// int64, REEL as a double, CHAINE and TABLEAU as a pointer. A variable that
// has no value yet holds a mark that no computed value can take, so that a
// read is checked by one comparison and needs no flag beside the value:
// INT64_MIN for the integer kinds (ENTIER therefore spans
// -9223372036854775807..9223372036854775807, which also makes negation and ABS
// safe), a NaN for REEL (every REEL the machine computes is finite).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

namespace interp {

union Slot {
  int64_t i;
  double r;
  void* p;
};

constexpr int64_t kUnsetInt = INT64_MIN;
constexpr int64_t kMaxInt = INT64_MAX;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

// The value kinds the machine knows; BOOLEEN and CARACTERE are integers
// underneath but print differently.
enum class VType : uint8_t { kInt, kReal, kBool, kChar, kStr };

// The characters of every CHAINE, and of the texts built from them, are
// charged to the budget that the arrays' cells are charged to: a program
// that piles up long strings stops with a message at the line that asked
// for one more, instead of taking the machine's memory.
struct TextBudgetExceeded : std::bad_alloc {
  const char* what() const noexcept override { return "text budget exceeded"; }
};
// Throw TextBudgetExceeded (past the budget) or std::bad_alloc (no memory).
void* AllocateText(size_t bytes);
void FreeText(void* p, size_t bytes) noexcept;

template <class T>
struct TextAllocator {
  using value_type = T;
  TextAllocator() = default;
  template <class U>
  TextAllocator(const TextAllocator<U>&) noexcept {}
  T* allocate(size_t n) { return static_cast<T*>(AllocateText(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { FreeText(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const TextAllocator<U>&) const noexcept {
    return true;
  }
};

using Text = std::basic_string<char32_t, std::char_traits<char32_t>, TextAllocator<char32_t>>;

// A CHAINE variable, temporary or constant. set: it has received a value.
struct Str {
  Text text;
  bool set = false;
};

// Longest CHAINE a run may build: far beyond any exercise, small enough that
// a doubling loop stops with a message instead of exhausting memory.
constexpr size_t kMaxStringLength = 16u << 20;

// A TABLEAU of one or two dimensions. Scalar cells are slots holding the
// unset mark until written; CHAINE cells are Str.
struct Array {
  VType cell = VType::kInt;
  int dims = 1;
  int64_t low[2] = {0, 0};
  int64_t count[2] = {1, 1};
  size_t size = 0;
  Slot* slots = nullptr;
  Str* strs = nullptr;
};

inline Slot UnsetSlot(VType t) {
  Slot s;
  if (t == VType::kReal)
    s.r = __builtin_nan("");
  else
    s.i = kUnsetInt;
  return s;
}

inline bool IsUnset(VType t, Slot s) { return t == VType::kReal ? s.r != s.r : s.i == kUnsetInt; }

// The indices of the cell `offset` cells into array a, row after row.
inline void CellIndices(const Array& a, size_t offset, int64_t index[2]) {
  const size_t columns = a.dims == 2 ? static_cast<size_t>(a.count[1]) : 1;
  index[0] = a.low[0] + static_cast<int64_t>(offset / columns);
  index[1] = a.dims == 2 ? a.low[1] + static_cast<int64_t>(offset % columns) : 0;
}
// Its value as a slot (a CHAINE cell: the address of its Str).
inline Slot CellSlot(const Array& a, size_t offset) {
  Slot s;
  if (a.strs)
    s.p = &a.strs[offset];
  else
    s = a.slots[offset];
  return s;
}

// Arrays alive at once may hold at most this many cells (a CHAINE cell counts
// as four, and its characters two to a cell): a deep recursion copying a
// large array stops with a message.
constexpr size_t kMaxLiveCells = 32u << 20;
// The budget in force (kMaxLiveCells unless a test lowers it); returns the
// former one.
size_t SetLiveCellBudget(size_t cells);

// nullptr when the live-cell budget would be exceeded.
Array* NewArray(VType cell, int dims, const int64_t low[2], const int64_t high[2]);
// The same; the characters of a CHAINE array's copy may still throw (the
// copy is then released).
Array* CopyArray(const Array& from);
// Copies the cells of one array into another of the same shape; throws when
// the characters of a CHAINE cell do not fit.
void AssignArray(Array& to, const Array& from);
void FreeArray(Array* a);
size_t LiveCells();

}  // namespace interp
