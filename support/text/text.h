#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/text.h"
#include "support/memory/alloc.h"
#include "support/resources/string_ids.h"

namespace quelvix {

// Owns a host text. It may also hold none, which reads like an empty text; a moved-from one does.
class CHXText {
 public:
  // The byte forms of a text, and what a Format says for each.
  enum encodingType : int32_t {
    kPdfString = 0,
    kScriptBytes = 1,   // The script; Roman by default.
    kEncodedBytes = 2,  // The encoding; the interface's by default.
    kDocumentBytes = 3,
    kInterfaceBytes = 4,
    kUnicode = 5,        // The HXUnicodeFormat; the host's byte order by default.
    kMarkedUnicode = 6,  // FE FF and big-endian units. For getStringCopy only.
  };

  struct Format {
    Format(int32_t formatCode) : code(formatCode) {}
    Format(HXEncoding name) : encoding(name) {}

    int32_t code = 0;
    HXEncoding encoding = nullptr;
  };
  using OptionalFormat = std::optional<Format>;

  static Format getDefaultFormat(encodingType form);

  // For a PDF object's bytes: they are in the document encoding.
  static constexpr HXScript kDocumentScript = -1;

  CHXText();
  explicit CHXText(HXText text);  // A duplicate. Null gives no text.
  explicit CHXText(int32_t number);
  explicit CHXText(uint32_t number);
  explicit CHXText(char character);
  explicit CHXText(StrIDS id);
  CHXText(const char* bytes, encodingType form, OptionalFormat format = {});
  CHXText(std::string_view bytes, encodingType form, OptionalFormat format = {});
  CHXText(const char16_t* units, int32_t byteCount, HXUnicodeFormat format);
  // The text of a string, a stream or a name, and an empty text for any other object. The bytes
  // are a PDF text string unless `inScript` is set.
  explicit CHXText(ZamObj object, bool inScript = false, HXScript script = kDocumentScript);

  static CHXText Adopt(HXText text);
  static CHXText FromUtf8(std::string_view bytes);
  static CHXText FromUnits(std::u16string_view units, HXUnicodeFormat order = kUtf16HostEndian);

  CHXText(const CHXText& other);
  CHXText(CHXText&& other) noexcept;
  CHXText& operator=(const CHXText& other);
  CHXText& operator=(CHXText&& other) noexcept;
  CHXText& operator=(HXText text);
  ~CHXText();

  HXText get() const { return text_; }
  HXText getSure();
  // Hands the text to the caller and keeps none.
  [[nodiscard]] HXText detach();

  // `set` copies and `put` adopts.
  void put(HXText text);
  void set(HXText text);
  void set(const CHXText& other) { set(other.text_); }
  void set(int32_t number);
  void set(StrIDS id);
  void set(const char* bytes, encodingType form, OptionalFormat format = {});
  void set(std::string_view bytes, encodingType form, OptionalFormat format = {});
  // With a count of 0 the units end at a 0 unit.
  void set(const char16_t* units, int32_t byteCount, HXUnicodeFormat format);

  // Both leave no text. With `wipe` the host overwrites the characters first.
  void erase(bool wipe);
  void clear() { erase(false); }
  void ensure();
  void makeEmpty();

  CHXText& operator+=(HXText tail);
  CHXText& operator+=(const CHXText& tail) { return *this += tail.text_; }
  CHXText& operator+=(const char* pdfString);
  CHXText& operator+=(StrIDS id);
  CHXText operator+(HXText tail) const;
  void appendNewLine();
  void appendInt32(int32_t number);
  // Always decimal, and unsigned only for radix 10.
  void appendUns32(uint32_t number, int16_t radix = 10);

  bool isEmpty() const;
  int32_t charLen() const;
  int32_t len(encodingType form, OptionalFormat format = {}) const;
  char16_t operator[](size_t index) const;  // 0 beyond the end.

  // In the host's byte order, and valid until the text changes.
  std::u16string_view units() const;
  std::u16string bigEndianUnits() const;
  std::string utf8() const;
  std::string bytes(encodingType form, OptionalFormat format = {}) const;

  // Both answer null for an empty text, and the byte count through `length` unless that is null.
  // Borrowed bytes last until the text is changed or converted again; those of a PDF text string
  // last until it is erased.
  const char* getString(int32_t* length, encodingType form, OptionalFormat format = {}) const;
  HostBlock<char> getStringCopy(int32_t* length, encodingType form,
                                OptionalFormat format = {}) const;

  // No text sorts before any text. Only compareCaseSensitive tells the cases apart.
  int32_t compare(HXText other) const;
  int32_t compareCaseSensitive(HXText other) const;
  bool operator==(HXText other) const { return compare(other) == 0; }
  bool operator==(const CHXText& other) const { return compare(other.text_) == 0; }
  int32_t find(HXText other) const;  // In units, or -1.

  HXAtom getHXAtom() const;
  HXEncoding getBestEncoding() const;  // Null for an empty text.
  bool canPDEncode() const;
  int32_t valueAsHXInt32() const;

  void replace(const char* placeholder, const CHXText& by);
  void replace(const CHXText& what, const CHXText& by);
  // Removes the spaces at both ends, or all of them.
  void stripSpaces(bool all);
  void normalizeEndOfLineFast();
  // Turns the decimal digits of one script into another's. Each is named by its zero.
  void replaceDigits(uint32_t sourceZero, uint32_t targetZero);

  // Offsets count the bytes of the 16-bit form. `snarf` cuts out what stands between two
  // delimiters, either of which may be empty, and answers the offset after it, or 0.
  int32_t snarf(int32_t offset, const CHXText& open, const CHXText& close, CHXText& part) const;
  // Reads the next entry of a comma-separated list. False when it is empty.
  bool snarfEntry(uint32_t& offset, CHXText& entry) const;

 protected:
  enum class Ownership : bool { kBorrowed, kOwned };
  CHXText(HXText text, Ownership ownership) : text_(text), ownership_(ownership) {}

 private:
  void setUnits(const std::u16string& units);

  HXText text_ = nullptr;
  Ownership ownership_ = Ownership::kOwned;
  mutable std::vector<HostBlock<char>> lentStrings_;
};

// Borrows a host text. Copying or moving it into a CHXText duplicates the text.
class CHXTextRef : public CHXText {
 public:
  explicit CHXTextRef(HXText text) : CHXText(text, Ownership::kBorrowed) {}
};

// Adopts a host text.
class CHXTextEnclose : public CHXText {
 public:
  explicit CHXTextEnclose(HXText text) : CHXText(text, Ownership::kOwned) {}
};

// What getStringCopy answers.
using CHXTextCopy = HostBlock<char>;

}  // namespace quelvix
