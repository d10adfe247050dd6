/*
 * Indexes a document in passes, first the document level and then page by page, and finally stores
 * a record of where the passes ended. A pass is StartPass, then IndexWords until it returns true,
 * then EndPass; StoreRecord follows the last pass. position_ runs on through all passes without
 * going back, and both the object map and passEnds are expressed in it.
 */
#include "indexing/background/cached_document_writer.h"

#include "support/platform/ticks.h"

namespace quelvix {
namespace {

using Role = FieldWord::Role;

constexpr uint32_t kTicksPerSlice = 10;
// Reading the clock costs as much as indexing several words.
constexpr int32_t kWordsBetweenClockReadings = 1024;
constexpr size_t kMaxDateUnits = 256;

}  // namespace

CachedDocumentWriter::CachedDocumentWriter(PDDoc doc, int32_t pageCount, IndexerT* indexer,
                                           CStemmer& stemmer)
    : doc_(doc),
      pageCount_(pageCount),
      indexer_(indexer),
      finder_(NewIndexingWordFinder(doc)),
      keys_(indexer, stemmer, KeyWriter::Target::kCachedIndex) {
  // One more than the pages, for the document-level pass.
  record_.passEnds.reserve(static_cast<size_t>(pageCount) + 1);
}

bool CachedDocumentWriter::IsWordFinderReady() const {
  return page_ == kDocumentLevel ? host::IsDocumentLevelReady(finder_.get())
                                 : host::ArePagesReady(finder_.get());
}

void CachedDocumentWriter::StartPass() {
  keys_.IndexPageMarker();
  // The marker takes a position of its own. In the first pass it gets 1 and the first word gets 2,
  // and IndexWord knows that word as the first because position_ still equals markerPosition_.
  markerPosition_ = ++position_;

  words_.emplace(finder_.get(), page_, pageCount_);
  nextWord_ = 0;
  if (page_ == kDocumentLevel) fields_.emplace(*words_, std::span<const Word>(), kMaxDateUnits);
  // A pass without words still gets an entry in the object map, at the marker's position.
  if (words_->Count() == 0) AddToObjectMap(record_.objectMap, kTextLetter, 0, position_, true);
}

bool CachedDocumentWriter::IndexWords() {
  const uint32_t start = GetCPUTicks();
  while (nextWord_ < words_->Count()) {
    IndexWord(words_->Read(nextWord_++));
    // The clock is first read after word 1024, so a pass of 1000 words is done in one call.
    // Stopping after the last word still returns true.
    if (nextWord_ % kWordsBetweenClockReadings == 0 && GetCPUTicks() - start >= kTicksPerSlice) {
      break;
    }
  }
  return nextWord_ == words_->Count();
}

void CachedDocumentWriter::EndPass() {
  // The field reader was built on words_, so it goes first.
  fields_.reset();
  words_.reset();
  record_.passEnds.push_back(position_);
  ++page_;
}

bool CachedDocumentWriter::StoreRecord() {
  record_.summary = SummaryOf(doc_);
  return WriteCachedRecord(indexer_, record_) >= 0;
}

// Every word but a sign takes a position, so that a position tells its number within the field.
void CachedDocumentWriter::IndexWord(const PassWord& word) {
  const FieldWord use = RoleOf(word);
  if (use.role == Role::kSign) return;

  keys_.StartWord();
  // A date is indexed as a number and a marker key, without its text. A number is indexed as a
  // number and also as text, but then without its field tag. Other words with text keep the tag.
  const bool hasValue = use.role == Role::kDate || use.role == Role::kNumber;
  if (hasValue) keys_.IndexNumber(use.tag, use.value);
  if (use.role == Role::kSilent || use.role == Role::kDate) {
    keys_.IndexMarkerKey({.letter = word.letter});
  } else {
    keys_.IndexForms(word.text, word.isFollowedByBlank,
                     {.letter = word.letter, .fieldTag = hasValue ? "" : use.tag});
  }
  keys_.FinishWord();

  const bool isFirst = position_++ == markerPosition_;
  AddToObjectMap(record_.objectMap, word.letter, word.field, position_, isFirst);
}

FieldWord CachedDocumentWriter::RoleOf(const PassWord& word) {
  const bool inField = fields_ && (word.letter == kInfoLetter || word.letter == kManifestLetter);
  return inField ? fields_->Read(word) : FieldWord();
}

}  // namespace quelvix
