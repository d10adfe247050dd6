#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/corpus.h"
#include "bench/queries.h"

namespace bench {

// One of the engines that are compared. Each keeps word positions and no text, numbers the pages
// from 1, ranks nothing and never waits for the disk. Failures are thrown.
class Engine {
 public:
  virtual ~Engine() = default;

  virtual std::string Name() const = 0;

  // Indexes the corpus, `copies` times over, into an empty folder, and closes the index.
  virtual void Build(const Corpus& corpus, int copies, const std::string& folder) = 0;
  virtual void Open(const std::string& folder) = 0;
  // Walks all hits, and appends the pages that have any, in ascending order.
  virtual void Search(const Query& query, std::vector<uint32_t>& pages) = 0;
};

std::unique_ptr<Engine> NewZephrel();
std::unique_ptr<Engine> NewFts5();
std::unique_ptr<Engine> NewXapian();

}  // namespace bench
