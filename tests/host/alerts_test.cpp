/*
 * With no presenter set, an alert is answered without asking: Present gives 2, the number of
 * Cancel when buttons count from 1, and the message goes to standard error with its line break
 * turned into a space.
 */
#include "host/viewer/alerts.h"

#include <gmock/gmock.h>

#include "tests/harness/host_test.h"

namespace plenavo {
namespace {

using HostAlerts = harness::HostTest;

TEST_F(HostAlerts, WithNoOneToAnswerItAnAlertIsPrintedAndTakesItsSafeAnswer) {
  SetAlertPresenter(nullptr);
  Alert alert{kIconQuestion,
              "Plenavo",
              "Load the index?\nIt is new.",
              {"&Load", "Cancel"},
              "&Don't ask me again"};
  testing::internal::CaptureStderr();
  EXPECT_EQ(Present(alert), 2);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "plenavo: Load the index? It is new.\n");
  EXPECT_FALSE(alert.checked);
}

}  // namespace
}  // namespace plenavo
