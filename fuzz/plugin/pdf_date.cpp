// The input is a date as a document may give it. Both the plug-in and the host parse such dates.

#include "common/documents/document_facts.h"
#include "common/words/field_values.h"
#include "fuzz/frame/target.h"
#include "fuzz/plugin/support/fuzz_host.h"
#include "support/dates/dates.h"

namespace fuzz {
namespace {

using namespace quelvix;

std::string TextOfDate(const OwnedDate& date) {
  const HostBlock<char> text(host::CopyDateString(date.get(), kDateFormPdf));
  return text ? text.get() : "";
}

void Run(const std::string& input) {
  StartHost();
  if (HXTimeRec record = {}; miTimeStringToTimeRec(input, record)) {
    Expect(record.month >= 1 && record.month <= 12 && record.day >= 1 && record.day <= 31,
           "an accepted date has a month and a day");
    GetNumDaysFromBase(record);
  }
  GetDateDiff(CHXText::FromUtf8(input).bigEndianUnits());

  // Records store the host's text of a date, and finders parse that again.
  if (const OwnedDate date = ParseDate(input)) {
    const OwnedDate again = ParseDate(TextOfDate(date));
    Expect(again && host::SecondsBetween(again.get(), date.get()) == 0, "a date survives as text");
  }
}

std::vector<std::string> Seeds() {
  return {"D:20200131120000+05'30'", "D:19691231235959-08'00", "D:20000229120000Z", "202012",
          "D:1999"};
}

}  // namespace

const Target gTarget = {Run, Seeds};

}  // namespace fuzz
