/*
 * Checks which words the kinds of content give, for a page or for the document as a whole, and how
 * these words are numbered and typed. Fields flattens a visit of the words into one string, so
 * that a case is a plain comparison, while TextOf checks the joined text. The words come from
 * features that TestPdf writes, from a collection's entries, from a handwritten XMP packet and
 * from a registered find support.
 */
#include "tests/host/pdf_fixture.h"

namespace {

class ContentKindsTest : public PdfTest {
 protected:
  // Each word as field.position=spelling, with # before a number and @ before a date.
  static std::string Fields(PDDoc document, int page, uint16_t kind) {
    std::string words;
    VisitWords(document, page, kind, [&](HXWord word) {
      // Indexed by the word's value kind, so the order matters: 0 is plain text, 1 a date, 2 a
      // number.
      const char* const marks[] = {"", "@", "#"};
      words += std::to_string(host::WordField(word)) + "." +
               std::to_string(host::WordPosition(word)) + "=" + marks[host::WordValueKind(word)] +
               Spelling(word) + " ";
    });
    return words;
  }
};

TEST_F(ContentKindsTest, EachKindYieldsItsOwnFields) {
  const PDDoc document = Open(TestPdf()
                                  .Page("body")
                                  .Comment("first note")
                                  .Comment("zweite Anmerküng")
                                  .ImageWithExif("harbour view")
                                  .ObjectMetadata("chart data")
                                  .Page("bare")
                                  .Bookmark("Chapter one")
                                  .Bookmark("Two")
                                  .Info("Author", "Ripley")
                                  .Info("ModDate", "D:20200131")
                                  .Info("Shelf", "top")
                                  .Xmp("rights", "A & B")
                                  .Signature("Ann", "approved"));
  // Info gives an entry two fields, the name and then the value. Their numbers don't depend on
  // what is present: Author, the first entry here, has 2 and 3, and ModDate 14 and 15. A date is
  // split like other text, so D:20200131 becomes two words, both marked as dates. XmpFields puts
  // the property's name before the value, which moves A & B from field 0 to 1. A signature's
  // signer and reason share one field.
  const std::tuple<int, uint16_t, std::string_view> cases[] = {
      {0, kContentComments, "0.0=first 0.1=note 1.0=zweite 1.1=Anmerküng "},
      {0, kContentExif, "0.0=harbour 0.1=view "},
      {0, kContentObjects, "0.0=chart 0.1=data "},
      {0, kContentBookmarks, ""},
      {1, kContentAny, "0.0=bare "},
      {kDocumentLevel, kContentBookmarks, "0.0=Chapter 0.1=one 1.0=Two "},
      {kDocumentLevel, kContentInfo,
       "2.0=Author 3.0=Ripley 14.0=ModDate 15.0=@D: 15.1=@20200131 18.0=Shelf 19.0=top "},
      {kDocumentLevel, kContentXmp, "0.0=A 0.1=& 0.2=B "},
      {kDocumentLevel, kContentXmpFields, "0.0=rights 1.0=A 1.1=& 1.2=B "},
      {kDocumentLevel, kContentSignatures, "0.0=Ann 0.1=approved "},
      {kDocumentLevel, kContentText, ""},
  };
  for (const auto& [page, kind, words] : cases) EXPECT_EQ(Fields(document, page, kind), words);
  // All kinds of page 0 together, a line for each field: the page's text, then comments, Exif and
  // object metadata. Bookmarks and the other document-level kinds stay out.
  EXPECT_EQ(TextOf(document, 0, kContentAny),
            "body\nfirst note\nzweite Anmerküng\nharbour view\nchart data");
}

TEST_F(ContentKindsTest, AMemberHasItsEntryInTheCollection) {
  const PDDoc collection =
      Open(TestPdf().Collection().Attach("a.pdf", TestPdf().Bytes(),
                                         {{"Cost centre", "north"},
                                          {"Due", "D:2021", TestPdf::Field::kDate},
                                          {"Sum", "-5", TestPdf::Field::kNumber}}));
  EXPECT_TRUE(host::IsCollection(host::CollectionOfDocument(collection)));
  const PDDoc member = Open(*AttachmentsOf(collection).at(0));
  // Being a member of a collection does not make a document one.
  EXPECT_FALSE(host::IsCollection(host::CollectionOfDocument(member)));
  // The member has to keep its entries when the collection that holds them is closed.
  Close(collection);
  // Names take the even fields and values the odd ones. The sign stays with its number: -5 is one
  // word.
  EXPECT_EQ(Fields(member, kDocumentLevel, kContentManifest),
            "0.0=Cost 0.1=centre 1.0=north 2.0=Due 3.0=@D: 3.1=@2021 4.0=Sum 5.0=#-5 ");
}

TEST_F(ContentKindsTest, XmpGivesValuesAndReadsNoOtherFile) {
  // The file really exists, so its text would show up in the result if the entity were followed.
  const std::string secret = WriteFile("secret.txt", "secret");
  TestPdf pdf;
  pdf.Catalog(
      "/Metadata " +
      pdf.AddStream("<!DOCTYPE r [<!ENTITY e SYSTEM 'file://" + secret + "'>]>" +
                    "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'"
                    " xmlns:t='urn:t'><rdf:Description rdf:about='uuid' t:tool='pen'>"
                    "<t:by><rdf:Seq><rdf:li xml:lang='en'>Ann</rdf:li><rdf:li>Bo &e;</rdf:li>"));
  // The attribute t:tool counts as a property like an element does, and the list items come one by
  // one. The entity leaves nothing behind Bo. The packet breaks off with its outer elements still
  // open, yet the values before that point are kept.
  EXPECT_EQ(TextOf(Open(pdf), kDocumentLevel, kContentXmp), "pen\nAnn\nBo");
}

TEST_F(ContentKindsTest, AFindSupportSuppliesExternalText) {
  // create makes the string that the other calls get as their state, and destroy deletes it. The
  // text handed out points into that string, so it is valid just as long as the state.
  const HXFindSupport support{
      .size = sizeof support,
      .kindName = kContentKindNames[kContentExternal],
      .isDocumentLevel = 1,
      .create = [](void*, PDDoc) -> void* { return new std::u16string(u"from outside"); },
      .destroy = [](void* state) { delete static_cast<std::u16string*>(state); },
      .reset = [](void*) -> HXBool { return true; },
      .hasText = [](void*) -> HXBool { return true; },
      .nextText = [](void* state, int32_t, int32_t field, int32_t, void** text) -> int32_t {
        *text = static_cast<std::u16string*>(state)->data();
        // The length is in bytes, not characters: the 12 units of the text give 24. Fields after
        // the first give 0, which ends the text.
        return field == 0 ? static_cast<std::u16string*>(state)->size() * sizeof(char16_t) : 0;
      }};
  host::RegisterFindSupport(&support);
  // A new document without pages has no text of its own, so what is found must come from the
  // support.
  const PDDoc document = host::NewDocument();
  EXPECT_EQ(host::CountPages(document), 0);
  EXPECT_EQ(TextOf(document, kDocumentLevel, kContentAny), "from outside");
  host::CloseDocument(document);
}

}  // namespace
