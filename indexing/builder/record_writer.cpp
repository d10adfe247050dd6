#include "indexing/builder/record_writer.h"

#include <utility>

#include "common/documents/attachments.h"

namespace quelvix {
namespace {

using Role = FieldWord::Role;

constexpr size_t kMaxDateUnits = 255;

bool HasNamedFields(char letter) {
  return letter == kInfoLetter || letter == kXmpFieldsLetter || letter == kManifestLetter;
}

// An attachment goes by the name of the plain file that carries it, as the other roads judge it.
// Without a path text, as for an attachment whose carrier could not be found, it goes by its own.
CHXText FileNameOf(const CTabulonFileInfo& entry) {
  const CHXPathName file = entry.pathText.empty() ? entry.path : OutermostCarrierOf(entry.path);
  return file.getText(CHXPathName::kItemName);
}

}  // namespace

RecordWriter::RecordWriter(const ListedDocument& document, IndexerT* indexer, CStemmer& stemmer,
                           const WordRules& rules)
    : document_(document),
      indexer_(indexer),
      rules_(rules),
      keys_(indexer, stemmer, KeyWriter::Target::kDocumentIndex) {
  const auto passes = static_cast<size_t>(document.PageCount()) + 1;
  record_.passEnds.reserve(passes);
  record_.wordTables.reserve(passes);
  record_.objectMap.reserve(passes);
}

bool RecordWriter::IndexPage() {
  if (page_ == kDocumentLevel && document_.Entry().isPdf) {
    IndexFileName();
  } else {
    keys_.IndexPageMarker();
  }
  ++position_;
  record_.wordTables.push_back({0});

  std::optional<PassWords> words;
  const bool listed = ListWords(words);
  if (listed) IndexWords(*words);

  record_.passEnds.push_back(position_);
  AdvancePage(listed);
  return !keys_.Failed();
}

bool RecordWriter::StoreAndDestroyPageMap(bool inCollection) {
  const CTabulonFileInfo& entry = document_.Entry();
  IndexRecord record = std::move(record_);
  record.permanentId = entry.permanentId;
  record.modificationId = entry.modificationId;
  record.summary = SummaryOf(document_.Doc());
  record.path = entry.pathText;
  record.attachment = RecursivelyCopyAttachInfo(entry.attachment.get());
  record.inCollection = inCollection && record.attachment;
  storeStatus_ = WriteIndexRecord(indexer_, record);
  return storeStatus_ >= 0;
}

void RecordWriter::IndexFileName() {
  keys_.IndexFileName(WordOf(FileNameOf(document_.Entry()).get()));
}

// Running out of memory says nothing about the page, and must not leave it out of the index.
bool RecordWriter::ListWords(std::optional<PassWords>& words) const {
  const HXError error =
      Guarded([&] { words.emplace(document_.WordFinder(), page_, document_.PageCount()); });
  if (error == kErrorOutOfMemory) Raise(error);
  return !error;
}

void RecordWriter::IndexWords(PassWords& words) {
  record_.wordTables.back().reserve(static_cast<size_t>(words.Count()) + 1);
  FieldReader fields(words, rules_.XmpFields(), kMaxDateUnits);

  for (int32_t index = 0; index < words.Count(); ++index) {
    const PassWord word = words.Read(index);
    keys_.StartWord();
    if (page_ != kDocumentLevel) {
      IndexText(word, {.letter = word.letter,
                       .structureTag = rules_.GetInterestingTagPrefix(word.handle)});
    } else if (!IndexDocumentLevelWord(word, fields)) {
      continue;
    }
    keys_.FinishWord();
    KeepWord(word);
  }
}

// False for a word that is dropped: it takes no position.
bool RecordWriter::IndexDocumentLevelWord(const PassWord& word, FieldReader& fields) {
  FieldWord use;
  if (HasNamedFields(word.letter)) {
    // These fields would be the stand-in document's, not the file's.
    if (!document_.Entry().isPdf && word.letter != kManifestLetter) return true;
    use = fields.Read(word);
  }

  if (use.role == Role::kDate || use.role == Role::kNumber) keys_.IndexNumber(use.tag, use.value);
  if (use.role == Role::kNumber) IndexText(word, {.letter = word.letter});
  if (use.role == Role::kText) IndexText(word, {.letter = word.letter, .fieldTag = use.tag});
  return use.role != Role::kSilent && use.role != Role::kSign;
}

void RecordWriter::IndexText(const PassWord& word, const KeyPrefixes& prefixes) {
  if (!rules_.IsSkipWord(word.text)) keys_.IndexForms(word.text, word.isFollowedByBlank, prefixes);
}

void RecordWriter::KeepWord(const PassWord& word) {
  record_.wordTables.back().push_back(host::WordPosition(word.handle));
  AddToObjectMap(record_.objectMap, word.letter, word.field, ++position_);
}

void RecordWriter::AdvancePage(bool listed) {
  if (listed && page_ != kDocumentLevel) ++pagesIndexed_;
  const bool secondFailure = std::exchange(lastPassFailed_, !listed) && !listed;
  page_ = secondFailure ? document_.PageCount() : page_ + 1;
}

}  // namespace quelvix
