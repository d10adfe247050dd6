#include "indexing/cache/fingerprint.h"

#include <md5.h>

#include <array>
#include <cstdint>
#include <initializer_list>

#include "common/documents/attachment_chain.h"
#include "common/documents/attachments.h"
#include "common/words/word_keys.h"

namespace quelvix {
namespace {

std::string SizeAndTimeOf(const CHXPathName& file) {
  HXFileSysItemProps item{};
  file.getProps(&item);
  const HXTimeRec& time = item.modificationDate;

  std::string text;
  for (const int64_t number : std::initializer_list<int64_t>{
           item.fileSizeHigh, item.fileSize, time.year, time.month, time.day, time.hour,
           time.minute, time.second, time.millisecond}) {
    text += ' ' + std::to_string(number);
  }
  return text;
}

// The two numbers and the key of each nesting level.
std::string PlaceOf(const CHXPathName& attachment) {
  const AttachmentChain chain = GetSearchAttachmentInfoCopyOfDoc(attachment, 0);
  std::string text;
  for (const auto* link = chain.get(); link; link = link->parent.get()) {
    text += ' ' + std::to_string(link->page) + ' ' + std::to_string(link->annotation) + ' ' +
            std::to_string(link->id.size()) + ' ' + link->id;
  }
  return text;
}

}  // namespace

std::string FingerprintOf(std::string_view identity, const CHXPathName& file) {
  std::string facts(identity);
  if (IsPathAnAttachment(file)) facts += PlaceOf(file);
  facts += SizeAndTimeOf(OutermostCarrierOf(file));
  facts += " keys " + std::to_string(kKeyGeneration);

  std::array<char, MD5_DIGEST_STRING_LENGTH> digits;
  return MD5Data(reinterpret_cast<const uint8_t*>(facts.data()), facts.size(), digits.data());
}

}  // namespace quelvix
