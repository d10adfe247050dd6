#include "common/registry/index_kinds.h"

#include "common/plugin_state.h"
#include "common/registry/engine_handles.h"
#include "common/registry/index_paths.h"
#include "common/registry/index_properties.h"
#include "host/api/legacy_search.h"
#include "support/alerts/alert.h"
#include "support/files/file.h"

namespace quelvix {
namespace {

constexpr uint16_t kLegacyMajorVersion = 2;
constexpr uint16_t kEngineMajorVersion = 3;

constexpr std::string_view kSignature = "%PDX";
constexpr int32_t kHeaderBytes = 8;

// Empty unless all of it can be read.
std::string ReadHeader(const CHXPathName& definition) {
  return GuardedOr({}, [&definition] {
    ScopedFile file(definition, kFileRead);
    std::string header(kHeaderBytes, '\0');
    const bool isWhole = file.isOpen() && file.read(header.data(), kHeaderBytes) == kHeaderBytes;
    return isWhole ? header : std::string();
  });
}

void AppendDigit(uint16_t& number, char digit) {
  number = static_cast<uint16_t>(number * 10 + digit - '0');
}

bool CanOpenInEngine(const std::string& path) {
  const IndexManager manager = NewIndexManager();
  if (!manager) return false;
  int32_t status = kIxOk;
  ixOpenIndex(manager.get(), path.c_str(), &status);
  if (status < 0) return false;
  ixCloseIndex(manager.get(), &status);
  return true;
}

std::optional<StrIDS> FaultOfEngineIndex(const CHXPathName& definition) {
  if (!gZephrelExists) return IDS_PDXOPENFORREADFAILED;
  const CHXPathName mainFile = GetZephrelIndexPath(definition);
  const std::optional<std::string> path = GetFullPath(mainFile);
  if (!mainFile.isExistingFile() || !path) return IDS_INDEXMISSING;
  if (!CanOpenInEngine(*path)) return IDS_SEARCHENGINERROR;
  if (IndexGetMajorVersion(definition) > kEngineMajorVersion) return IDS_INCORRECTVERSION;
  return std::nullopt;
}

std::optional<StrIDS> FaultOf(const CHXPathName& definition) {
  const IndexType type = GetIndexType(definition);
  if (type == IndexType::kEngine) return FaultOfEngineIndex(definition);
  if (type == IndexType::kUnusable || !gKorvaneHFT) return IDS_INCORRECTVERSION;
  if (legacy::IsIndexUsable(definition.get(), definition.fileSys())) return std::nullopt;
  return IDS_PDXOPENFORREADFAILED;
}

CHXText LegacyTitleOf(const CHXPathName& definition) {
  const HostBlock<LegacyIndexInfo> info(
      legacy::AcquireIndexInfo(definition.get(), definition.fileSys()));
  if (!info) return {};
  // The caller owns all that the record holds, and keeps only the title.
  const OwnedText description(info->description);
  const OwnedDate created(info->created);
  const OwnedDate lastBuilt(info->lastBuilt);
  return CHXText::Adopt(info->title);
}

CHXText OwnTitleOf(const CHXPathName& definition) {
  const IndexType type = GetIndexType(definition);
  if (type == IndexType::kLegacy && gKorvaneHFT) return LegacyTitleOf(definition);
  CIndexProperties properties;
  if (type != IndexType::kEngine || properties.set(definition) != CIndexProperties::kLoaded) {
    return {};
  }
  return std::move(properties.title);
}

}  // namespace

std::optional<IndexVersion> IndexGetMajorAndMinorVersions(const CHXPathName& definition) {
  const std::string header = definition ? ReadHeader(definition) : std::string();
  if (!header.starts_with(kSignature)) return std::nullopt;

  IndexVersion version = {0, 0};
  const char* next = header.c_str() + kSignature.size() + 1;
  for (; *next && *next != '.'; ++next) AppendDigit(version.major, *next);
  for (; *next; ++next) {
    if (*next >= '0' && *next <= '9') AppendDigit(version.minor, *next);
  }
  return version;
}

uint16_t IndexGetMajorVersion(const CHXPathName& definition) {
  const std::optional<IndexVersion> version = IndexGetMajorAndMinorVersions(definition);
  return version ? version->major : 0;
}

IndexType GetIndexType(const CHXPathName& definition) {
  const uint16_t major = IndexGetMajorVersion(definition);
  if (major >= kEngineMajorVersion) return IndexType::kEngine;
  return major == kLegacyMajorVersion ? IndexType::kLegacy : IndexType::kUnusable;
}

bool IsIndexValid(const CHXPathName& definition, StrIDS* reason) {
  EnsureInitialized();
  const std::optional<StrIDS> fault = FaultOf(definition);
  if (reason) *reason = fault.value_or(IDS_PDXOPENFORREADFAILED);
  return !fault;
}

CHXText GetIndexTitle(const CHXPathName& definition, bool fallBack) {
  CHXText title = OwnTitleOf(definition);
  if (fallBack && title.isEmpty()) title = definition.getText(CHXPathName::kDisplayPath);
  if (fallBack && title.isEmpty()) title.set(IDS_UNTITLED);
  return title;
}

void WarnForOtherAppUsingIndexingServices() {
  constexpr char kAnswerKey[] = "searchEmbedIndexUsedByOtherApp";
  if (CAlert::GetSavedReturnValue(kAnswerKey) != 0) return;
  CAlert alert;
  alert.setTitle(IDS_FULL_NAME_LOCALIZABLE);
  alert.setIcon(kIconNote);
  alert.setMessage(IDS_ERROR_CANT_EMBED_OTHER_APP);
  alert.setButton(1, IDS_OK);
  alert.setCheckBox(IDS_DONT_SHOW_AGAIN, false);
  alert.execute();
  if (alert.getCheckBox()) CAlert::SetSavedReturnValue(kAnswerKey, CAlert::kDoNotShowAgain);
}

}  // namespace quelvix
