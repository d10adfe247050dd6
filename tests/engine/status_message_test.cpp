/*
 * Checks the two ways in which an error reaches a caller: as the message for a status code, and as
 * the status that Guard makes of an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "engine/core/api/guard.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

TEST(StatusMessage, IsCutToTheBufferAndHasADefault) {
  const int32_t readOnly = -2;
  char buffer[10];
  EXPECT_STREQ(ixGetStatusMessage(&readOnly, buffer, sizeof buffer), "File is read only.");
  // Ten bytes hold nine characters and the terminator, while the returned pointer gives the whole
  // message.
  EXPECT_STREQ(buffer, "File is r");
  for (const int32_t code : {-49, -18, 5, 100}) {
    EXPECT_THAT(ixGetStatusMessage(&code, nullptr, 10), testing::StartsWith("No Error.")) << code;
  }
}

TEST(Guard, TurnsExceptionsIntoTheFirstError) {
  int32_t status = kIxCorrupt;
  EXPECT_EQ(Guard(&status, []() -> int* { throw std::bad_alloc(); }), nullptr);
  EXPECT_EQ(status, kIxOutOfMemory);
  Guard(&status, [&] {
    // An error set inside the function outlasts the exception that follows, whereas kIxCorrupt,
    // set before the first call, was replaced.
    status = kIxReadError;
    throw std::out_of_range("later");
  });
  EXPECT_EQ(status, kIxReadError);
}

}  // namespace
}  // namespace zephrel
