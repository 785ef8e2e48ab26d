// Small holders for the syntax tree, whose nodes a large source counts by
// the million: a vector and a shared string in 8 bytes each, where the
// standard ones take 24 and 32. They read like the standard ones.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace lang {

// A vector of T (which may still be incomplete where the vector is
// declared) in one pointer: its size and capacity stand in the block before
// the elements, and an empty one holds no block. Contiguous, grown by
// doubling, with the members of std::vector that the front end and the
// interpreter use.
template <typename T>
class CompactVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  CompactVector() noexcept = default;
  CompactVector(const CompactVector& o) {
    try {
      reserve(o.size());
      for (const T& v : o) emplace_back(v);
    } catch (...) {
      Release();
      throw;
    }
  }
  CompactVector(CompactVector&& o) noexcept : data_(std::exchange(o.data_, nullptr)) {}
  CompactVector& operator=(const CompactVector& o) {
    if (this != &o) {
      CompactVector copy(o);
      swap(copy);
    }
    return *this;
  }
  CompactVector& operator=(CompactVector&& o) noexcept {
    if (this != &o) {
      CompactVector taken(std::move(o));
      swap(taken);
    }
    return *this;
  }
  ~CompactVector() { Release(); }

  void swap(CompactVector& o) noexcept { std::swap(data_, o.data_); }

  size_type size() const noexcept { return data_ ? Head(data_)->size : 0; }
  size_type capacity() const noexcept { return data_ ? Head(data_)->capacity : 0; }
  bool empty() const noexcept { return size() == 0; }
  T& operator[](size_type i) noexcept { return data_[i]; }
  const T& operator[](size_type i) const noexcept { return data_[i]; }
  T& front() noexcept { return data_[0]; }
  const T& front() const noexcept { return data_[0]; }
  T& back() noexcept { return data_[size() - 1]; }
  const T& back() const noexcept { return data_[size() - 1]; }
  T* begin() noexcept { return data_; }
  T* end() noexcept { return data_ + size(); }
  const T* begin() const noexcept { return data_; }
  const T* end() const noexcept { return data_ + size(); }

  void reserve(size_type n) {
    if (n > capacity()) Reallocate(n);
  }
  void shrink_to_fit() {
    if (size() < capacity()) Reallocate(size());
  }
  void clear() noexcept {
    if (!data_) return;
    for (size_type i = 0, n = size(); i < n; ++i) data_[i].~T();
    Head(data_)->size = 0;
  }

  template <typename... Args>
  T& emplace_back(Args&&... args) {
    const size_type n = size();
    if (n < capacity()) {
      T* v = ::new (static_cast<void*>(data_ + n)) T(std::forward<Args>(args)...);
      ++Head(data_)->size;
      return *v;
    }
    // The new element first: args may be one of the elements moved below.
    T* block = Allocate(n == 0 ? 1 : 2 * n);
    try {
      ::new (static_cast<void*>(block + n)) T(std::forward<Args>(args)...);
    } catch (...) {
      Free(block);
      throw;
    }
    MoveInto(block);
    data_ = block;
    Head(data_)->size = static_cast<uint32_t>(n + 1);
    return data_[n];
  }
  void push_back(const T& v) { emplace_back(v); }
  void push_back(T&& v) { emplace_back(std::move(v)); }

  // Before at, which stays valid as an index.
  T* insert(const T* at, T&& v) {
    const size_type i = static_cast<size_type>(at - data_);
    emplace_back(std::move(v));
    std::rotate(data_ + i, data_ + size() - 1, data_ + size());
    return data_ + i;
  }

 private:
  struct Header {
    uint32_t size;
    uint32_t capacity;
  };
  static Header* Head(T* data) noexcept { return reinterpret_cast<Header*>(data) - 1; }
  static const Header* Head(const T* data) noexcept { return reinterpret_cast<const Header*>(data) - 1; }

  // Room for n elements behind the header, none of them made yet.
  static T* Allocate(size_type n) {
    static_assert(alignof(T) <= sizeof(Header));  // the block is aligned for more
    if (n > UINT32_MAX || n > (SIZE_MAX - sizeof(Header)) / sizeof(T)) throw std::bad_alloc();
    auto* head = static_cast<Header*>(::operator new(sizeof(Header) + n * sizeof(T)));
    head->size = 0;
    head->capacity = static_cast<uint32_t>(n);
    return reinterpret_cast<T*>(head + 1);
  }
  static void Free(T* data) noexcept {
    if (data) ::operator delete(Head(data));
  }
  // The elements moved to block, the old block freed.
  void MoveInto(T* block) noexcept {
    static_assert(std::is_nothrow_move_constructible_v<T>);
    const size_type n = size();
    for (size_type i = 0; i < n; ++i) {
      ::new (static_cast<void*>(block + i)) T(std::move(data_[i]));
      data_[i].~T();
    }
    if (block) Head(block)->size = static_cast<uint32_t>(n);
    Free(data_);
  }
  void Reallocate(size_type n) {
    T* block = n == 0 ? nullptr : Allocate(n);
    MoveInto(block);
    data_ = block;
  }
  void Release() noexcept {
    clear();
    Free(data_);
    data_ = nullptr;
  }

  T* data_ = nullptr;
};

// An immutable string that its copies share (a copy adds a reference, the
// last one frees it); nothing is allocated for an empty one. Read as the
// std::basic_string it holds.
template <typename Char>
class SharedString {
 public:
  using String = std::basic_string<Char>;
  using View = std::basic_string_view<Char>;

  SharedString() noexcept = default;
  SharedString(View s) : rep_(s.empty() ? nullptr : new Rep{String(s)}) {}
  SharedString(const String& s) : SharedString(View(s)) {}
  SharedString(String&& s) : rep_(s.empty() ? nullptr : new Rep{std::move(s)}) {}
  SharedString(const Char* s) : SharedString(View(s)) {}
  SharedString(const SharedString& o) noexcept : rep_(o.rep_) {
    if (rep_) rep_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  SharedString(SharedString&& o) noexcept : rep_(std::exchange(o.rep_, nullptr)) {}
  SharedString& operator=(SharedString o) noexcept {
    std::swap(rep_, o.rep_);
    return *this;
  }
  ~SharedString() {
    if (rep_ && rep_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete rep_;
  }

  const String& str() const noexcept { return rep_ ? rep_->text : Empty(); }
  operator const String&() const noexcept { return str(); }
  operator View() const noexcept { return str(); }
  bool empty() const noexcept { return rep_ == nullptr; }
  std::size_t size() const noexcept { return str().size(); }

  friend bool operator==(const SharedString& a, const SharedString& b) { return a.str() == b.str(); }
  friend bool operator==(const SharedString& a, View b) { return View(a.str()) == b; }
  friend bool operator==(const SharedString& a, const Char* b) { return View(a.str()) == View(b); }

 private:
  struct Rep {
    String text;
    std::atomic<uint32_t> refs{1};
  };
  static const String& Empty() noexcept {
    static const String empty;
    return empty;
  }
  Rep* rep_ = nullptr;
};

}  // namespace lang
