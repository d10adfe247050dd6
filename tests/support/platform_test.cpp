/*
 * Checks the test for harmless command lines, the locale conversion, host lookup and connection
 * attempts. The network tests use the loopback address alone, so they need no outside network.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "support/platform/locale.h"
#include "support/platform/network.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using namespace std::chrono_literals;

using PlatformTest = harness::HostTest;

// A newline, a '"' and a '\' count too: they end a command or undo the quotes around the text.
TEST_F(PlatformTest, WhatAShellWouldActOnIsUnsafe) {
  EXPECT_TRUE(mdIsCommandLineSafe("/home/é/My Index (2).pdx"));
  // The last byte, FF, cannot occur in UTF-8, whereas the two-byte é above passes.
  for (const char byte : std::string_view(";`$><|'{}*?&\n\"\\\xFF")) {
    EXPECT_FALSE(mdIsCommandLineSafe(("a" + std::string(1, byte)).c_str())) << byte;
  }
}

TEST_F(PlatformTest, TextThatDoesNotConvertIsCopied) {
  EXPECT_STREQ(unix_locale_from_utf8("a\xFF").get(), "a\xFF");
  EXPECT_EQ(unix_locale_to_utf8(nullptr), nullptr);
}

TEST_F(PlatformTest, ALookupStaysInsideItsBuffer) {
  hostent record{};
  hostent* found = nullptr;
  std::vector<char> buffer;
  while (my_gethostbyname_r("127.0.0.1", record, buffer, &found, nullptr) == ERANGE) {
    ASSERT_EQ(found, nullptr);
    // A new vector has a block of its own for each size, starting from none. Resizing could leave
    // spare capacity behind the end, where an overrun would go unseen.
    buffer = std::vector<char>(buffer.size() + 1);
  }
  ASSERT_EQ(found, &record);
  EXPECT_STREQ(record.h_name, "127.0.0.1");
  EXPECT_EQ(record.h_addr_list[1], nullptr);

  std::string address;
  EXPECT_TRUE(mdNetworkResolveHostname("127.0.0.1", address, 30s));
  EXPECT_EQ(address, "127.0.0.1");
}

TEST_F(PlatformTest, OnlyAListeningPortConnects) {
  const int server = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof local;
  // The port was left at 0, so the system picks a free one, which getsockname then writes into
  // local.
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&local), size), 0);
  getsockname(server, reinterpret_cast<sockaddr*>(&local), &size);
  EXPECT_FALSE(mdNetworkCanConnect("127.0.0.1", ntohs(local.sin_port), 5s));
  // Until now the port was bound but refused connections. From here the system completes them
  // itself, so no accept is needed.
  listen(server, 1);
  EXPECT_TRUE(mdNetworkCanConnect("127.0.0.1", ntohs(local.sin_port), 5s));
  close(server);
}

}  // namespace
}  // namespace quelvix
