#pragma once

#include "host/api/ui/types.h"

namespace quelvix {

// The base of the IKVX classes. Each is one handle of the dialog manager, copied by value and
// owning nothing, and each of its members is one suite call. A null handle goes to the suite too.
template <typename Ref>
class KVXHandle {
 public:
  KVXHandle(Ref ref = nullptr) : ref_(ref) {}

  Ref get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 protected:
  Ref ref_;
};

using IKVXPoint = KVXPoint;

struct IKVXRect : KVXRect {
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  // The edges belong to the rectangle.
  bool Contains(const IKVXPoint& point) const {
    return left <= point.h && point.h <= right && top <= point.v && point.v <= bottom;
  }
};

}  // namespace quelvix
