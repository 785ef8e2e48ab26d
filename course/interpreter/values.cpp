// Arrays: allocation under a budget of live cells, copies, release.
#include "course/interpreter/values.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace interp {

namespace {

size_t g_liveCells = 0;
size_t g_budget = kMaxLiveCells;

size_t Cost(VType cell, size_t size) { return cell == VType::kStr ? size * 4 : size; }

// The cells a text's bytes take, rounded up.
size_t TextCost(size_t bytes) { return bytes / sizeof(Slot) + (bytes % sizeof(Slot) != 0); }

Array* Allocate(VType cell, int dims, const int64_t low[2], const int64_t count[2]) {
  const size_t size = static_cast<size_t>(count[0]) * static_cast<size_t>(dims == 2 ? count[1] : 1);
  const size_t cost = Cost(cell, size);
  if (cost > g_budget || g_liveCells > g_budget - cost) return nullptr;
  auto* a = new (std::nothrow) Array;
  if (!a) return nullptr;
  a->cell = cell;
  a->dims = dims;
  a->low[0] = low[0];
  a->low[1] = dims == 2 ? low[1] : 0;
  a->count[0] = count[0];
  a->count[1] = dims == 2 ? count[1] : 1;
  a->size = size;
  if (cell == VType::kStr) {
    a->strs = new (std::nothrow) Str[size];
    if (!a->strs) {
      delete a;
      return nullptr;
    }
  } else {
    a->slots = new (std::nothrow) Slot[size];
    if (!a->slots) {
      delete a;
      return nullptr;
    }
  }
  g_liveCells += cost;
  return a;
}

}  // namespace

Array* NewArray(VType cell, int dims, const int64_t low[2], const int64_t high[2]) {
  int64_t count[2] = {high[0] - low[0] + 1, dims == 2 ? high[1] - low[1] + 1 : 1};
  // No cell at all is the array declared without size, until its REDIM.
  if (count[0] < 0 || (count[0] == 0 && dims != 1) || count[1] <= 0) return nullptr;
  Array* a = Allocate(cell, dims, low, count);
  if (a && a->slots) std::fill(a->slots, a->slots + a->size, UnsetSlot(cell));
  return a;
}

Array* CopyArray(const Array& from) {
  Array* a = Allocate(from.cell, from.dims, from.low, from.count);
  if (!a) return nullptr;
  try {
    AssignArray(*a, from);
  } catch (...) {
    FreeArray(a);
    throw;
  }
  return a;
}

void AssignArray(Array& to, const Array& from) {
  if (&to == &from) return;
  if (from.strs)
    std::copy(from.strs, from.strs + from.size, to.strs);
  else
    std::copy(from.slots, from.slots + from.size, to.slots);
}

void FreeArray(Array* a) {
  if (!a) return;
  g_liveCells -= Cost(a->cell, a->size);
  delete[] a->slots;
  delete[] a->strs;
  delete a;
}

void* AllocateText(size_t bytes) {
  const size_t cost = TextCost(bytes);
  if (cost > g_budget || g_liveCells > g_budget - cost) throw TextBudgetExceeded();
  void* p = std::malloc(bytes);
  if (!p) throw std::bad_alloc();
  g_liveCells += cost;
  return p;
}

void FreeText(void* p, size_t bytes) noexcept {
  if (!p) return;
  g_liveCells -= TextCost(bytes);
  std::free(p);
}

size_t LiveCells() { return g_liveCells; }

size_t SetLiveCellBudget(size_t cells) {
  const size_t former = g_budget;
  g_budget = cells;
  return former;
}

}  // namespace interp
