/*
 * Checks the host's core services one by one: calls that are not provided, conversion of texts and
 * dates, idling, printable text and stop signals. The conversions run in both directions or
 * restate their input, so a loss on either way shows. The stop signals need a child process,
 * because the signal is meant to end the process that gets it.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "host/api/dates.h"
#include "host/api/notifications.h"
#include "host/core/dates.h"
#include "host/core/encodings.h"
#include "host/core/errors.h"
#include "host/core/idle.h"
#include "host/core/memory.h"
#include "host/core/problems.h"
#include "host/core/stop_signals.h"
#include "host/core/text.h"
#include "tests/harness/host_test.h"

namespace plenavo {
namespace {

using namespace std::string_literals;
using HostCore = harness::HostTest;

TEST_F(HostCore, ACallThatIsNotProvidedRaisesAnErrorThatNamesIt) {
  constexpr host::Call<host::kPDSWrite, void()> kUnprovided{7, "WriteStructure"};
  const auto error = Try(kUnprovided);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kErrorNotProvided);
  EXPECT_THAT(error->what(), testing::HasSubstr("WriteStructure"));
  // The error must have unwound completely: a frame left here would still be on the stack for
  // later calls.
  EXPECT_EQ(CountErrorFrames(), 0);
}

TEST_F(HostCore, TextsConvertToEveryByteFormAndBack) {
  // In the last case the bytes FF and E2 are not valid UTF-8. They become the lone surrogates DCFF
  // and DCE2, DC00 plus the byte, and so can be turned back exactly. In the Shift-JIS bytes the a
  // is written \x61, because a plain a would be read as part of the escape before it.
  const struct {
    std::u16string units;
    HXEncoding encoding;
    std::string bytes;
  } kCases[] = {
      {u"é€ﬁ•˘", kEncodingPdfDoc, "\xE9\xA0\x93\x80\x18"},
      {u"日本a", kEncodingShiftJis, "\x93\xFA\x96\x7B\x61"},
      {u"é😀", kEncodingUtf8, "\xC3\xA9\xF0\x9F\x98\x80"},
      {u"a\xDCFF\xDCE2z", kEncodingUtf8, "a\xFF\xE2z"},
  };
  for (const auto& [units, encoding, bytes] : kCases) {
    const std::unique_ptr<HXTextRec> text(host::NewTextFromBytes(bytes.c_str(), encoding));
    EXPECT_EQ(text->units, units) << encoding;
    EXPECT_EQ(host::TextBytes(text.get(), encoding), bytes) << encoding;
  }
  EXPECT_EQ(ToPdfString(u"aé"), "a\xE9");
  // One character outside PDFDocEncoding turns the whole string into big-endian UTF-16 behind the
  // mark FE FF. The s suffix keeps the zero byte, which would end a plain literal.
  EXPECT_EQ(ToPdfString(u"a日"), "\xFE\xFF\0a\x65\xE5"s);
  // In PDFDocEncoding these two letters are the bytes FE FF, the UTF-16 mark itself. Written that
  // way they would read back as an empty text.
  EXPECT_EQ(FromPdfString(ToPdfString(u"þÿ")), u"þÿ");
  EXPECT_STREQ(BestEncoding(u"日本", kEncodingPdfDoc), kEncodingShiftJis);
  EXPECT_STREQ(BestEncoding(u"한", kEncodingPdfDoc), kEncodingUtf8);
}

TEST_F(HostCore, DatesKeepTheirZoneAndFollowTheClock) {
  const auto restated = [](const char* text) {
    HXDate date = host::NewDate();
    // Try holds the error back, so the date is destroyed on both ways out.
    const auto error = Try([&] { host::SetDateFromString(date, text, kDateFormPdf); });
    const Block<char> string(host::CopyDateString(date, kDateFormPdf));
    host::DestroyDate(date);
    return error ? "refused"s : string.get();
  };
  EXPECT_EQ(restated("D:20240229235958-05'45'"), "D:20240229235958-05'45'");
  // Missing parts take their lowest value, and a missing zone becomes +00'00'.
  EXPECT_EQ(restated("2024"), "D:20240101000000+00'00'");
  EXPECT_EQ(restated("D:20241301"), "refused");
  EXPECT_EQ(restated("yesterday"), "refused");

  // POSIX counts zones westward, so -5:30 lies five and a half hours ahead of UTC. The clock
  // stands at 86400 seconds, midnight UTC on 2 January 1970, which is 5:30 local time.
  setenv("TZ", "XXX-5:30", 1);
  tzset();
  SetClock([] { return std::time_t{86400}; });
  HXTimeRec now{};
  host::CurrentTime(&now);
  EXPECT_THAT(now, testing::FieldsAre(1970, 1, 2, 5, 30, 0, 0, 5, 11));
}

TEST_F(HostCore, IdlingEndsWhenNothingIsAskedAnyMore) {
  int stepsLeft = 100;
  // Only every third step needs the host.
  host::AddIdleProc(
      [](void* data) {
        // Counts down from 100 and calls the host at 99, 96 and so on to 0. Idling must therefore
        // go on over two quiet steps in a row; stopping at the first would leave 98. At 0 the step
        // asks for nothing more.
        int& left = *static_cast<int*>(data);
        if (left > 0 && --left % 3 == 0) host::DestroyText(host::NewText());
      },
      &stepsLeft, 1);
  IdleUntilQuiet();
  EXPECT_EQ(stepsLeft, 0);
}

TEST(Printable, DisarmsWhatATerminalWouldObey) {
  // The escape character and U+009B, here as C2 9B, can both begin a terminal command, and FF is
  // not UTF-8. All three are replaced, while the line break becomes a space.
  EXPECT_EQ(Printable("é\x1B[2J\n\xC2\x9B\xFF"), "é\uFFFD[2J \uFFFD\uFFFD");
}

// The process waits where nothing looks for the signal: in a read of a pipe that nobody writes.
TEST(StopSignals, EndAProcessThatCannotNoticeThem) {
  const struct {
    std::vector<int> sent;
    int endingSignal;
  } kCases[] = {
      {{SIGTERM}, SIGTERM},          // After a while.
      {{SIGINT, SIGTERM}, SIGTERM},  // At once, by the second.
  };
  for (const auto& [sent, endingSignal] : kCases) {
    SCOPED_TRACE(sent.size());
    int never[2];
    int ready[2];
    ASSERT_EQ(pipe(never), 0);
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      CatchStopSignals();
      char byte = 0;
      // Tells the parent that the signals are now caught. Sent earlier, a signal would end the
      // child by default and prove nothing.
      std::ignore = write(ready[1], &byte, 1);
      // Blocks for good: the write end of this pipe stays open in both processes, so the read
      // doesn't even meet an end of file.
      std::ignore = read(never[0], &byte, 1);
      _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    for (const int signal : sent) kill(child, signal);

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (waitpid(child, &status, WNOHANG) == 0) {
      // Keeps a failure from hanging the test: a child killed here reports SIGKILL, which the
      // check of the ending signal refuses.
      if (std::chrono::steady_clock::now() > deadline) kill(child, SIGKILL);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), endingSignal);
    for (const int end : {never[0], never[1], ready[0], ready[1]}) close(end);
  }
}

}  // namespace
}  // namespace plenavo
