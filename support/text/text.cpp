// CHXText: ownership, appending and comparing.

#include "support/text/text.h"

#include <utility>

namespace quelvix {
namespace {

constexpr int16_t kDecimal = 10;

HXText Duplicate(HXText text) { return text ? host::CopyText(text) : nullptr; }

// The host compares only two real texts. Otherwise presence decides: none against a text gives -1,
// a text against none gives 1, and two nones are equal.
int32_t CompareWith(const auto& compare, HXText a, HXText b) {
  if (a && b) return compare(a, b);
  return (a != nullptr) - (b != nullptr);
}

}  // namespace

CHXText::CHXText() : text_(host::NewText()) {}

CHXText::CHXText(HXText text) : text_(Duplicate(text)) {}

CHXText::CHXText(int32_t number) : text_(host::NewTextFromSigned(number)) {}

CHXText::CHXText(uint32_t number) : text_(host::NewTextFromUnsigned(number)) {}

CHXText CHXText::Adopt(HXText text) { return {text, Ownership::kOwned}; }

CHXText::CHXText(const CHXText& other) : CHXText(other.text_) {}

// The lent strings move along, so pointers that getString gave out for PDF strings outlive the
// move.
CHXText::CHXText(CHXText&& other) noexcept
    : text_(other.detach()), lentStrings_(std::move(other.lentStrings_)) {}

CHXText& CHXText::operator=(const CHXText& other) { return *this = other.text_; }

CHXText& CHXText::operator=(CHXText&& other) noexcept {
  if (text_ != other.text_) put(other.detach());
  return *this;
}

CHXText& CHXText::operator=(HXText text) {
  set(text);
  return *this;
}

CHXText::~CHXText() { erase(true); }

HXText CHXText::getSure() {
  ensure();
  return text_;
}

// The result is the caller's to destroy in either case: a borrowed text is duplicated, and its
// owner keeps the original.
HXText CHXText::detach() {
  HXText text = std::exchange(text_, nullptr);
  const Ownership was = std::exchange(ownership_, Ownership::kOwned);
  return was == Ownership::kOwned ? text : Duplicate(text);
}

// Destroys an owned old text before taking the new one, so the text held now must not be passed
// in; `set` and move assignment check for that.
void CHXText::put(HXText text) {
  erase(true);
  text_ = text;
}

void CHXText::set(HXText text) {
  if (text != text_) put(Duplicate(text));
}

void CHXText::set(int32_t number) { put(host::NewTextFromSigned(number)); }

// A borrowed text is only let go, neither wiped nor destroyed. Resetting the ownership makes a
// text that is put in next an owned one, and clearing the lent strings ends the PDF strings that
// getString gave out.
void CHXText::erase(bool wipe) {
  if (text_ && ownership_ == Ownership::kOwned) {
    if (wipe) host::WipeText(text_);
    host::DestroyText(text_);
  }
  text_ = nullptr;
  ownership_ = Ownership::kOwned;
  lentStrings_.clear();
}

void CHXText::ensure() {
  if (!text_) put(host::NewText());
}

void CHXText::makeEmpty() {
  if (text_) host::ClearText(text_);
}

CHXText& CHXText::operator+=(HXText tail) {
  // An empty tail leaves an object without a text as it is, rather than giving it an empty one.
  if (!tail || host::IsTextEmpty(tail)) return *this;
  if (text_) {
    host::AppendText(text_, tail);
  } else {
    set(tail);
  }
  return *this;
}

CHXText& CHXText::operator+=(const char* pdfString) {
  return *this += CHXText(pdfString, kPdfString);
}

CHXText CHXText::operator+(HXText tail) const {
  CHXText sum(*this);
  sum += tail;
  return sum;
}

void CHXText::appendNewLine() { *this += "\n"; }

void CHXText::appendInt32(int32_t number) { *this += CHXText(number); }

// Any other radix goes through the signed constructor, so 4294967295 with radix 16 is appended as
// -1.
void CHXText::appendUns32(uint32_t number, int16_t radix) {
  *this += radix == kDecimal ? CHXText(number) : CHXText(static_cast<int32_t>(number));
}

bool CHXText::isEmpty() const { return !text_ || host::IsTextEmpty(text_); }

int32_t CHXText::charLen() const { return static_cast<int32_t>(units().size()); }

char16_t CHXText::operator[](size_t index) const {
  const std::u16string_view all = units();
  return index < all.size() ? all[index] : u'\0';
}

std::u16string_view CHXText::units() const { return text_ ? host::TextUnits(text_) : u""; }

int32_t CHXText::compare(HXText other) const {
  return CompareWith(host::CompareTexts, text_, other);
}

int32_t CHXText::compareCaseSensitive(HXText other) const {
  return CompareWith(host::CompareTextsExactly, text_, other);
}

int32_t CHXText::find(HXText other) const {
  if (!text_ || !other) return -1;
  // Units must match exactly, case included, and an empty text is found at 0.
  const size_t index = units().find(host::TextUnits(other));
  return index == std::u16string_view::npos ? -1 : static_cast<int32_t>(index);
}

}  // namespace quelvix
