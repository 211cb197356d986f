#pragma once

#include <utility>

namespace sg {

/// Points a global such as `gScheduler` at an object for as long as this guard lives. The owner declares the
/// guard right after the object, so no global outlives what it points to.
template <class T>
class ScopedGlobal {
 public:
  ScopedGlobal(T*& global, T& object) : global_(global), previous_(std::exchange(global, &object)) {}
  ~ScopedGlobal() { global_ = previous_; }

  ScopedGlobal(const ScopedGlobal&) = delete;
  ScopedGlobal& operator=(const ScopedGlobal&) = delete;

 private:
  T*& global_;
  T* previous_;
};

}  // namespace sg
