#include "support/script/smart_text.h"

namespace quelvix::CHX {

SmartText& operator+=(SmartText& text, HXText tail) {
  if (!text) return text = SmartText(CES::CallEngine(nullptr, host::CopyText, tail), true);
  CES::CallEngine(nullptr, host::AppendText, text.get(), tail);
  return text;
}

SmartText& operator+=(SmartText& text, const char* pdfString) {
  const SmartText tail(CES::CallEngine(nullptr, host::NewTextFromPdfString, pdfString), true);
  return text += tail.get();
}

}  // namespace quelvix::CHX
