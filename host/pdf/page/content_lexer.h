#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plenavo {

struct Operand {
  enum Type : uint8_t { kNumber, kName, kString };

  Type type;
  float number;
  std::string_view bytes;  // Of a name or a string, with its escapes undone.
};

// An operator's name as a number to switch on. No operator has more than three letters.
constexpr uint32_t OperatorCode(std::string_view name) {
  uint32_t code = 0;
  for (const char letter : name.substr(0, sizeof code)) {
    code = code << 8 | static_cast<unsigned char>(letter);
  }
  return code;
}

// Cuts a content stream into operations, and passes over whatever makes no sense. The contents of
// arrays and dictionaries are given as plain operands, and inline images are skipped.
class ContentLexer {
 public:
  // Strings are decoded where they lie, so the content is spoilt.
  explicit ContentLexer(std::string& content)
      : next_(content.data()), end_(next_ + content.size()) {}

  // Moves to the next operation. False at the end.
  bool Next();
  uint32_t Operator() const { return operator_; }
  std::span<const Operand> Operands() const { return operands_; }

 private:
  void Push(const Operand& operand);
  float ReadNumber();
  std::string_view ReadKeyword();
  std::string_view ReadName();
  std::string_view ReadLiteralString();
  char* ReadEscape(char* out);
  std::string_view ReadHexString();
  void SkipComment();
  void SkipInlineImage();

  // The string's terminator lies at end_, so one byte can always be looked at.
  char* next_;
  char* const end_;
  uint32_t operator_ = 0;
  std::vector<Operand> operands_;
};

}  // namespace plenavo
