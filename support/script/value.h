#pragma once

#include <cstdint>
#include <string>

#include "support/script/engine.h"
#include "support/script/smart_text.h"

namespace quelvix::CES {

class Proxy;

// Holds a buffer that the engine allocated.
class EngineBuffer {
 public:
  EngineBuffer(ESContext context, void* buffer) : context_(context), buffer_(buffer) {}
  EngineBuffer(const EngineBuffer&) = delete;
  EngineBuffer& operator=(const EngineBuffer&) = delete;
  ~EngineBuffer();

  template <typename Unit>
  const Unit* get() const {
    return static_cast<const Unit*>(buffer_);
  }

 private:
  ESContext context_;
  void* buffer_;
};

// Holds one reference on an object for the length of a scope.
class iESObjectGuard {
 public:
  explicit iESObjectGuard(ESVal value);
  explicit iESObjectGuard(ESObject adopted) : object_(Checked(adopted)) {}
  iESObjectGuard(const iESObjectGuard&) = delete;
  iESObjectGuard& operator=(const iESObjectGuard&) = delete;
  ~iESObjectGuard();

  ESObject get() const { return object_; }

 private:
  ESObject object_;
};

// Owns a script value. Indexing needs proxy.h, and iterating value_iterator.h.
class Val : public CHXDummyBaseClass {
 public:
  class const_iterator;

  explicit Val(ESContext context);  // Undefined.
  Val(ESContext context, int32_t number);
  Val(ESContext context, uint32_t number);
  Val(ESContext context, double number);
  Val(ESContext context, bool truth);
  Val(ESContext context, HXBool truth) : Val(context, truth != 0) {}
  Val(ESContext context, const char* string);
  Val(ESContext context, const std::string& string) : Val(context, string.c_str()) {}
  Val(ESContext context, HXText text);
  Val(ESContext context, ESVal value);
  Val(ESContext context, const Val& value) : Val(context, value.get()) {}
  explicit Val(ESObject object);
  explicit Val(ESVal value, bool adopt = false);
  Val(const Proxy& property);
  Val(const Val& other) : Val(other.value_) {}
  virtual ~Val();

  Val& operator=(int32_t number);
  Val& operator=(uint32_t number);
  Val& operator=(double number);
  Val& operator=(bool truth);
  Val& operator=(HXBool truth) { return *this = truth != 0; }
  Val& operator=(const char* string);
  Val& operator=(const std::string& string) { return *this = string.c_str(); }
  Val& operator=(HXText text);
  Val& operator=(ESObject object);
  // These take a new handle, where the others change the value behind the old one.
  Val& operator=(ESVal value);
  Val& operator=(const Val& other) { return *this = other.value_; }
  void setNull();
  void setUndefined();
  void Swap(Val& other) noexcept;

  ESVal get() const { return value_; }
  ESContext context() const;
  ESValType type() const;

  explicit operator ESValType() const { return type(); }
  explicit operator ESContext() const { return context(); }
  explicit operator int32_t() const;
  explicit operator uint32_t() const;
  explicit operator double() const;
  explicit operator bool() const { return static_cast<HXBool>(*this) != 0; }
  explicit operator HXBool() const;
  explicit operator std::string() const;
  explicit operator CHX::SmartText() const;
  EngineBuffer getUCBuffer() const;  // Of char16_t.

  bool operator==(ESValType other) const { return type() == other; }
  template <typename Number>
  Number operator-(Number operand) const {
    return static_cast<Number>(*this) - operand;
  }

  // The key is anything that a value can be made of.
  template <typename Key>
  Proxy operator[](const Key& key) const;

  bool isArray() const;
  int32_t len() const;  // 0 for what is no array.
  const_iterator begin() const;
  const_iterator end() const;

 protected:
  ESVal value_;
};

// Borrows a value, such as the result that the engine passes to a procedure. Assigning another
// value writes through to it.
class ValRef : public Val {
 public:
  explicit ValRef(ESVal value) : Val(value, true) {}
  ValRef(const ValRef& other) : ValRef(other.value_) {}
  ~ValRef() override { value_ = nullptr; }

  using Val::operator=;
  ValRef& operator=(ESVal value);
  ValRef& operator=(const Val& other) { return *this = other.get(); }
  ValRef& operator=(const ValRef& other) { return *this = other.get(); }
};

}  // namespace quelvix::CES
