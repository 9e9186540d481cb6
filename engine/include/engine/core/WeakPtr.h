// WeakPtr: a field that looks at an engine object without keeping it alive, and reads as null
// once the object is gone (a node removed or replaced elsewhere). Single-threaded, like Ref.
#pragma once

#include <utility>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(T* p) { assign(p); }                   // NOLINT: implicit by design, like a raw pointer field
  WeakPtr(const Ptr<T>& p) { assign(p.get()); }  // NOLINT
  WeakPtr(const WeakPtr& o) : p_(o.p_), control_(o.control_) {
    if (control_) control_->addHandle();
  }
  WeakPtr(WeakPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)), control_(std::exchange(o.control_, nullptr)) {}
  ~WeakPtr() { reset(); }

  WeakPtr& operator=(WeakPtr o) noexcept {
    std::swap(p_, o.p_);
    std::swap(control_, o.control_);
    return *this;
  }
  WeakPtr& operator=(T* p) {
    if (p != get()) {
      reset();
      assign(p);
    }
    return *this;
  }

  void reset() {
    p_ = nullptr;
    if (WeakControl* c = std::exchange(control_, nullptr)) c->releaseHandle();
  }
  // Null once the object has been destroyed.
  T* get() const { return control_ && control_->alive ? p_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(const WeakPtr& o) const { return get() == o.get(); }

 private:
  void assign(T* p) {
    if (!p) return;
    p_ = p;
    control_ = p->weakControl();
    control_->addHandle();
  }

  T* p_ = nullptr;
  WeakControl* control_ = nullptr;
};

}  // namespace engine
