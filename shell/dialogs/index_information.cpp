/*
 * Shows what is known about one index: its title, description, dates and counts, along with its
 * path and status. FactsOf picks a reader by the type of the index, and both readers return an
 * IndexFacts whose defaults stand for facts not known. InitSelf moves each fact into a
 * SetItemAndDestroyData overload, which puts the unavailable text in place of a missing one. An
 * index that cannot be read therefore still gets a full dialog, with its path and status filled
 * in.
 */
#include "shell/dialogs/index_information.h"

#include "common/registry/index_kinds.h"
#include "common/registry/index_properties.h"
#include "host/api/legacy_search.h"

namespace quelvix {
namespace {

constexpr int32_t kLayout = 10012;

constexpr int32_t kTitleItem = ItemId("titl");
constexpr int32_t kDescriptionItem = ItemId("desc");
constexpr int32_t kFileItem = ItemId("file");
constexpr int32_t kLastBuiltItem = ItemId("lblt");
constexpr int32_t kCreatedItem = ItemId("crea");
constexpr int32_t kDocumentsItem = ItemId("docs");
constexpr int32_t kAttachmentsItem = ItemId("atch");
constexpr int32_t kStatusItem = ItemId("stat");

struct IndexFacts {
  // Starts as a null handle and not as empty text, because SetItemAndDestroyData tests for null. A
  // title that was read but is empty is shown empty.
  CHXText title{HXText{}};
  CHXText description{HXText{}};
  OwnedDate lastBuilt;
  OwnedDate created;
  int32_t documents = CIndexProperties::kNotRecorded;
  int32_t attachments = CIndexProperties::kNotRecorded;
};

IndexFacts FactsOfEngineIndex(const CHXPathName& path) {
  CIndexProperties index;
  // Any result but kLoaded drops the whole object, so half-read properties are not shown.
  if (index.set(path) != CIndexProperties::kLoaded) return {};
  return {std::move(index.title),   std::move(index.description), std::move(index.lastUpdated),
          std::move(index.created), index.documentCount,          index.attachmentCount};
}

IndexFacts FactsOfLegacyIndex(const CHXPathName& path) {
  if (!gKorvaneHFT) return {};
  // The guard frees only the record. Its texts and dates are taken over one by one in the return
  // statement, which is complete before the guard runs.
  const HostBlock<LegacyIndexInfo> index(legacy::AcquireIndexInfo(path.get(), path.fileSys()));
  if (!index) return {};
  // The attachment count is left out of the list and so keeps its default, kNotRecorded.
  return {CHXText::Adopt(index->title), CHXText::Adopt(index->description),
          OwnedDate(index->lastBuilt), OwnedDate(index->created), index->documentCount};
}

IndexFacts FactsOf(const CHXPathName& path) {
  switch (GetIndexType(path)) {
    case IndexType::kEngine: return FactsOfEngineIndex(path);
    case IndexType::kLegacy: return FactsOfLegacyIndex(path);
    case IndexType::kUnusable: break;
  }
  return {};
}

}  // namespace

void CIndexInfoKVXDialog::Run() { RunLayout("kvxIndexInfo", kLayout); }

void CIndexInfoKVXDialog::InitSelf() {
  IndexFacts facts = FactsOf(path_);
  SetItemAndDestroyData(kTitleItem, std::move(facts.title));
  SetItemAndDestroyData(kDescriptionItem, std::move(facts.description));
  SetItemAndDestroyData(kFileItem, path_.getText(CHXPathName::kDisplayPath));
  SetItemAndDestroyData(kLastBuiltItem, std::move(facts.lastBuilt));
  SetItemAndDestroyData(kCreatedItem, std::move(facts.created));
  GetItem(kFileItem).SetItemStyle(kStyleShortenMiddle);
  ShowCounts(facts.documents, facts.attachments);
  GetItem(kStatusItem).SetText(status_);
  SetCancelItemID(kOkItem);
}

void CIndexInfoKVXDialog::ShowCounts(int32_t documents, int32_t attachments) const {
  // The layout brings the phrase for attachments in an item of its own.
  const IKVXItem phraseItem = GetItem(kAttachmentsItem);
  CHXText phrase;
  if (attachments > 0) {
    // The phrase has to be fetched before its item is hidden and is then joined to the document
    // count. With 3 documents and 2 attachments the text is 3 followed by the phrase with 2 at its
    // "%1".
    phraseItem.GetText(phrase.get());
    phrase.replace("%1", CHXText(attachments));
  }
  phraseItem.Hide();

  const IKVXItem item = GetItem(kDocumentsItem);
  item.SetUnits(kNoUnits);
  // A count of zero is shown as unavailable, like one not recorded, and the attachments are then
  // left out too.
  item.SetText(documents > 0 ? CHXText(documents) + phrase.get() : CHXText(IDS_UNAVAILABLE));
}

void CIndexInfoKVXDialog::SetItemAndDestroyData(int32_t id, CHXText text) const {
  if (!text.get()) text.set(IDS_UNAVAILABLE);
  GetItem(id).SetText(text);
}

void CIndexInfoKVXDialog::SetItemAndDestroyData(int32_t id, OwnedDate date) const {
  CHXText text;
  const HXError error = Guarded([&] {
    HXTimeRec record{};
    if (date) host::DateToRecord(date.get(), &record);
    // The record starts zeroed, so a missing date leaves the year at 0 and no text is made.
    if (record.year != 0) host::DateTextForDisplay(&record, text.get());
  });
  // The overload for text replaces only a null handle, so empty text, or text left by a failed
  // conversion, is cleared first.
  if (error != 0 || text.isEmpty()) text.clear();
  SetItemAndDestroyData(id, std::move(text));
}

}  // namespace quelvix
