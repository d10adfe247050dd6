#pragma once

namespace plenavo {

// The process's one T, made on first use and never destroyed: a plug-in may still call the host
// from the destructors of its statics.
template <typename T>
T& Lasting() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace plenavo
