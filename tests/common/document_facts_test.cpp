/*
 * Checks what is read from a PDF's information, identifier, protection and view, and how file
 * names are compared with search criteria. Most tests write a small PDF into the test's folder and
 * open it through the fixture, then ask about the open document or about its path. Questions by
 * path rely on the file that an earlier Open() left there, while those about names need no file.
 */
#include "common/documents/document_facts.h"

#include "common/documents/file_names.h"
#include "common/documents/records.h"
#include "host/viewer/viewer_documents.h"
#include "tests/common/common_test.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {
namespace {

using harness::TestPdf;

class DocumentFactsTest : public CommonTest {
 protected:
  // Writes the file anew each time, so a test that still needs an earlier document's file passes
  // another name.
  OwnedDocument Open(const TestPdf& pdf, std::string_view name = "a.pdf") {
    pdf.Write(PathOf(name));
    return TryOpenDocument(HostPath(name));
  }
};

TEST_F(DocumentFactsTest, ReadsTheDocumentInformation) {
  const OwnedDocument doc = Open(TestPdf({"x"})
                                     .Info("Title", "Übersicht 日本")
                                     .Info("Subject", "s")
                                     .Info("CreationDate", "D:20000102030405+05'30'")
                                     .Info("ModDate", "last week"));
  // Dates stay the text they were in the file, and entries that are absent read as empty strings.
  EXPECT_EQ(SummaryOf(doc.get()),
            (DocumentSummary{"D:20000102030405+05'30'", "", "Übersicht 日本", "", "", "s"}));
  EXPECT_EQ(PDDocGetDate(doc.get(), "CreationDate", false).hour, 3);
  // With true the time is dropped and not converted: 03:04 at +05'30' would be hour 21 of the day
  // before in UTC.
  EXPECT_EQ(PDDocGetDate(doc.get(), "CreationDate", true).hour, 0);
  // 1 January 2000 is day 10957 counted from 1 January 1970, and the document's own date is one
  // day later, whatever its zone.
  EXPECT_EQ(PDDocGetDateDiff(doc.get(), "CreationDate"), 10958);
  EXPECT_EQ(PDDocGetDate(doc.get(), "ModDate", false).year, 0);
  EXPECT_EQ(PDDocGetDateDiff(doc.get(), "ModDate"), 0);
}

TEST_F(DocumentFactsTest, ComparesModificationIdentifiers) {
  // The two bytes give four lower-case digits, and zeros fill the string up to 32.
  EXPECT_EQ(miPDDocGetModIDString(Open(TestPdf({"x"}).Id("\xAB\x01")).get()),
            "ab01" + std::string(28, '0'));
  const std::vector<uint8_t> id = {0xAB, 0x01, 0};
  EXPECT_TRUE(CompareModificationID(HostPath("a.pdf"), std::span(id).first(2)));
  // The padding belongs to the string alone: a third byte of 0 in the identifier is already a
  // difference.
  EXPECT_FALSE(CompareModificationID(HostPath("a.pdf"), id));
  EXPECT_FALSE(CompareModificationID(HostPath("missing.pdf"), id));
  EXPECT_EQ(miPDDocGetModIDString(Open(TestPdf({"x"}).NoId(), "b.pdf").get()), std::nullopt);
}

TEST_F(DocumentFactsTest, AnEncryptedOrCertifiedDocumentIsSecured) {
  EXPECT_FALSE(IsCertifiedOrSecuredDoc(Open(TestPdf({"x"})).get()));
  // A signature that certifies nothing does not count.
  EXPECT_FALSE(IsCertifiedOrSecuredDoc(Open(TestPdf({"x"}).Signature("Ripley"), "c.pdf").get()));
  const OwnedDocument doc = Open(TestPdf({"x"}).Encrypt(), "b.pdf");
  EXPECT_TRUE(IsCertifiedOrSecuredDoc(doc.get()));
  EXPECT_FALSE(IsEncryptedOnlyForAttachments(doc.get()));
  // Whatever changes it allows.
  for (const int permissions : {1, 2, 3}) {
    const std::string name = "certified" + std::to_string(permissions) + ".pdf";
    const OwnedDocument certified = Open(TestPdf({"x"}).Certification(permissions), name);
    EXPECT_TRUE(IsCertifiedOrSecuredDoc(certified.get())) << permissions;
  }
}

TEST_F(DocumentFactsTest, SeesAReflowedView) {
  const OwnedDocument doc = Open(TestPdf({"x"}));
  EXPECT_FALSE(IsReflowed(doc.get()));
  const QVDoc shown = host::OpenInViewer(HostPath("a.pdf").get(), nullptr, nullptr, nullptr);
  // Being shown is not enough; the view's layout decides.
  EXPECT_FALSE(IsReflowed(doc.get()));
  shown->pageView.layout = kLayoutReflow;
  EXPECT_TRUE(IsReflowed(doc.get()));
}

TEST_F(DocumentFactsTest, ComparesNames) {
  const auto text = [](const char* bytes) { return CHXText::FromUtf8(bytes); };
  EXPECT_TRUE(IsPDF(HostPath("missing.PDF")));
  EXPECT_FALSE(IsPDF(HostPath("a.pdf.txt")));
  EXPECT_EQ(SearchHXTextContainsPDFExt(text("a.b.PDF").get()), true);
  EXPECT_EQ(SearchHXTextContainsPDFExt(text("a.pdfx").get()), false);
  // Without a dot there is no extension to judge, which is told apart from a wrong one.
  EXPECT_EQ(SearchHXTextContainsPDFExt(text("pdf").get()), std::nullopt);

  const CHXPathName path = HostPath("folder/Étude.pdf");
  EXPECT_TRUE(CompareCriteriaFileName(text("éTU").get(), kOperatorIs, path));
  // The folder is no part of what is compared, and part of the file name is enough for a match.
  EXPECT_FALSE(CompareCriteriaFileName(text("folder").get(), kOperatorIs, path));
  EXPECT_FALSE(CompareCriteriaFileName(text("tude").get(), kOperatorIsNot, path));
  // An operator that makes no sense for names matches nothing, not even the full name.
  EXPECT_FALSE(CompareCriteriaFileName(text("étude.pdf").get(), kOperatorAfter, path));
  // A null text passes the criterion.
  EXPECT_TRUE(CompareCriteriaText(text("a").get(), kOperatorIs, nullptr));
}

}  // namespace
}  // namespace quelvix
