/*
 * Writes small PDFs with attachments and checks how they are walked, identified, digested and held
 * open. The fixture finds its attachment paths with the same ProcessAttachments that the tests
 * examine, so a broken walk already shows in SetUp. Those paths are then opened like any other,
 * which is how the tests reach an attachment within an attachment. IsOpen asks the host which
 * documents are open, so a test has to let go of its own handles before the answer tells what the
 * book keeper holds.
 */
#include "common/documents/attachments.h"

#include "common/documents/attachment_chain.h"
#include "common/documents/book_keeper.h"
#include "common/documents/document_facts.h"
#include "tests/common/common_test.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {
namespace {

using harness::TestPdf;

std::vector<CHXPathName> AttachmentsOf(const CHXPathName& path) {
  std::vector<CHXPathName> paths;
  // The opened document is a temporary that lasts until the walk is over. Returning true asks for
  // the next attachment.
  ProcessAttachments(TryOpenDocument(path).get(), kAllAttachments, [&](const CHXPathName& found) {
    paths.push_back(found);
    return true;
  });
  return paths;
}

bool IsOpen(const CHXPathName& path) { return host::FindOpenDocument(path.fileSys(), path.get()); }

// outer.pdf holds inner.pdf by name, which holds deep.pdf, and note.pdf in an annotation.
class AttachmentsTest : public CommonTest {
 protected:
  void SetUp() override {
    const std::string plain = TestPdf({"plain"}).Bytes();
    TestPdf({"outer"})
        .Attach("inner.pdf", TestPdf({"inner"}).Attach("deep.pdf", plain).Bytes())
        .AttachInAnnotation("note.pdf", plain)
        .Write(PathOf("outer.pdf"));
    const std::vector<CHXPathName> attached = AttachmentsOf(outer_);
    // Stops before the indexing below can run past the end, and a fatal failure here keeps the
    // test body from running. The order matters too: the attachment held by name comes before the
    // one in the annotation.
    ASSERT_EQ(attached.size(), 2u);
    inner_ = attached[0];
    note_ = attached[1];
    deep_ = AttachmentsOf(inner_).at(0);
  }

  // Set before SetUp writes the file, so at this point it is no more than a path.
  CHXPathName outer_ = HostPath("outer.pdf");
  CHXPathName inner_;
  CHXPathName note_;
  CHXPathName deep_;
};

TEST_F(AttachmentsTest, AttachmentsAreSearchedTwoLevelsDeep) {
  EXPECT_TRUE(DocQualifiesForProcessingAttachment(outer_, kWhereAttachments, false, 0));
  EXPECT_FALSE(DocQualifiesForProcessingAttachment(outer_, kWhereText, true, 0));
  // With kWhereText the third argument decides for inner_, while outer_ is refused even when it is
  // true.
  EXPECT_TRUE(DocQualifiesForProcessingAttachment(inner_, kWhereText, true, 0));
  EXPECT_FALSE(DocQualifiesForProcessingAttachment(inner_, kWhereText, false, 0));
  // The last argument shifts the depth that still qualifies: -1 shuts out inner_, one level down,
  // and deep_, two levels down, is refused at 0 but accepted at 1.
  EXPECT_FALSE(DocQualifiesForProcessingAttachment(inner_, kWhereEverything, false, -1));
  EXPECT_FALSE(DocQualifiesForProcessingAttachment(deep_, kWhereEverything, false, 0));
  EXPECT_TRUE(DocQualifiesForProcessingAttachment(deep_, kWhereEverything, false, 1));

  TestPdf({"cover"}).Attach("a.txt", "a").Collection().Write(PathOf("collection.pdf"));
  // A collection qualifies with the very arguments that refused inner_ above.
  EXPECT_TRUE(
      DocQualifiesForProcessingAttachment(HostPath("collection.pdf"), kWhereText, false, 0));
}

TEST_F(AttachmentsTest, AWalkEndsOnRequestOrAtAnError) {
  const OwnedDocument doc = TryOpenDocument(outer_);
  int visits = 0;
  // The count is 1 after the first visit, so the comparison yields false and ends the walk. The
  // second walk ends at its first visit by an error, which must not leave ProcessAttachments. Had
  // either gone on to the second attachment, the total would exceed 2.
  ProcessAttachments(doc.get(), kAllAttachments, [&](const CHXPathName&) { return ++visits == 0; });
  ProcessAttachments(doc.get(), kAllAttachments, [&](const CHXPathName&) -> bool {
    ++visits;
    Raise(kErrorGeneral);
  });
  EXPECT_EQ(visits, 2);
}

TEST_F(AttachmentsTest, ChainsIdentifyAttachments) {
  const AttachmentChain inner = GetSearchAttachmentInfoCopyOfDoc(inner_, 0);
  const AttachmentChain note = GetSearchAttachmentInfoCopyOfDoc(note_, 0);
  const AttachmentChain deep = GetSearchAttachmentInfoCopyOfDoc(deep_, 0);
  EXPECT_EQ(deep->id, inner->id);
  EXPECT_EQ(deep->name, "deep.pdf");
  EXPECT_TRUE(
      AreAttachmentInfoEqual(deep->parent.get(), GetSearchAttachmentInfoCopyOfDoc(deep_, 1).get()));
  // Level 0 is the attachment itself and level 1 the one that holds it. Level 2 would be outer_,
  // which is no attachment, so there is no chain.
  EXPECT_FALSE(GetSearchAttachmentInfoCopyOfDoc(deep_, 2));

  for (const auto* a : {inner.get(), note.get(), deep.get()}) {
    for (const auto* b : {inner.get(), note.get(), deep.get()}) {
      // The copies have addresses of their own, so equality has to come from the contents, while a
      // == b compares the originals to tell what to expect. An equal id is not enough, as inner
      // and deep share theirs.
      EXPECT_EQ(AreAttachmentInfoEqual(a, RecursivelyCopyAttachInfo(b).get()), a == b);
      EXPECT_EQ(AreAttachmentInfoDifferent(a, RecursivelyCopyAttachInfo(b).get()), a != b);
    }
  }

  // The two arrays run in parallel, one path and one file system per entry, and have to outlive
  // the query that points to them.
  HXPathName paths[] = {outer_.get(), note_.get()};
  HXFileSys systems[] = {outer_.fileSys(), note_.fileSys()};
  const _t_SrchQueryDataPriv query = {
      .refineCount = 2, .refinePaths = paths, .refineFileSystems = systems};
  EXPECT_TRUE(IsPathInRefinePaths(note_, query));
  EXPECT_FALSE(IsPathInRefinePaths(inner_, query));
  // An empty query names no paths and so restricts nothing.
  EXPECT_TRUE(IsPathInRefinePaths(inner_, {}));
}

TEST_F(AttachmentsTest, ADigestComesFromASoundCheckSumOrFromTheContents) {
  const auto digestWith = [this](const std::string& name, const std::string& checkSum) {
    TestPdf pdf({"x"});
    const std::string stream = pdf.AddStream("abc", "/Params << /CheckSum " + checkSum + " >>");
    // The name tree is written by hand so that each case can choose its /CheckSum.
    pdf.Catalog("/Names << /EmbeddedFiles << /Names [(k) << /F (a.txt) /EF << /F " + stream +
                " >> >>] >> >>");
    pdf.Write(PathOf(name));
    const AttachmentDigest digest = GetMD5OfAttachment(AttachmentsOf(HostPath(name)).at(0)).value();
    return std::vector<int>(digest.begin(), digest.begin() + 4);
  };
  // Each byte becomes two, the low half first and then the high half left in its place: AB 01
  // turns into 0B A0 01 00. With 28 zeros the string has 32 digits, the 16 bytes of an MD5 digest.
  // With 26 it is a byte short, and 42 is no string, so both fall back to the contents.
  EXPECT_EQ(digestWith("a.pdf", "<AB01" + std::string(28, '0') + ">"),
            (std::vector{0x0B, 0xA0, 0x01, 0x00}));
  // The MD5 digest of "abc" begins with 90 01.
  const std::vector ofContents = {0x00, 0x90, 0x01, 0x00};
  EXPECT_EQ(digestWith("b.pdf", "<AB01" + std::string(26, '0') + ">"), ofContents);
  EXPECT_EQ(digestWith("c.pdf", "42"), ofContents);
  EXPECT_FALSE(GetMD5OfAttachment(outer_));
}

TEST_F(AttachmentsTest, TheBookKeeperHoldsOneChainOfDocuments) {
  CSearchPDDocBookKeeper keeper;
  for (const CHXPathName& path : {outer_, inner_, inner_, deep_}) {
    // The handle passed in is gone when the statement ends, so whatever stays open is held by the
    // keeper. inner_ comes twice to show that a repeat does no harm to the chain.
    keeper.BookKeepThisDoc(TryOpenDocument(path).get());
  }
  EXPECT_TRUE(IsOpen(outer_) && IsOpen(inner_) && IsOpen(deep_));

  // note_ hangs from outer_ but not from inner_, so the keeper keeps outer_ and drops the branch
  // below inner_.
  keeper.BookKeepThisDoc(TryOpenDocument(note_).get());
  EXPECT_TRUE(IsOpen(outer_) && IsOpen(note_));
  EXPECT_FALSE(IsOpen(inner_) || IsOpen(deep_));

  // inner_ has left the chain by now, so releasing it changes nothing, whereas releasing outer_
  // also lets go of note_ beneath it.
  keeper.ReleaseThisDoc(TryOpenDocument(inner_).get());
  EXPECT_TRUE(IsOpen(note_));
  keeper.ReleaseThisDoc(TryOpenDocument(outer_).get());
  EXPECT_FALSE(IsOpen(outer_) || IsOpen(note_));

  OwnedDocument carrier = TryOpenDocument(inner_);
  keeper.BookKeepParentDocOfAttachment(deep_);
  // Once carrier is gone, the keeper alone can be what holds inner_ open.
  carrier.reset();
  EXPECT_TRUE(IsOpen(inner_));
  keeper.CleanUP();
  EXPECT_FALSE(IsOpen(inner_));
}

}  // namespace
}  // namespace quelvix
