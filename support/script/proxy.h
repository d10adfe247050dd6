#pragma once

#include <array>
#include <concepts>
#include <span>

#include "support/script/context.h"
#include "support/script/value.h"

namespace quelvix::CES {

enum StackHandling : int32_t { kCallDirectly = 0, kCallInEvent = 1 };

// Stands for one property of an object: it is read by conversion, written by assignment and called
// like a function. Each of these first drops an exception that is still pending.
class Proxy {
 public:
  template <typename Key>
  Proxy(ESObject owner, const Key& key, const Context& context)
      : context_(context), owner_(Retained(owner)), key_(context.get(), key) {}
  Proxy(const Proxy& other) : Proxy(other.owner_, other.key_, other.context_) {}
  ~Proxy();

  // Makes this stand for the other's property. Assignment would copy its value.
  void Assign(const Proxy& other);

  bool Known() const;
  Val read() const;
  explicit operator int32_t() const { return static_cast<int32_t>(read()); }
  explicit operator CHX::SmartText() const { return static_cast<CHX::SmartText>(read()); }

  Proxy& operator=(const Val& value);
  Proxy& operator=(const Proxy& other) { return *this = other.read(); }
  Proxy& operator=(HXText text) { return *this = Val(context_.get(), text); }
  Proxy& operator=(const char* string) { return *this = Val(context_.get(), string); }
  Proxy& operator=(const CHX::SmartText& text) { return *this = text.get(); }

  template <typename Tail>
  Proxy& operator+=(const Tail& tail) {
    auto text = static_cast<CHX::SmartText>(*this);
    return *this = (text += tail);
  }

  template <typename Key>
  Proxy operator[](const Key& key) const {
    return read()[key];
  }

  // A call that fails answers an undefined value.
  template <std::derived_from<Val>... Values>
  Val operator()(StackHandling handling, const Values&... arguments) const {
    return callWith(std::array<ESVal, sizeof...(Values)>{arguments.get()...}, handling);
  }
  Val operator()(const Val& argument, StackHandling handling, bool isWholeList) const;

 private:
  static ESObject Retained(ESObject object);

  Val callWith(std::span<const ESVal> arguments, StackHandling handling) const;
  Val callWith(ESObject arguments, StackHandling handling) const;
  void dropException() const;
  bool passOnException() const;

  Context context_;
  ESObject owner_;
  Val key_;
};

template <typename Key>
Proxy Val::operator[](const Key& key) const {
  return {iESObjectGuard(value_).get(), key, Context(*this)};
}

}  // namespace quelvix::CES
