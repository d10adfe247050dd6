// Moves texts between the host's text objects and dialogs, items, entries and list entries.

#pragma once

#include "support/errors.h"
#include "support/text/text.h"

namespace quelvix::KVXUtils {

template <typename Object>
concept TextHolder = requires(const Object object, char16_t* buffer) {
  object.SetTextW(buffer);
  object.GetTextW(buffer, object.GetTextLengthW());
  object.ClearText();
};

// A copy whose line ends are the platform's. It holds no text for null, and when copying fails.
CHXText CopyForDisplay(HXText text);

template <TextHolder Object>
void SetHXText(const Object& object, HXText text) {
  if (!object) return;
  const CHXText copy = CopyForDisplay(text);
  if (copy.get()) {
    object.SetTextW(host::TextUnits(copy.get()));
  } else {
    object.ClearText();
  }
}

// The terminator, and one unit more, beyond the length that the object tells.
inline constexpr int32_t kUnitsBeyondText = 2;

// The text is left empty when a host error comes in the way.
template <TextHolder Object>
void GetHXText(const Object& object, HXText text) {
  if (!object) return;
  host::ClearText(text);
  const int32_t length = object.GetTextLengthW();
  if (length <= 0) return;
  const HXError error = Guarded([&] {
    const int32_t room = length + kUnitsBeyondText;
    const HostBlock<char16_t> units = NewHostBlock<char16_t>(static_cast<size_t>(room));
    object.GetTextW(units.get(), room);
    host::SetTextFromUnicode(text, units.get(), kUtf16HostEndian);
  });
  if (error != 0) host::ClearText(text);
}

template <TextHolder Object>
CHXText GetHXText(const Object& object) {
  CHXText text;
  GetHXText(object, text.get());
  return text;
}

}  // namespace quelvix::KVXUtils
