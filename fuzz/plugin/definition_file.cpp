// The input is an index definition file.

#include "common/registry/index_kinds.h"
#include "common/registry/index_properties.h"
#include "fuzz/frame/target.h"
#include "fuzz/plugin/support/fuzz_host.h"
#include "support/files/file.h"
#include "tests/harness/host_test.h"

namespace fuzz {
namespace {

using namespace quelvix;

// The raw string keeps the backslashes, so the parser sees the escapes itself. There is no
// cross-reference table here; Rewritten supplies that variant.
constexpr char kDefinition[] = R"(%PDX-3.2
1 0 obj << /PDX << /Title (B\303\274cher) /Description <416C6C> /Created (D:20200131120000Z)
/LastUpdated (D:2021) /NumDocs 12 /NumAttachments 1 /NumDummyWords 40 /StemmingLocale (DEU)
/WordyVersion 2 /Options 2 0 R >> >> endobj
2 0 obj << /PageLevel true /NoModifiedDocMsg true /Tags [(H1) (P)] /XMPFields [(dc)]
/CustomFields [<< /Name (Due) /Type /D >> << /Name (Size) /Type /I >>] >> endobj
trailer << /Root 1 0 R >>
%%EOF
)";

void Run(const std::string& input) {
  const CHXPathName path = WriteHostFile("books.pdx", input);
  Expect(!IsIndexValid(path), "an index without its files cannot be searched");
  CIndexProperties properties;
  // Most mutations end here, since the lists below are only taken from properties that did load.
  if (properties.set(path) != CIndexProperties::kLoaded) return;
  // Both lists are the caller's to free. Kept, they would count as leaks under a leak-checking
  // sanitizer.
  FreeTagInfo(properties.GetTagInfo());
  FreeCustomFieldInfo(properties.GetCustomFieldInfo());
  Guarded([&path] { CIndexProperties::GetSearchSettings(path); });
}

// As the host writes it, with a cross-reference table.
std::string Rewritten(const std::string& definition) {
  // The source has a file of its own, a.pdx, because its objects are still open while b.pdx is
  // written.
  const OwnedObjectFile objects =
      CIndexProperties::OpenZamIndex(WriteHostFile("a.pdx", definition));
  const CHXPathName path = WriteHostFile("b.pdx", "");
  ScopedFile file(path, kFileWrite | kFileCreate);
  const ZamSaveParams params = {sizeof(params), "%PDX-3.2"};
  host::WriteObjectFile(objects.get(), file.get(), kZamSaveWhole | kZamSaveCollectGarbage, &params);
  // Closed by hand because the destructor of `file` runs only after the return value has been read
  // from the same path.
  file.close();
  return harness::ReadFile(path.diPath());
}

std::vector<std::string> Seeds() { return {kDefinition, Rewritten(kDefinition)}; }

}  // namespace

const Target gTarget = {Run, Seeds};

}  // namespace fuzz
