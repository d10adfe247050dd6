// The commands, each with what the command line says about it.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/cli/session.h"

namespace plenavo {

enum class ResultFormat { kContexts, kFileNames, kCounts, kJson };

struct SearchOptions {
  std::string words;
  std::vector<std::string> paths;

  bool allWords = false;
  bool anyWord = false;
  bool boolean = false;
  bool regex = false;
  bool caseSensitive = false;
  bool wholeWords = false;
  bool stem = false;
  std::optional<uint32_t> near;  // In words; 0 for the preferred range.
  // The preferences say what is left open here.
  std::optional<bool> ignoreDiacritics;
  std::optional<bool> ignoreWidth;
  std::optional<int32_t> maxDocuments;

  std::vector<std::string> kinds;
  std::vector<std::string> criteria;
  int32_t startPage = 1;
  bool firstOnly = false;

  ResultFormat format = ResultFormat::kContexts;
  bool noCache = false;
  std::string language;
};

enum class IndexAction { kList, kAdd, kRemove, kEnable, kDisable };

ExitStatus RunSearch(const SearchOptions& options);
ExitStatus RunEmbed(const std::vector<std::string>& files);
ExitStatus RunIndexes(IndexAction action, const std::string& definition);
// Hands the process over to the program that has the windows, so that no other command waits for
// their libraries to load. Returns only when that fails.
ExitStatus RunDialog(std::vector<std::string> arguments);

}  // namespace plenavo
