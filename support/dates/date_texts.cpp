#include "support/dates/date_texts.h"

#include "support/dates/dates.h"
#include "support/encoded/content.h"
#include "support/encoded/conversion.h"
#include "support/encoded/editing.h"
#include "support/encoded/host_values.h"
#include "support/errors.h"
#include "support/memory/handles.h"
#include "support/strings/dual_strings.h"
#include "support/text/text.h"

namespace quelvix {
namespace {

OwnedEStr Formatted(const HXTimeRec& time, const char* pattern) {
  OwnedEStr text = EStrNewImpl(nullptr, kESEDefault);
  miTimePrintf(*text, time, *EStrNewImpl(pattern, kESEDefault));
  return text;
}

HostBlock<char> CopyFormatted(const HXTimeRec& time, const char* pattern) {
  return miCopyStrImpl(Formatted(time, pattern)->bytes);
}

HostBlock<char> Displayed(const HXTimeRec& time, bool wide) {
  if (!wide) return HostBlock<char>(host::CopyDateForDisplay(&time));
  const CHXText text;
  host::DateTextForDisplay(&time, text.get());
  return text.getStringCopy(nullptr, CHXText::kMarkedUnicode);
}

HostBlock<char> DisplayedWithZone(const HXTimeRec& time, bool wide) {
  const HostBlock<char> displayed = Displayed(time, wide);
  if (!displayed) return nullptr;
  const OwnedEStr text = Formatted(time, " Z");
  if (wide) EStrSetEncoding(*text, kESEUtf16);
  EStrPrepend(*text, displayed.get());
  return miCopyStrImpl(text->bytes);
}

// A record that the host cannot move stays in its zone.
HXTimeRec InLocalZone(const HXTimeRec& time) {
  if (time.zone == LocalZone()) return time;
  const OwnedDate date(host::NewDate());
  return GuardedOr(time, [&] {
    HXTimeRec local{};
    host::SetDateFromRecord(date.get(), &time);
    host::MoveDateToLocalZone(date.get());
    host::DateToRecord(date.get(), &local);
    return local;
  });
}

CHXText TextOf(const char* date) {
  if (IsWide(date)) return {date + kWideMark.size(), CHXText::kUnicode, kUtf16BigEndian};
  return {date, CHXText::kDocumentBytes};
}

}  // namespace

HostBlock<char> miTimeRecToStringHostOrUTF16(const HXTimeRec& time, DateForm form, bool wide) {
  switch (form) {
    case kDatePdf: return CopyFormatted(time, "D:yyyymmddHHMMssZ");
    case kDateDotted: return CopyFormatted(time, "yyyy.mm.dd HH:MM:ss Z");
    case kDateDisplayWithZone: return DisplayedWithZone(time, wide);
    case kDateDisplayLocal: return Displayed(InLocalZone(time), wide);
    default: return CopyFormatted(time, "D:yyyymmddHHMMssZZ");
  }
}

HostBlock<char> miTimeRecToString(const HXTimeRec& time, DateForm form) {
  return miTimeRecToStringHostOrUTF16(time, form, false);
}

OwnedEStr EStrNewFromTimeRec(const HXTimeRec& time, DateForm form) {
  const HostBlock<char> date = miTimeRecToStringHostOrUTF16(time, form, true);
  return date ? EStrNewFromHXText(TextOf(date.get()).get()) : nullptr;
}

void HXTextFromTimeRec(const HXTimeRec& time, DateForm form, HXText text) {
  host::ClearText(text);
  host::AssignText(text, TextOf(miTimeRecToString(time, form).get()).get());
}

bool miTimeZamDictGetDate(ZamObj dictionary, HXAtom key, HXTimeRec& time) {
  time.year = 0;
  return GuardedOr(false, [&] {
    if (host::TypeOfObject(dictionary) != kZamDict || key == kNullAtom) return false;
    const OwnedEStr date = EStrNewFromZamObjImpl(host::LookUpKey(dictionary, key));
    EStrSetEncoding(*date, kESEPdfDoc);
    return miTimeStringToTimeRec(date->bytes, time);
  });
}

void miTimeZamDictSetDate(ZamObj dictionary, HXAtom key, const HXTimeRec* time) {
  ZamDoc file = host::FileOfObject(dictionary);
  if (!time) return host::RemoveKey(dictionary, key);
  const HostBlock<char> date = miTimeRecToString(*time, kDatePdf);
  if (!date) Raise(kErrorWithoutCode);
  const auto length = static_cast<int32_t>(miStrlen(date.get()));
  host::PutKey(dictionary, key, host::NewStringObject(file, false, date.get(), length));
}

}  // namespace quelvix
