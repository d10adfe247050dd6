#pragma once

#include <array>
#include <cstdint>

#include "host/api/alerts.h"
#include "support/memory/handles.h"
#include "support/resources/string_ids.h"

namespace quelvix {

// The document over which an alert is shown.
struct CQVDoc {
  CQVDoc(QVDoc handle = nullptr) : doc(handle) {}
  QVDoc doc;
};

struct CPDDoc {
  CPDDoc(PDDoc handle) : doc(handle) {}
  PDDoc doc;
};

// A new text with the localised string, which the caller owns. Null for ID 0 and after an error.
[[nodiscard]] HXText HXTextNewFromID(StrIDS id);

// Builds an alert and shows it. No host error leaves it.
class CAlert {
 public:
  using iconType = QVAlertIcon;
  // Whether the alert destroys a text that it is given.
  enum textOwn : uint32_t { kBorrowed = 0, kOwned = 1 };

  CAlert() { clear(); }
  void clear();

  void setTitle(HXText text, textOwn own);
  void setTitle(StrIDS id);
  void setMessage(HXText text, textOwn own);
  void setMessage(StrIDS id);
  void setIcon(iconType icon) { block_.icon = icon; }
  void setBeep(bool beep) { block_.beep = beep; }

  // Any number but 2 and 3 names the first button. Without a label the host shows its own.
  void setButton(int16_t number, HXText label = nullptr, textOwn own = kBorrowed);
  void setButton(int16_t number, StrIDS label);
  void setCheckBox(bool value);
  void setCheckBox(HXText label, bool value, textOwn own);
  void setCheckBox(StrIDS label, bool value);
  bool getCheckBox() const { return block_.checkBox.value != 0; }

  // These answer the number of the button pressed, or 0 when the alert could not be shown.
  int32_t execute(const CQVDoc& parent = {});
  int32_t execute(const CPDDoc& parent);

  // The answers that the host remembers from run to run. 0 stands for none, and this one for an
  // alert that the user has asked not to see again.
  static constexpr int32_t kDoNotShowAgain = 1;
  static int32_t GetSavedReturnValue(const char* key);
  static void SetSavedReturnValue(const char* key, int32_t answer);

  // With a key, these offer not to be shown again; a confirmation then counts as accepted.
  static void Message(const CQVDoc& parent, HXText text, const char* key, iconType icon, bool beep,
                      textOwn own = kBorrowed);
  static void Message(const CQVDoc& parent, StrIDS id, const char* key, iconType icon, bool beep);
  static bool Confirm(const CQVDoc& parent, HXText text, const char* key, iconType icon, bool beep,
                      textOwn own = kBorrowed);
  static bool Confirm(const CQVDoc& parent, StrIDS id, const char* key, iconType icon, bool beep);
  static void Error(StrIDS id, const char* key = nullptr);
  static void Error(HXText text, const char* key = nullptr, textOwn own = kBorrowed);
  static void Note(StrIDS id, const char* key = nullptr);
  static void Note(HXText text, const char* key = nullptr, textOwn own = kBorrowed);

 private:
  QVAlertParams block_;
  // Those of the block's texts that the alert owns.
  OwnedText title_;
  OwnedText message_;
  std::array<OwnedText, 3> buttonLabels_;
  OwnedText checkBoxLabel_;
};

}  // namespace quelvix
