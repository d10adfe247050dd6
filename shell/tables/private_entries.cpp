#include "shell/tables/private_entries.h"

#include "common/documents/non_pdf_documents.h"
#include "common/plugin_state.h"
#include "common/registry/search_options.h"
#include "indexing/embedding/embed_index.h"
#include "search/server/query_server.h"
#include "shell/dialogs/launch.h"
#include "shell/dialogs/search_providers.h"

namespace quelvix {
namespace {

// Runs lazy initialisation first. After quit there is no server, and the answer is 0 or null.
template <typename Result, typename... Parameters, typename... Arguments>
Result OnServer(Result (QueryServer::*operation)(Parameters...), Arguments... arguments) {
  EnsureInitialized();
  return gpQueryServer ? (gpQueryServer.get()->*operation)(arguments...) : Result();
}

template <typename Value>
Value Preference(Value (*get)()) {
  EnsureInitialized();
  return get();
}

SearchQueryKey SearchActiveDocumentProc(QVBaseDocument doc, HXText words,
                                        _t_SrchQueryDataPriv* record, void* data) {
  return OnServer(&QueryServer::FindInCurrentDoc, doc, SearchRequest{words, record, data});
}

SearchQueryKey SearchPDDocumentProc(PDDoc doc, HXText words, _t_SrchQueryDataPriv* record,
                                    void* data) {
  return OnServer(&QueryServer::FindInPDDoc, doc, SearchRequest{words, record, data});
}

SearchQueryKey SearchFoldersProc(const HXPathName* folders, const HXFileSys* fileSystems,
                                 int32_t count, HXText words, _t_SrchQueryDataPriv* record,
                                 void* data) {
  return OnServer(&QueryServer::FindInFolders, folders, fileSystems, count,
                  SearchRequest{words, record, data});
}

SearchQueryKey SearchIndexesProc(const HXPathName* indexes, const HXFileSys* fileSystems,
                                 int32_t count, HXText words, _t_SrchQueryDataPriv* record,
                                 void* data) {
  return OnServer(&QueryServer::FindInIndex, indexes, fileSystems, count,
                  SearchRequest{words, record, data});
}

SearchQueryKey SearchActiveIndexesProc(HXText words, _t_SrchQueryDataPriv* record, void* data) {
  return OnServer(&QueryServer::FindInActiveIndexes, SearchRequest{words, record, data});
}

void SearchCancelQueryProc(SearchQueryKey key) { OnServer(&QueryServer::CancelQuery, key); }

void SearchCancelAllQueriesProc() { OnServer(&QueryServer::CancelAllPlenavoQueries); }

HXBool SearchIndexSelectDialogProc() {
  EnsureInitialized();
  RunSelectIndexDialog();
  return true;
}

_t_SearchIndexInfoList* SearchAcquireIndexInfoListProc() {
  return OnServer(&QueryServer::AcquireIndexInfoList);
}

_t_SearchIndexInfoList* SearchAcquireActiveIndexInfoListProc() {
  return OnServer(&QueryServer::AcquireActiveIndexInfoList);
}

void SearchReleaseIndexInfoListProc(_t_SearchIndexInfoList* list) {
  OnServer(&QueryServer::ReleaseIndexInfoList, list);
}

HXText SearchGetUIIndexDisplayTextProc() {
  HXText text = OnServer(&QueryServer::GetUIIndexDisplayText);
  return text ? text : host::NewText();
}

_t_SearchTagInfo* SearchAcquireActiveIndexesTagInfoProc() {
  return OnServer(&QueryServer::AcquireActiveIndexesTagInfo);
}

_t_SearchTagInfo* SearchAcquireIndexTagInfoProc(HXPathName path, HXFileSys fileSys) {
  return OnServer(&QueryServer::AcquireIndexTagInfo, path, fileSys);
}

void SearchReleaseTagInfoProc(_t_SearchTagInfo* info) {
  OnServer(&QueryServer::ReleaseTagInfo, info);
}

_t_SearchCustomFieldInfo* SearchAcquireActiveIndexesCustomFieldInfoProc() {
  return OnServer(&QueryServer::AcquireActiveIndexesCustomFieldInfo);
}

_t_SearchCustomFieldInfo* SearchAcquireIndexCustomFieldInfoProc(HXPathName path,
                                                                HXFileSys fileSys) {
  return OnServer(&QueryServer::AcquireIndexCustomFieldInfo, path, fileSys);
}

void SearchReleaseCustomFieldInfoProc(_t_SearchCustomFieldInfo* info) {
  OnServer(&QueryServer::ReleaseCustomFieldInfo, info);
}

HXBool SearchGetPrefIgnoreFHProc() { return Preference(GetIgnoreFHMode); }
HXBool SearchGetPrefAlwaysAdvancedProc() { return Preference(GetAlwaysAdvancedMode); }
HXBool SearchGetPrefIgnoreDiacriticsProc() { return Preference(GetIgnoreDiacMode); }
HXBool SearchGetPrefDisplayTitleProc() { return Preference(GetDisplayTitleMode); }
int32_t SearchGetPrefMaxDocsProc() { return Preference(GetMaxDocsShowMode); }
int32_t SearchGetPrefProxRangeProc() { return Preference(GetProximityRangeShowMode); }

void SearchRegisterIndexChangeNotificationProc(void (*listener)()) {
  OnServer(&QueryServer::AddIndexChangeNotification, listener);
}

void SearchRegisterAlwAdvChgNotificationProc(void (*listener)(HXBool)) {
  OnServer(&QueryServer::AddAlwAdvChgNotification, listener);
}

void SearchRegisterQueryDoneNotificationProc(void (*listener)(SearchQueryKey)) {
  OnServer(&QueryServer::AddQueryDoneNotification, listener);
}

void SearchAppendVenderToPreferenceListProc(HXText name, uint8_t selected) {
  EnsureInitialized();
  DoSearchAppendVenderToPreferenceList(name, selected);
}

void SearchSetInternetPreferenceCallbackProc(SearchProviderProc callback) {
  DoSearchSetInternetPreferenceCallback(callback);
}

int32_t SearchGetInternetSearchVenderSelectionProc() {
  return Preference(DoSearchGetInternetSearchVenderSelection);
}

PDDoc SearchCreateTEObjAndAddToMapProc(PDDoc dummy, HXPathName path, HXFileSys fileSys) {
  EnsureInitialized();
  return gpNonPDFDocManager ? gpNonPDFDocManager->AddThisDoc({path, fileSys}, dummy) : nullptr;
}

void SearchCleanUpTEObjProc(PDDoc dummy) {
  if (dummy && gpNonPDFDocManager) gpNonPDFDocManager->RemoveThisDoc(dummy);
}

HXBool SearchGetPathNameOfNonPDFDocEmulatedByPDDocProc(PDDoc dummy, HXFileSys* fileSys,
                                                       HXPathName* path) {
  return gpNonPDFDocManager &&
         gpNonPDFDocManager->GetPathNameOfNonPDFEmulatedByThisPDDoc(dummy, fileSys, path);
}

HXBool SearchEmbedIndexInDocProc(PDDoc doc, SearchEmbedReportProc report, void* data) {
  EnsureInitialized();
  return gpCEmbedIndexObj && GuardedOr(false, [&] {
           CEmbedIndex& manager = *gpCEmbedIndexObj;
           manager.RegisterProgressProc(CEmbedIndex::EmbedIndexReportProcWrapper, &manager);
           manager.RegisterReportProc(report, data);
           return manager.EmbedIndexInPDFDoc(doc);
         });
}

}  // namespace

std::array<TableEntry, search::kPrivateEntryCount> PrivateEntries() {
  return {{
      {search::InActiveDocument, SearchActiveDocumentProc},
      {search::InDocument, SearchPDDocumentProc},
      {search::InFolders, SearchFoldersProc},
      {search::InIndexes, SearchIndexesProc},
      {search::InActiveIndexes, SearchActiveIndexesProc},
      {search::CancelQuery, SearchCancelQueryProc},
      {search::CancelAllQueries, SearchCancelAllQueriesProc},
      {search::RunIndexSelectDialog, SearchIndexSelectDialogProc},
      {search::AcquireIndexInfoList, SearchAcquireIndexInfoListProc},
      {search::AcquireActiveIndexInfoList, SearchAcquireActiveIndexInfoListProc},
      {search::ReleaseIndexInfoList, SearchReleaseIndexInfoListProc},
      {search::CopyIndexDisplayText, SearchGetUIIndexDisplayTextProc},
      {search::AcquireActiveIndexesTagInfo, SearchAcquireActiveIndexesTagInfoProc},
      {search::AcquireIndexTagInfo, SearchAcquireIndexTagInfoProc},
      {search::ReleaseTagInfo, SearchReleaseTagInfoProc},
      {search::AcquireActiveIndexesCustomFieldInfo, SearchAcquireActiveIndexesCustomFieldInfoProc},
      {search::AcquireIndexCustomFieldInfo, SearchAcquireIndexCustomFieldInfoProc},
      {search::ReleaseCustomFieldInfo, SearchReleaseCustomFieldInfoProc},
      {search::PrefersIgnoreWidth, SearchGetPrefIgnoreFHProc},
      {search::PreferredMaxDocs, SearchGetPrefMaxDocsProc},
      {search::OnIndexListChange, SearchRegisterIndexChangeNotificationProc},
      {search::PrefersAlwaysAdvanced, SearchGetPrefAlwaysAdvancedProc},
      {search::OnAlwaysAdvancedChange, SearchRegisterAlwAdvChgNotificationProc},
      {search::OnQueryDone, SearchRegisterQueryDoneNotificationProc},
      {search::PrefersIgnoreDiacritics, SearchGetPrefIgnoreDiacriticsProc},
      {search::PreferredProximityRange, SearchGetPrefProxRangeProc},
      {search::AppendProvider, SearchAppendVenderToPreferenceListProc},
      {search::SetProviderCallback, SearchSetInternetPreferenceCallbackProc},
      {search::SelectedProvider, SearchGetInternetSearchVenderSelectionProc},
      {search::EmulateDocument, SearchCreateTEObjAndAddToMapProc},
      {search::EndEmulation, SearchCleanUpTEObjProc},
      {search::EmbedIndex, SearchEmbedIndexInDocProc},
      {search::PrefersDisplayTitle, SearchGetPrefDisplayTitleProc},
      {search::MakeEmulatedPath, SearchGetPathNameOfNonPDFDocEmulatedByPDDocProc},
  }};
}

}  // namespace quelvix
