/*
 * Checks how files that are no PDFs are tied to a dummy document, and how their text reaches the
 * host's search. A scripted extractor stands in for a real one and logs its end, which shows when
 * the manager lets go of it. The fixture makes a new global manager for each test, and the find
 * support looks the file up by the same dummy document.
 */
#include "common/documents/non_pdf_documents.h"

#include "common/documents/external_find_support.h"
#include "tests/common/common_test.h"

namespace quelvix {
namespace {

// Gives one piece of text and then fails, and writes down what happens to it.
class ScriptedExtractor : public CNonPDFTextExtract {
 public:
  ScriptedExtractor(std::string& log, bool starts) : log_(log), starts_(starts) {}
  ~ScriptedExtractor() override { log_ += "delete "; }

  bool Start() override { return starts_; }
  void Finish() override { log_ += "finish "; }
  std::optional<Text> NextText() override {
    // The first call finds false and goes on to the text; each later one finds true and fails.
    if (std::exchange(isSpent_, true)) return std::nullopt;
    // The length leaves out the terminator.
    return Text{CopyToHostBlock("text"), 4};
  }

 private:
  std::string& log_;
  bool starts_;
  bool isSpent_ = false;
};

class NonPdfDocumentsTest : public CommonTest {
 protected:
  NonPdfDocumentsTest() { gpNonPDFDocManager = std::make_unique<CNonPDFDocManager>(); }
  // Extractors write to log_ when they are deleted, so the manager has to go in the destructor's
  // body, before the members are destroyed.
  ~NonPdfDocumentsTest() override { gpNonPDFDocManager.reset(); }

  PDDoc Register(const char* name, bool starts) {
    return gpNonPDFDocManager->AddThisDoc(
        HostPath(name), nullptr, std::make_unique<ScriptedExtractor>(log_, starts), dummy_.get());
  }

  std::string log_;
  OwnedDocument dummy_{host::NewDocument()};
};

TEST_F(NonPdfDocumentsTest, NoFileHasAnExtractor) {
  WriteFile("a.txt", "text");
  EXPECT_FALSE(gpNonPDFDocManager->AddThisDoc(HostPath("a.txt"), dummy_.get()));
  EXPECT_FALSE(gpNonPDFDocManager->GetNonPDFObjectOfDummyPDDoc(dummy_.get()));
}

TEST_F(NonPdfDocumentsTest, EveryExtractorIsFinishedAndDeleted) {
  EXPECT_FALSE(Register("a.txt", false));
  EXPECT_TRUE(Register("b.txt", true));
  EXPECT_TRUE(Register("c.txt", true));
  // One pair is from "a.txt", which did not start, the other from "c.txt": the dummy already
  // stands for "b.txt", which keeps its extractor, as the path below shows.
  EXPECT_EQ(log_, "finish delete finish delete ");

  HXFileSys fileSys = nullptr;
  HXPathName path = nullptr;
  ASSERT_TRUE(
      gpNonPDFDocManager->GetPathNameOfNonPDFEmulatedByThisPDDoc(dummy_.get(), &fileSys, &path));
  EXPECT_EQ(CHXPathName::Adopt(path, fileSys).getFilename(), "b.txt");
  log_.clear();
  gpNonPDFDocManager->RemoveThisDoc(dummy_.get());
  EXPECT_EQ(log_, "finish delete ");
}

TEST_F(NonPdfDocumentsTest, TheFindSupportServesTextWhileTheFileIsRegistered) {
  const HXFindSupport& support = kExternalDocFindSupport;
  Register("a.txt", true);
  void* state = support.create(this, dummy_.get());
  void* text = nullptr;
  EXPECT_EQ(support.nextText(state, 0, 0, 0, &text), 4);
  EXPECT_STREQ(static_cast<char*>(text), "text");
  // The extractor has no more text, which is raised as an error, and the output is cleared.
  EXPECT_NE(Guarded([&] { support.nextText(state, 0, 0, 0, &text); }), 0);
  EXPECT_EQ(text, nullptr);

  gpNonPDFDocManager->RemoveThisDoc(dummy_.get());
  // Once the file is removed the state is still usable, and it reports the end without an error.
  EXPECT_EQ(support.nextText(state, 0, 0, 0, &text), 0);
  support.destroy(state);
}

}  // namespace
}  // namespace quelvix
