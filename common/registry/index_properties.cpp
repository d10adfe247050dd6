#include "common/registry/index_properties.h"

#include "common/documents/dictionaries.h"
#include "common/documents/document_facts.h"

namespace quelvix {
namespace {

constexpr int32_t kMaxWordFinderVersion = 65534;

std::optional<ZamObj> DefinitionIn(const OwnedObjectFile& file) {
  return file ? Entry(host::RootObject(file.get()), kDefinitionKey, kZamDict) : std::nullopt;
}

std::string BytesOf(ZamObj string) {
  int32_t length = 0;
  const char* bytes = host::StringOf(string, &length);
  return length > 0 ? std::string(bytes, length) : std::string();
}

template <typename Visit>
void ForEachElement(std::optional<ZamObj> array, Visit visit) {
  const int32_t count = array ? host::CountElements(*array) : 0;
  for (int32_t i = 0; i < count; ++i) visit(host::ElementAt(*array, i));
}

void SetFromDictIfKnown(std::optional<ZamObj> dict, const char* key, CHXText& field) {
  if (const auto value = Entry(dict, key, kZamString)) field = CHXText::FromUtf8(BytesOf(*value));
}

void SetFromDictIfKnown(std::optional<ZamObj> dict, const char* key, OwnedDate& field) {
  if (const auto value = Entry(dict, key, kZamString)) field = ParseDate(BytesOf(*value));
}

void SetFromDictIfKnown(std::optional<ZamObj> dict, const char* key, int32_t& field) {
  if (const auto value = Entry(dict, key, kZamInteger)) field = host::IntegerOf(*value);
}

void SetFromDictIfKnown(std::optional<ZamObj> dict, const char* key, bool& field) {
  if (const auto value = Entry(dict, key, kZamBoolean)) field = host::BooleanOf(*value);
}

void SetFromDictIfKnown(std::optional<ZamObj> dict, const char* key, miVector<CHXText>& field) {
  ForEachElement(Entry(dict, key, kZamArray), [&field](ZamObj element) {
    if (host::TypeOfObject(element) != kZamString) return;
    field.push_back(CHXText::FromUtf8(BytesOf(element)));
  });
}

SearchCriteriaDataType FieldTypeNamed(HXAtom name) {
  if (name == host::AtomFromName("I")) return kDataNumber;
  return name == host::AtomFromName("D") ? kDataDate : kDataText;
}

void SetCustomFieldsFromDictIfKnown(std::optional<ZamObj> dict, miVector<_t_CustomFields>& fields) {
  ForEachElement(Entry(dict, "CustomFields", kZamArray), [&fields](ZamObj element) {
    const std::optional<ZamObj> type = Entry(element, "Type", kZamName);
    const std::optional<ZamObj> name = Entry(element, "Name", kZamString);
    if (!type || !name) return;
    fields.push_back({CHXText::FromUtf8(BytesOf(*name)), FieldTypeNamed(host::NameOf(*type))});
  });
}

// A client's record while it is being filled.
template <typename Info>
using InfoInTheMaking = std::unique_ptr<Info, void (*)(Info*)>;

}  // namespace

CIndexProperties::CIPErrorCode CIndexProperties::set(const CHXPathName& definition) {
  *this = {};
  path = definition;
  fileExists = path.isExistingFile();
  if (!fileExists) return kMissing;
  const OwnedObjectFile file = GuardedOr(nullptr, [this] { return OpenZamIndex(path); });
  if (!file) return kNotADefinition;

  return GuardedOr(kCorrupt, [&] {
    const std::optional<ZamObj> dict = DefinitionIn(file);
    if (!dict) return kCorrupt;
    SetFromDictIfKnown(dict, kTitleKey, title);
    SetFromDictIfKnown(dict, kDescriptionKey, description);
    SetFromDictIfKnown(dict, kLastUpdatedKey, lastUpdated);
    SetFromDictIfKnown(dict, kCreatedKey, created);
    const std::optional<ZamObj> options = Entry(dict, kOptionsKey, kZamDict);
    SetFromDictIfKnown(options, "Tags", tags);
    SetFromDictIfKnown(options, "XMPFields", xmpFields);
    SetCustomFieldsFromDictIfKnown(options, customFields);
    SetFromDictIfKnown(dict, kDocumentCountKey, documentCount);
    SetFromDictIfKnown(dict, kAttachmentCountKey, attachmentCount);
    return kLoaded;
  });
}

StrIDS CIndexProperties::GetErrorStringID(CIPErrorCode code) {
  if (code == kNotADefinition) return IDS_INCORRECTVERSION;
  return code == kCorrupt ? IDS_CORRUPTFILE : IDS_PDXOPENFORREADFAILED;
}

_t_SearchTagInfo* CIndexProperties::GetTagInfo() const {
  InfoInTheMaking<_t_SearchTagInfo> info(NewHostBlock<_t_SearchTagInfo>().release(), FreeTagInfo);
  if (!tags.empty()) info->tags = NewHostBlock<HXText>(tags.size()).release();
  for (CHXText tag : tags) info->tags[info->count++] = tag.detach();
  return info.release();
}

_t_SearchCustomFieldInfo* CIndexProperties::GetCustomFieldInfo() const {
  InfoInTheMaking<_t_SearchCustomFieldInfo> info(NewHostBlock<_t_SearchCustomFieldInfo>().release(),
                                                 FreeCustomFieldInfo);
  const size_t count = customFields.size() + xmpFields.size();
  if (count > 0) info->fields = NewHostBlock<SearchCustomField>(count).release();
  const auto add = [&info](CHXText name, SearchCriteriaDataType type) {
    info->fields[info->count++] = {name.detach(), type};
  };
  for (const _t_CustomFields& field : customFields) add(field.name, field.type);
  for (const CHXText& name : xmpFields) add(name, kDataText);
  return info.release();
}

OwnedObjectFile CIndexProperties::OpenZamIndex(const CHXPathName& definition) {
  if (!definition.isExistingFile()) return nullptr;
  const ZamOpenParams params = {.size = sizeof(params),
                                .flags = kZamOpenRepair,
                                .fileSys = definition.fileSys(),
                                .path = definition.get(),
                                .headerPrefix = kDefinitionHeaderPrefix};
  return OwnedObjectFile(host::OpenObjectFile(&params));
}

IndexSearchSettings CIndexProperties::GetSearchSettings(const CHXPathName& definition) {
  const OwnedObjectFile file = OpenZamIndex(definition);
  const std::optional<ZamObj> dict = DefinitionIn(file);
  const std::optional<ZamObj> options = Entry(dict, kOptionsKey, kZamDict);

  IndexSearchSettings settings;
  bool isSilent = false;
  int32_t version = 0;
  SetFromDictIfKnown(options, "PageLevel", settings.pageLevel);
  SetFromDictIfKnown(options, kNoChangedDocumentsNoteKey, isSilent);
  SetFromDictIfKnown(dict, kDummyWordsKey, settings.dummyWords);
  SetFromDictIfKnown(dict, kWordFinderVersionKey, version);
  settings.warnForChangedDocs = !isSilent;
  if (version > 0 && version <= kMaxWordFinderVersion) {
    settings.wordFinderVersion = static_cast<uint16_t>(version);
  }
  if (const auto locale = Entry(dict, kStemmingLocaleKey, kZamString)) {
    settings.stemmingLocale = BytesOf(*locale);
  }
  return settings;
}

bool CIndexProperties::IsPageLevelIndex(const CHXPathName& definition) {
  return GetSearchSettings(definition).pageLevel;
}

bool CIndexProperties::WarnForChangedDocs(const CHXPathName& definition) {
  return GetSearchSettings(definition).warnForChangedDocs;
}

std::optional<std::string> CIndexProperties::GetStemmingLocale(const CHXPathName& definition) {
  return GetSearchSettings(definition).stemmingLocale;
}

int32_t CIndexProperties::GetNumDummyWords(const CHXPathName& definition) {
  return GetSearchSettings(definition).dummyWords;
}

uint16_t CIndexProperties::GetWordyVersion(const CHXPathName& definition) {
  return GetSearchSettings(definition).wordFinderVersion;
}

void FreeTagInfo(_t_SearchTagInfo* info) {
  if (!info) return;
  for (const HXText tag : std::span(info->tags, info->count)) OwnedText{tag}.reset();
  HXIfNotNullFree(info->tags);
  HXIfNotNullFree(info);
}

void FreeCustomFieldInfo(_t_SearchCustomFieldInfo* info) {
  if (!info) return;
  for (const SearchCustomField& field : std::span(info->fields, info->count))
    OwnedText{field.name}.reset();
  HXIfNotNullFree(info->fields);
  HXIfNotNullFree(info);
}

}  // namespace quelvix
