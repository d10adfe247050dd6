// Host texts that several holders share.

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "host/api/text.h"
#include "support/script/engine.h"

namespace quelvix {
namespace COP {

template <typename Handle, typename ErrorPolicy>
struct OwnerOp;

template <typename ErrorPolicy>
struct OwnerOp<HXText, ErrorPolicy> {
  static HXText Duplicate(HXText text) {
    HXText copy = nullptr;
    if (Guarded([&] { copy = host::CopyText(text); })) ErrorPolicy::OnInternalException(nullptr);
    return copy;
  }

  static void Destroy(HXText text) {
    if (Guarded([&] { host::DestroyText(text); })) ErrorPolicy::OnInternalException(nullptr);
  }

  static bool Equal(HXText a, HXText b) { return host::CompareTextsExactly(a, b) == 0; }
};

}  // namespace COP

namespace CHX {

// Counts references by handle, so that two pointers made from one handle share it. The last one
// to go destroys the handle if it owns it; a copy always does.
template <typename Handle, typename ErrorPolicy>
class SmartPtr {
 public:
  SmartPtr() = default;
  // A handle that is neither counted already nor adopted is duplicated.
  SmartPtr(Handle handle, bool adopt, bool owns = true) : owns_(owns), handle_(handle) {
    const bool isCounted = m_PtrMap && m_PtrMap->contains(handle);
    if (handle && !isCounted && !adopt) handle_ = Owner::Duplicate(handle);
    Count();
  }
  SmartPtr(const SmartPtr& other) : handle_(other.handle_) { Count(); }
  ~SmartPtr() { Drop(); }

  SmartPtr& operator=(const SmartPtr& other) {
    if (handle_ == other.handle_) return *this;
    Drop();
    owns_ = true;
    handle_ = other.handle_;
    Count();
    return *this;
  }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  bool operator==(const SmartPtr& other) const { return Owner::Equal(handle_, other.handle_); }

 private:
  using Owner = COP::OwnerOp<Handle, ErrorPolicy>;
  using Counts = std::map<Handle, int32_t>;

  void Count() {
    if (!handle_) return;
    if (!m_PtrMap) m_PtrMap = std::make_unique<Counts>();
    ++(*m_PtrMap)[handle_];
  }

  void Drop() {
    const Handle handle = std::exchange(handle_, nullptr);
    if (!handle || --(*m_PtrMap)[handle] > 0) return;
    m_PtrMap->erase(handle);
    if (m_PtrMap->empty()) m_PtrMap.reset();
    if (owns_) Owner::Destroy(handle);
  }

  static inline std::unique_ptr<Counts> m_PtrMap;

  bool owns_ = true;
  Handle handle_ = nullptr;
};

using SmartText = SmartPtr<HXText, CES::Errors>;

// Both change the text for all who share it.
SmartText& operator+=(SmartText& text, HXText tail);
SmartText& operator+=(SmartText& text, const char* pdfString);

}  // namespace CHX
}  // namespace quelvix
