#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/zephrel.h"
#include "tests/engine/support/scratch_folder.h"

namespace zephrel {

// Runs a call of the interface and answers its status.
template <typename Function, typename... Arguments>
int32_t StatusOf(Function function, Arguments... arguments) {
  int32_t status = 99;
  function(arguments..., &status);
  return status;
}

// Runs a call of the interface that must succeed and answers its result.
template <typename Function, typename... Arguments>
auto Call(Function function, Arguments... arguments) {
  struct CheckedStatus {
    ~CheckedStatus() { EXPECT_EQ(word, kIxOk); }
    int32_t word = 99;
  } status;
  return function(arguments..., &status.word);
}

struct IndexShape {
  uint32_t type = kIxWordIndex;
  std::vector<uint32_t> params = {kIxParamSingleFile, kIxParamRelevanceMode2};
  uint32_t fixedSize = 0;  // For the parameters that take a size.
};

// A record is a text of words between blanks. Where the index keeps them, the text is also the
// record's data, and its first word the identifier. Three kinds of word are special:
//
//   =word      a word at the position of the one before
//   @name      the start or the end of a field, which queries name like a word
//   #name.12   a number
using Records = std::vector<std::string>;

// An open index in a folder, driven through the interface.
class TestIndex {
 public:
  explicit TestIndex(const ScratchFolder& folder, IndexShape shape = {},
                     const std::string& name = "index");
  ~TestIndex();
  TestIndex(const TestIndex&) = delete;
  TestIndex& operator=(const TestIndex&) = delete;

  ::IndexManagerT* Manager() const { return manager_; }
  const std::string& Path() const { return path_; }

  // Starts a session and feeds it. The partitions of a distributed index are "p1", "p2" and so on.
  ::IndexerT* Feed(const Records& records);
  void Add(const Records& records);
  void Delete(const std::vector<uint32_t>& records);

  // Opens the index with a new manager and starts a retrieval session. The second form does not
  // close it first, as if the process had died.
  void Reopen();
  void ReopenAbandoned();

 private:
  void FeedRecord(::IndexerT* indexer, const std::string& text);

  IndexShape shape_;
  std::string folder_;
  std::string path_;
  ::IndexManagerT* manager_ = nullptr;
  int sessions_ = 0;
};

WordTypeT Word(std::string_view text);

}  // namespace zephrel
