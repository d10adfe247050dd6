#include "shell/notifications/associated_index.h"

#include <array>
#include <optional>
#include <string>

#include "common/documents/document_facts.h"
#include "common/plugin_state.h"
#include "common/registry/index_kinds.h"
#include "common/registry/index_trust.h"
#include "search/server/query_server.h"
#include "support/alerts/alert.h"

namespace quelvix {
namespace {

constexpr int32_t kMaxPathBytes = 1024;
constexpr char kMissingIndexKey[] = "MissingAssociatedIndex";
constexpr int16_t kLoadButton = 1;
constexpr int16_t kCancelButton = 2;

std::optional<std::string> AssociatedIndexText(PDDoc doc) {
  std::array<char, kMaxPathBytes + 1> text{};
  const bool named = GuardedOr(
      false, [&] { return host::AssociatedIndexPath(doc, text.data(), kMaxPathBytes) != 0; });
  if (!named) return std::nullopt;
  return text.data();
}

// Without a path when a relative text leads to nothing.
CHXPathName ResolvePath(PDDoc doc, const std::string& text) {
  if (text.starts_with('/')) return CHXPathName(text.c_str(), true);
  const CHXPathName document = PathOfDocument(doc);
  if (!document) return {};
  const HXFileSys fileSys = document.fileSys();
  return CHXPathName::Adopt(host::MakeExistingPath(fileSys, text.c_str(), document.get()), fileSys);
}

CHXText NameOf(const CHXPathName& path, const std::string& text) {
  CHXText name = path.getText(CHXPathName::kDisplayPath);
  return name.isEmpty() ? CHXText(text.c_str(), CHXText::kPdfString) : name;
}

void WarnMissingAssociatedIndex(const CHXPathName& path, const std::string& text, StrIDS id) {
  if (CAlert::GetSavedReturnValue(kMissingIndexKey) == CAlert::kDoNotShowAgain) return;
  const CHXText name = NameOf(path, text);
  if (name.isEmpty()) return;

  CHXText message(id);
  message.replace("%1", name);
  CAlert alert;
  alert.setIcon(kIconQuestion);
  alert.setTitle(IDS_FULL_NAME_LOCALIZABLE);
  alert.setMessage(message.get(), CAlert::kBorrowed);
  alert.setCheckBox(IDS_NOWARN_LOSTINDEX, false);
  alert.setBeep(true);
  alert.execute();
  CAlert::SetSavedReturnValue(kMissingIndexKey, alert.getCheckBox() ? CAlert::kDoNotShowAgain : 0);
}

struct Answer {
  bool load = false;
  bool remember = false;
};

Answer AskUser(const CHXText& name) {
  if (name.isEmpty()) return {};
  CHXText message(IDS_WARN_LOAD_INDEX);
  message.replace("%s", name);

  CAlert alert;
  alert.setIcon(kIconQuestion);
  alert.setMessage(message.get(), CAlert::kBorrowed);
  alert.setButton(kLoadButton, IDS_LOAD);
  alert.setButton(kCancelButton);
  alert.setCheckBox(IDS_DEFAULT_LOAD_INDEX, false);
  const bool load = alert.execute() == kLoadButton;
  return {.load = load, .remember = alert.getCheckBox()};
}

bool MayLoad(const CHXPathName& path, const std::string& text) {
  using Trust = IndexLocationLists::Trust;
  const CHXText location = path.getText(CHXPathName::kDisplayPath);
  IndexLocationLists lists;

  const Trust trust = lists.TrustOf(location);
  Answer answer = {.load = trust == Trust::kTrusted};
  if (trust == Trust::kUnknown) answer = AskUser(NameOf(path, text));
  if (answer.remember) lists.Add(location, answer.load);
  lists.Store();
  return answer.load;
}

void Load(const CHXPathName& path, const std::string& text) {
  EnsureInitialized();
  if (!gpQueryServer || !gZephrelExists) return;
  if (IsIndexValid(path)) {
    const CHXText name = path.getText(CHXPathName::kItemName);
    host::OfferSearchIndex(path.fileSys(), path.get(), name.get(), 0);
  } else {
    WarnMissingAssociatedIndex(path, text, IDS_ERROR_AILOADFAILED);
  }
}

}  // namespace

void LoadAssociatedIndexForDoc(QVDoc viewerDoc, HXError /*error*/, void* /*data*/) {
  if (!viewerDoc || host::KindOfViewerDoc(viewerDoc) != kViewedInOwnWindow ||
      host::IsViewerDocHidden(viewerDoc, 0)) {
    return;
  }
  const PDDoc doc = host::DocumentOf(viewerDoc);
  const std::optional<std::string> text = AssociatedIndexText(doc);
  if (!text) return;

  if (const CHXPathName path = ResolvePath(doc, *text); !path) {
    WarnMissingAssociatedIndex(CHXPathName(text->c_str(), true), *text, IDS_ERROR_AIMISSINGINDEX);
  } else if (MayLoad(path, *text)) {
    Load(path, *text);
  }
}

}  // namespace quelvix
