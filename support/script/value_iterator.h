#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/script/value.h"

namespace quelvix::CES {

// Goes through the elements of an array or an XML object, or through the properties of any other
// object. The container must outlive it.
class Val::const_iterator {
 public:
  // The index or the name, and its value.
  std::pair<Val, Val> operator*() const;

  const_iterator& operator++() {
    ++position_;
    return *this;
  }

  bool operator==(const const_iterator& other) const {
    return container_ == other.container_ && position_ == other.position_;
  }

 private:
  friend class Val;

  explicit const_iterator(const Val& container);
  int32_t count() const;

  const Val* container_;
  int32_t position_ = 0;
  bool goesByName_;
  std::vector<CHX::SmartText> names_;
};

}  // namespace quelvix::CES
