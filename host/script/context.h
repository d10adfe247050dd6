#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/script/value.h"

// A script context. Its values and objects keep it alive, so they may be released in any order.
struct ESContextRec : std::enable_shared_from_this<ESContextRec> {
  struct ErrorListener {
    ESErrorProc procedure;
    void* data;

    bool operator==(const ErrorListener&) const = default;
  };

  // The context lasts at least until it is closed.
  static ESContext Open();
  void Close();

  plenavo::ObjectPtr MakeError(const char* name, const char* message);
  // Makes an error the pending exception and tells the listeners.
  void Throw(const char* name, const std::string& message);

  plenavo::ObjectPtr global;
  std::optional<plenavo::ScriptValue> exception;
  std::vector<ErrorListener> errorListeners;
};
