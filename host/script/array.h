#pragma once

#include <vector>

#include "host/script/object.h"

namespace plenavo {

// An object whose numbered properties lie in a row, which "length" counts.
class ScriptArray : public ESObjectRec {
 public:
  static constexpr char kClassName[] = "Array";

  ScriptArray(ContextPtr owner, std::vector<ScriptValue> elements)
      : ESObjectRec(std::move(owner), kClassName), elements_(std::move(elements)) {}

  std::optional<ScriptValue> Read(std::u16string_view name) override;
  bool Write(std::u16string_view name, ScriptValue value) override;
  std::u16string Describe() const override;

  // None for null and for any other kind of object.
  static const std::vector<ScriptValue>& ElementsOf(ESObject object);

 private:
  std::vector<ScriptValue> elements_;
  mutable bool isBeingDescribed_ = false;
};

}  // namespace plenavo
