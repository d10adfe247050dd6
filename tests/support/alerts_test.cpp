/*
 * Tests the alert helpers, from the CAlert class to the functions that show fixed sets of buttons.
 * The fixture records each alert shown in alerts_ and takes the replies from answers_, so an alert
 * that is suppressed adds nothing to the record and uses up no reply.
 */
#include <gmock/gmock.h>

#include "host/core/errors.h"
#include "support/alerts/alert.h"
#include "support/alerts/button_set_alerts.h"
#include "support/platform/plain_alerts.h"
#include "support/text/text.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;

class AlertTest : public harness::HostTest {
 protected:
  static bool Confirm(const char* key) {
    return CAlert::Confirm({}, IDS_SAVE_DIRTY_DOC, key, kIconQuestion, false);
  }
};

// A silenced question counts as accepted, so ticking the box while declining stores nothing.
TEST_F(AlertTest, OnlyAnAcceptedConfirmationCanBeSilenced) {
  // The tick on the declined first question is not stored, and the second reply has none. The
  // third is accepted with a tick, so the fourth call returns true unseen and three alerts are
  // recorded.
  answers_ = {{2, true}, {1, false}, {1, true}};
  EXPECT_FALSE(Confirm("key"));
  EXPECT_TRUE(Confirm("key"));
  EXPECT_TRUE(Confirm("key"));
  EXPECT_TRUE(Confirm("key"));
  EXPECT_EQ(alerts_.size(), 3U);
}

TEST_F(AlertTest, AMessageHasABoxOnlyWithAKey) {
  // Error gets no key, so its tick has nowhere to be stored. The first Note stores its tick under
  // "key", and the second Note is not shown.
  answers_ = {{1, true}, {1, true}};
  CAlert::Error(IDS_ALL_FILES);
  CAlert::Note(IDS_ALL_FILES, "key");
  CAlert::Note(IDS_ALL_FILES, "key");
  ASSERT_EQ(alerts_.size(), 2U);
  EXPECT_EQ(alerts_[0].message, "All Files");
  EXPECT_EQ(alerts_[0].icon, kIconError);
  EXPECT_FALSE(alerts_[0].checkBox);
  EXPECT_TRUE(alerts_[1].checkBox);
}

TEST_F(AlertTest, AnAlertDestroysOnlyTheTextsThatItOwns) {
  const CHXText borrowed = CHXText::FromUtf8("Go");
  {
    CAlert alert;
    alert.setMessage(IDS_FULL_NAME);
    // Replaces a message that the alert already holds, so the earlier text has to be released as
    // well.
    alert.setMessage(IDS_ALL_FILES);
    alert.setButton(7, borrowed.get(), CAlert::kBorrowed);
    alert.setButton(2, IDS_FULL_NAME);
    EXPECT_EQ(alert.execute(), 2);
  }
  // Reads the borrowed text after the alert is gone, which works only if the alert left it alone.
  EXPECT_THAT(alerts_.at(0).buttons, ElementsAre(borrowed.utf8(), "Search"));
}

TEST_F(AlertTest, AnAlertThatCannotBeShownIsDeclined) {
  // Raise leaves by an error, so the presenter produces no answer at all. Confirm turns that into
  // false and miQVAlertChar into kAnswerNone.
  plenavo::SetAlertPresenter([](plenavo::Alert&) -> int32_t { plenavo::Raise(1, "no window"); });
  EXPECT_FALSE(Confirm(nullptr));
  EXPECT_EQ(miQVAlertChar(nullptr, kIconNote, kButtonsOk, "", false), kAnswerNone);
}

TEST_F(AlertTest, ButtonSetsMapTheButtonToItsMeaning) {
  // The first three replies serve the loop over Yes, No and Cancel, the other three the loop over
  // PlainAnswer. There 9 matches no button and counts as No.
  answers_ = {{1}, {2}, {3}, {1}, {2}, {9}};
  for (const AlertAnswer answer : {kAnswerYes, kAnswerNo, kAnswerCancel}) {
    EXPECT_EQ(miQVAlertCodeEx(nullptr, kIconNote, kButtonsYesNoCancel, IDS_WARN_LOAD_INDEX, "é", 0),
              answer);
  }
  EXPECT_THAT(alerts_.back().message, testing::HasSubstr("Index é."));
  for (const PlainAnswer answer : {PlainAnswer::kYes, PlainAnswer::kNo, PlainAnswer::kNo}) {
    EXPECT_EQ(mdAlert(PlainIcon::kStop, PlainButtons::kYesNo, IDS_WARN_LOAD_INDEX, "x"), answer);
  }
  EXPECT_THAT(alerts_.back().message, testing::HasSubstr("Index x."));
  EXPECT_THAT(alerts_.back().buttons, ElementsAre("Yes", "No"));

  char label[64];
  EXPECT_STREQ(mdGetButtonString(IDS_MANAGE_EMBEDDED_INDEX, label, sizeof label),
               "Manage Embedded Index...");
}

}  // namespace
}  // namespace quelvix
