// Reads index definition files. docs/formats/index-definition.md describes them.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/api/search.h"
#include "support/files/path_name.h"
#include "support/memory/alloc.h"
#include "support/memory/handles.h"
#include "support/resources/string_ids.h"
#include "support/text/text.h"

namespace quelvix {

inline constexpr char kDefinitionHeaderPrefix[] = "%PDX-";

// The keys that the embedding build writes and the reader reads back. The catalog holds the
// definition under kDefinitionKey, and the definition holds its options under kOptionsKey.
inline constexpr char kDefinitionKey[] = "PDX";
inline constexpr char kOptionsKey[] = "Options";
inline constexpr char kTitleKey[] = "Title";
inline constexpr char kDescriptionKey[] = "Description";
inline constexpr char kCreatedKey[] = "Created";
inline constexpr char kLastUpdatedKey[] = "LastUpdated";
inline constexpr char kDocumentCountKey[] = "NumDocs";
inline constexpr char kAttachmentCountKey[] = "NumAttachments";
inline constexpr char kDummyWordsKey[] = "NumDummyWords";
inline constexpr char kStemmingLocaleKey[] = "StemmingLocale";
inline constexpr char kWordFinderVersionKey[] = "WordyVersion";
inline constexpr char kNoChangedDocumentsNoteKey[] = "NoModifiedDocMsg";

struct _t_CustomFields {
  CHXText name;
  SearchCriteriaDataType type = kDataText;
};

// What a build is asked to do beyond the usual.
struct CIndexOptions {
  miVector<CHXText> stopWords;
  miVector<CHXText> tags;
  miVector<CHXText> xmpFields;
  miVector<_t_CustomFields> customFields;
  bool excludeNumbers = false;
  bool pageLevel = false;
  bool addDocumentIds = false;  // Save a document that has no identifier, to give it one.
};

// What searching an index needs of its definition.
struct IndexSearchSettings {
  bool pageLevel = false;
  bool warnForChangedDocs = true;
  int32_t dummyWords = 0;
  uint16_t wordFinderVersion = 0;
  std::optional<std::string> stemmingLocale;
};

// An entry of the wrong type counts as missing.
class CIndexProperties : public CmiAlloc {
 public:
  enum CIPErrorCode { kLoaded = 0, kMissing = 1, kNotADefinition = 3, kCorrupt = 4 };
  static constexpr int32_t kNotRecorded = -1;

  CIPErrorCode set(const CHXPathName& definition);
  static StrIDS GetErrorStringID(CIPErrorCode code);

  // New records in host memory, for a client.
  _t_SearchTagInfo* GetTagInfo() const;
  _t_SearchCustomFieldInfo* GetCustomFieldInfo() const;

  // The rest answer null or defaults for a file that does not exist, and raise for one that does
  // not open. Each opens the file anew, so ask for the settings together when several are needed.
  static OwnedObjectFile OpenZamIndex(const CHXPathName& definition);
  static IndexSearchSettings GetSearchSettings(const CHXPathName& definition);
  static bool IsPageLevelIndex(const CHXPathName& definition);
  static bool WarnForChangedDocs(const CHXPathName& definition);
  static std::optional<std::string> GetStemmingLocale(const CHXPathName& definition);
  static int32_t GetNumDummyWords(const CHXPathName& definition);
  static uint16_t GetWordyVersion(const CHXPathName& definition);

  bool fileExists = false;
  CHXPathName path;
  CHXText title;
  CHXText description;
  OwnedDate created;
  OwnedDate lastUpdated;
  int32_t documentCount = kNotRecorded;
  int32_t attachmentCount = kNotRecorded;
  miVector<_t_CustomFields> customFields;
  miVector<CHXText> tags;
  miVector<CHXText> xmpFields;
};

// Free a client's record with all that it holds. Both accept null.
void FreeTagInfo(_t_SearchTagInfo* info);
void FreeCustomFieldInfo(_t_SearchCustomFieldInfo* info);

}  // namespace quelvix
