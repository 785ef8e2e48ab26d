// Small holders for the syntax tree, whose nodes a large source counts by
// the million: a vector in 16 bytes and a shared string in 8, where the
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
// declared): contiguous, grown by doubling, with the members of std::vector
// that the front end and the interpreter use.
template <typename T>
class CompactVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  CompactVector() noexcept = default;
  CompactVector(const CompactVector& o) {
    reserve(o.size_);
    for (const T& v : o) emplace_back(v);
  }
  CompactVector(CompactVector&& o) noexcept
      : data_(std::exchange(o.data_, nullptr)),
        size_(std::exchange(o.size_, 0)),
        capacity_(std::exchange(o.capacity_, 0)) {}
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

  void swap(CompactVector& o) noexcept {
    std::swap(data_, o.data_);
    std::swap(size_, o.size_);
    std::swap(capacity_, o.capacity_);
  }

  size_type size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  T& operator[](size_type i) noexcept { return data_[i]; }
  const T& operator[](size_type i) const noexcept { return data_[i]; }
  T& front() noexcept { return data_[0]; }
  const T& front() const noexcept { return data_[0]; }
  T& back() noexcept { return data_[size_ - 1]; }
  const T& back() const noexcept { return data_[size_ - 1]; }
  T* begin() noexcept { return data_; }
  T* end() noexcept { return data_ + size_; }
  const T* begin() const noexcept { return data_; }
  const T* end() const noexcept { return data_ + size_; }

  void reserve(size_type n) {
    if (n > capacity_) Reallocate(n);
  }
  void shrink_to_fit() {
    if (size_ < capacity_) Reallocate(size_);
  }
  void clear() noexcept {
    for (size_type i = 0; i < size_; ++i) data_[i].~T();
    size_ = 0;
  }

  template <typename... Args>
  T& emplace_back(Args&&... args) {
    if (size_ < capacity_) return *::new (static_cast<void*>(data_ + size_++)) T(std::forward<Args>(args)...);
    // The new element first: args may be one of the elements moved below.
    const size_type n = Grown();
    T* block = Allocate(n);
    try {
      ::new (static_cast<void*>(block + size_)) T(std::forward<Args>(args)...);
    } catch (...) {
      ::operator delete(block);
      throw;
    }
    MoveInto(block);
    data_ = block;
    capacity_ = static_cast<uint32_t>(n);
    return data_[size_++];
  }
  void push_back(const T& v) { emplace_back(v); }
  void push_back(T&& v) { emplace_back(std::move(v)); }

  // Before at, which stays valid as an index.
  T* insert(const T* at, T&& v) {
    const size_type i = static_cast<size_type>(at - data_);
    emplace_back(std::move(v));
    std::rotate(data_ + i, data_ + size_ - 1, data_ + size_);
    return data_ + i;
  }

 private:
  static T* Allocate(size_type n) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    if (n > UINT32_MAX) throw std::bad_alloc();
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  size_type Grown() const { return capacity_ == 0 ? 1 : 2 * static_cast<size_type>(capacity_); }
  // The elements moved to block, the old block freed.
  void MoveInto(T* block) noexcept {
    static_assert(std::is_nothrow_move_constructible_v<T>);
    for (size_type i = 0; i < size_; ++i) {
      ::new (static_cast<void*>(block + i)) T(std::move(data_[i]));
      data_[i].~T();
    }
    ::operator delete(data_);
  }
  void Reallocate(size_type n) {
    T* block = n == 0 ? nullptr : Allocate(n);
    MoveInto(block);
    data_ = block;
    capacity_ = static_cast<uint32_t>(n);
  }
  void Release() noexcept {
    clear();
    ::operator delete(data_);
    data_ = nullptr;
    capacity_ = 0;
  }

  T* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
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
