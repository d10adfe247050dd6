// Runs embedding jobs to their end.

#pragma once

#include <functional>

#include "host/core/errors.h"
#include "host/core/idle.h"
#include "indexing/embedding/embed_index.h"
#include "tests/indexing/indexing_test.h"

namespace quelvix {

class EmbeddingTest : public IndexingTest {
 protected:
  // Answers the last progress code, or 0 when no job started. The host idles on after an error.
  int32_t Embed(const fs::path& pdf) {
    codes_.clear();
    manager_.RegisterProgressProc(OnProgress, this);
    plenavo::Try([&] { manager_.EmbedIndexInPDF(HostPath(pdf)); });
    while (plenavo::Try([&] { plenavo::IdleUntil([&] { return !manager_.IsJobRunning(); }); })) {
    }
    return codes_.empty() ? 0 : codes_.back();
  }

  static EmbeddedIndexStatus StatusOf(const fs::path& pdf) {
    return CEmbedIndex::GetEmbeddedIndexStatus(TryOpenDocument(HostPath(pdf)).get());
  }

  // The index folder of the copy; empty when there is none.
  static fs::path Extract(const fs::path& pdf) {
    CHXPathName definition;
    bool secured = false;
    const OwnedDocument doc = TryOpenDocument(HostPath(pdf));
    if (!CEmbedIndex::ExtractEmbeddedIndex(doc.get(), definition, secured)) return {};
    return fs::path(definition.diPath()).replace_extension();
  }

  CEmbedIndex& manager_ = *gpCEmbedIndexObj;
  std::function<bool(int32_t code)> onProgress_;
  std::vector<int32_t> codes_;
  int32_t skipped_ = 0;

 private:
  static bool OnProgress(int32_t code, int32_t /*total*/, void* self, int32_t skipped) {
    auto& test = *static_cast<EmbeddingTest*>(self);
    test.codes_.push_back(code);
    test.skipped_ = skipped;
    return !test.onProgress_ || test.onProgress_(code);
  }
};

}  // namespace quelvix
