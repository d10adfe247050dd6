#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/script/value.h"

// A script object. It lives while a value or a plug-in holds it; nothing collects cycles.
struct ESObjectRec : std::enable_shared_from_this<ESObjectRec> {
  struct Property {
    std::u16string name;
    plenavo::ScriptValue value;
    bool readOnly = false;
    bool permanent = false;
    bool enumerable = true;
    ESPropertyProc read = nullptr;
    ESPropertyProc write = nullptr;
    ESMethodProc method = nullptr;
  };

  ESObjectRec(plenavo::ContextPtr owner, std::string name)
      : context(std::move(owner)), className(std::move(name)) {}
  virtual ~ESObjectRec();

  // The references of plug-ins. Retain answers the handle.
  ESObject Retain();
  void Release();

  // Reading and calling answer nothing when they fail.
  virtual std::optional<plenavo::ScriptValue> Read(std::u16string_view name);
  virtual bool Write(std::u16string_view name, plenavo::ScriptValue value);
  virtual std::optional<plenavo::ScriptValue> Call(const char* method, ESObject arguments);
  virtual std::u16string Describe() const;
  bool Delete(std::u16string_view name);

  Property* Find(std::u16string_view name);
  Property& FindOrAdd(std::u16string_view name);
  std::vector<std::u16string> EnumerableNames() const;

  const plenavo::ContextPtr context;
  const std::string className;
  plenavo::ObjectPtr prototype;
  std::map<std::string, void*, std::less<>> privateData;
  ESPropertyProc genericRead = nullptr;
  ESPropertyProc genericWrite = nullptr;
  ESDestructProc destruct = nullptr;

 private:
  std::vector<Property> properties_;  // In the order in which they were added.
  int references_ = 0;
  plenavo::ObjectPtr self_;  // While there are references.
};
