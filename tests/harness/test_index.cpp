/*
 * Builds an index from a list of documents, together with its definition file. The definition is
 * created before the build and completed after the index is closed, with the builder's final
 * counts; the first step that fails skips the rest and throws. RunBuild repeats the builder's
 * steps for as long as it answers kMoreWork.
 */
#include "tests/harness/test_index.h"

#include <stdexcept>
#include <thread>

#include "indexing/embedding/definition_file.h"

namespace harness {

using quelvix::CHXPathName;
using quelvix::CIndex;

CIndex::Counts MakeIndex(const std::filesystem::path& definition,
                         const std::vector<std::filesystem::path>& documents,
                         CIndex::Settings settings) {
  // The definition "a/b.pdx" gets the folder "a/b".
  const std::filesystem::path folder = std::filesystem::path(definition).replace_extension();
  std::filesystem::create_directories(folder);
  const CHXPathName definitionPath(definition.c_str(), false);

  CIndex builder(std::move(settings));
  builder.OpenIndex(CHXPathName(folder.c_str(), false), 1);
  for (const std::filesystem::path& document : documents) {
    builder.AddToFileList(CHXPathName(document.c_str(), false), false);
  }
  if (!quelvix::CreatePDXFile(definitionPath) || RunBuild(builder) != CIndex::Result::kFinished ||
      !builder.CloseIndex() || !quelvix::CompletePDXFile(definitionPath, builder.GetCounts())) {
    throw std::runtime_error("could not build " + definition.string());
  }
  return builder.GetCounts();
}

CIndex::Result RunBuild(CIndex& builder, const quelvix::Progress& progress) {
  CIndex::Result result;
  while ((result = builder.IndexData(progress)) == CIndex::Result::kMoreWork) {
    // Lets the thread that the builder waits for run, instead of spinning.
    if (builder.IsWaitingOnThread()) std::this_thread::yield();
  }
  return result;
}

}  // namespace harness
