#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "host/api/cabinets.h"
#include "host/core/text.h"

namespace plenavo {

// Owns a T whose address stays the same, and copies it when it is copied itself.
template <typename T>
class Boxed {
 public:
  explicit Boxed(T* value) : value_(value) {}
  Boxed(const Boxed& other) : value_(std::make_unique<T>(*other.value_)) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(Boxed other) noexcept {
    value_ = std::move(other.value_);
    return *this;
  }

  T* Get() const { return value_.get(); }
  T* Release() { return value_.release(); }

  friend bool operator==(const Boxed& a, const Boxed& b) { return *a.value_ == *b.value_; }

 private:
  std::unique_ptr<T> value_;
};

struct BinaryValue {
  std::string bytes;
  bool operator==(const BinaryValue&) const = default;
};

using CabValue = std::variant<bool, int32_t, HXAtom, double, std::string, Boxed<HXTextRec>,
                              BinaryValue, std::filesystem::path, Boxed<HXCabRec>, uint32_t>;

HXCabType TypeOf(const CabValue& value);

void ProvideCabinetCalls();

}  // namespace plenavo

struct HXCabRec {
  std::map<std::string, plenavo::CabValue, std::less<>> entries;

  // Null for a missing key or a value of another type.
  template <typename T>
  T* Find(std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
  }

  bool operator==(const HXCabRec&) const;
};
