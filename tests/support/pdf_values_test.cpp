/*
 * Checks how PDF objects turn into texts and encoded strings, and how dictionaries hold strings
 * and dates. The fixture creates an object file, then takes its root dictionary and a key from the
 * host. Members are initialised in the order of their declaration, so file_ must stay ahead of
 * root_.
 */
#include <gmock/gmock.h>

#include "support/dates/date_texts.h"
#include "support/encoded/content.h"
#include "support/encoded/host_values.h"
#include "support/memory/handles.h"
#include "support/strings/dual_strings.h"
#include "support/strings/utf16.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

class PdfValuesTest : public harness::HostTest {
 protected:
  // The source stream is gone on return, and the caller's content may be a temporary, so the tests
  // rely on the object having its data by then.
  ZamObj Stream(const std::string& content) const {
    const OwnedStream source(host::OpenMemoryStream(content.data(), content.size()));
    return host::NewStreamObject(file_.get(), true, source.get(), 0, false,
                                 host::NewDictObject(file_.get(), false, 0), host::NullObject(),
                                 kZamWholeStream);
  }

  const OwnedObjectFile file_{host::NewObjectFile()};
  const ZamObj root_ = host::RootObject(file_.get());
  const HXAtom key_ = host::AtomFromName("Key");
};

TEST_F(PdfValuesTest, ObjectsHaveTexts) {
  // With the mark this makes 6002 bytes, so a long stream has to arrive whole.
  const std::u16string units(3000, u'Ж');
  const ZamObj stream = Stream(std::string(kWideMark) + BigEndianFromUnits(units));
  EXPECT_EQ(CHXText(stream).units(), units);
  EXPECT_EQ(CharactersOf(*EStrNewFromZamObjImpl(stream)), units);

  // These two bytes are one Japanese character, which the script argument makes readable.
  const ZamObj kana = host::NewStringObject(file_.get(), false, "\x82\xA0", 2);
  EXPECT_EQ(CHXText(kana, true, kScriptJapanese).utf8(), "あ");
  EXPECT_EQ(CHXText(host::NewNameObject(file_.get(), false, key_)).utf8(), "Key");

  const ZamObj number = host::NewIntegerObject(file_.get(), false, -5);
  // The two conversions differ here: CHXText gives nothing for an integer, the encoded string its
  // written form.
  EXPECT_TRUE(CHXText(number).isEmpty());
  EXPECT_STREQ(EStrNewFromZamObjImpl(number)->bytes, "-5");
  EXPECT_STREQ(EStrNewFromZamObjImpl(root_)->bytes, "<<dict>>");
}

TEST_F(PdfValuesTest, DictionariesHoldStringsAndDates) {
  const OwnedEStr string = EStrNewImpl("Ж", kESEDefault);
  EStrZamDictPut(root_, key_, string.get());
  EXPECT_EQ(CharactersOf(*EStrZamDictGet(root_, key_)), u"Ж");
  const ZamObj array = host::NewArrayObject(file_.get(), false, 0);
  // An array is no dictionary: writing raises an error, while reading just gives null.
  EXPECT_NE(Guarded([&] { EStrZamDictPut(array, key_, string.get()); }), 0);
  EXPECT_EQ(EStrZamDictGet(array, key_), nullptr);

  const HXTimeRec written{2024, 1, 7, 1, 2, 3, 0, 6, 11};
  HXTimeRec read{};
  miTimeZamDictSetDate(root_, key_, &written);
  EXPECT_TRUE(miTimeZamDictGetDate(root_, key_, read));
  EXPECT_THAT(read, testing::FieldsAre(2024, 1, 7, 1, 2, 3, 0, 6, 11));
  // A null date takes the entry away, so the next read reports false.
  miTimeZamDictSetDate(root_, key_, nullptr);
  EXPECT_FALSE(miTimeZamDictGetDate(root_, key_, read));
}

}  // namespace
}  // namespace quelvix
