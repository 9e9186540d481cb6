// Ref and Ptr: intrusive reference counting for engine objects (nodes, actions, textures).
// A new object starts in the orphan pool, which holds it until the end of the frame; whoever
// wants it longer (a parent, a cache) takes a Ptr. Nothing else owns objects; fields that only
// look at an object hold a WeakPtr (core/WeakPtr.h).
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>

namespace engine {

// Shared by an object and its weak handles; outlives the object while a handle remains.
// Made only when the first weak handle asks for it, so objects nobody watches pay one pointer.
struct WeakControl {
  int32_t handles = 0;
  bool alive = true;
  void addHandle() { ++handles; }
  // Out of line: inlined, the compiler cannot see that only the last handle deletes, and
  // warns of a use after free in every function that drops two handles.
  void releaseHandle();
};

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void addRef() { ++refs_; }
  void releaseRef() {
    // Released more often than retained: a programmer's error that would free it twice.
    assert(refs_ > 0 && "a reference released that was never taken");
    if (--refs_ == 0) {
      // Weak handles see the object as gone from the start of its destructor.
      markDestroyed();
      delete this;
    }
  }
  int32_t refCount() const { return refs_; }
  // The control block weak handles share (created on first call).
  WeakControl* weakControl() const {
    if (!weak_) {
      weak_ = new WeakControl;
      weak_->addHandle();  // the object's own share
    }
    return weak_;
  }

 protected:
  Ref() = default;
  virtual ~Ref() { markDestroyed(); }

 private:
  void markDestroyed() {
    if (WeakControl* w = std::exchange(weak_, nullptr)) {
      w->alive = false;
      w->releaseHandle();
    }
  }

  int32_t refs_ = 0;
  mutable WeakControl* weak_ = nullptr;  // watching a const object is still watching it
};

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(T* p) : p_(p) {
    if (p_) p_->addRef();
  }  // NOLINT: implicit by design, like a raw pointer
  Ptr(const Ptr& o) : Ptr(o.p_) {}
  Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ptr(const Ptr<U>& o) : Ptr(o.get()) {}  // NOLINT
  ~Ptr() { reset(); }

  Ptr& operator=(Ptr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  void reset() {
    if (T* old = std::exchange(p_, nullptr)) old->releaseRef();
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const Ptr& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

// Holds newly created objects until drain(): an object nobody adopted by then is freed.
class OrphanPool {
 public:
  static void hold(Ref* object);
  static void drain();
  static std::size_t size();
};

// Creates a T, parked in the orphan pool. Returns a plain, non-owning pointer.
template <class T, class... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  OrphanPool::hold(object);
  return object;
}

}  // namespace engine
