#pragma once

#include <cstdint>
#include <string>

#include "support/script/proxy.h"

namespace quelvix::CES {

template <int kNumber>
struct Int2Type {};
// Selects the wrapper that holds no object.
using NoObject = Int2Type<8>;

// Holds a reference on a script object.
class Object : public CHXDummyBaseClass {
 public:
  explicit Object(ESObject object);
  explicit Object(ESVal value);
  explicit Object(const Val& value) : Object(value.get()) {}
  explicit Object(const Proxy& property) : Object(property.read()) {}
  Object(const Context& context, NoObject /*tag*/) : context_(context) {}
  // These make a new object.
  explicit Object(const Context& context) : Object("Object", context) {}
  Object(const char* className, const Context& context, ESObject prototype = nullptr,
         ESObject parent = nullptr);

  Object(const Object& other) : Object(other.object_) {}
  Object& operator=(const Object& other) { return *this = other.object_; }
  Object& operator=(ESObject object);
  virtual ~Object();

  ESObject get() const { return object_; }

  template <typename Key>
  Proxy operator[](const Key& key) const {
    return {object_, key, context_};
  }

  std::string name() const;  // Of its class.
  bool isNamed(const char* className) const { return name() == className; }
  bool isArray() const;
  int32_t arraySize() const;
  int32_t len() const { return arraySize(); }
  bool isDead() const { return getPrivateData("Dead") != nullptr; }

  void* getPrivateData(const char* name) const;
  void setPrivateData(const char* name, void* data);

  bool DeleteProperty(const Val& name);
  void setEnumerable(const Val& name, bool enumerable);
  void setPermanent(const Val& name, bool permanent);
  void setReadOnly(const Val& name, bool readOnly);
  bool isReadOnly(const Val& name) const;

  // The generic procedures serve the properties that the object does not have.
  ESPropertyProc getGenericGetProc() const;
  ESPropertyProc getGenericSetProc() const;
  void setGenericGetProc(ESPropertyProc procedure);
  void setGenericSetProc(ESPropertyProc procedure);
  void setGetProc(const Val& name, ESPropertyProc procedure);
  void setSetProc(const Val& name, ESPropertyProc procedure);
  void setCallProc(const Val& name, ESMethodProc procedure);
  void setDestructProc(ESDestructProc procedure);

 protected:
  Context context_;
  ESObject object_ = nullptr;

 private:
  template <typename... Arguments>
  auto apply(const auto& call, Arguments... arguments) const {
    return CallEngine(context_, call, object_, arguments...);
  }
};

// Borrows an object that something else keeps alive.
class ObjectRef : public Object {
 public:
  explicit ObjectRef(ESObject object) : Object(Context(object), NoObject()) { object_ = object; }
  explicit ObjectRef(const Object& object) : ObjectRef(object.get()) {}
  explicit ObjectRef(const Proxy& property) : ObjectRef(Object(property)) {}
  ObjectRef(const ObjectRef& other) : ObjectRef(other.get()) {}
  ObjectRef& operator=(const ObjectRef&) = delete;
  ~ObjectRef() override { object_ = nullptr; }
};

}  // namespace quelvix::CES
