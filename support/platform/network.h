// Name lookup and reachability, for IPv4.

#pragma once

#include <netdb.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace quelvix {

// Looks a name up from any thread. What `record` points to lies in `buffer`. Answers 0 with
// *result set to the record, ERANGE when the buffer is too small, and else 1.
int my_gethostbyname_r(const char* name, hostent& record, std::span<char> buffer, hostent** result,
                       int* resolverError);

// The name's first address in dotted form. It is empty after a false answer.
bool mdNetworkResolveHostname(const char* name, std::string& address, std::chrono::seconds limit);

// Whether a TCP connection to a dotted address comes about in time. It is closed again.
bool mdNetworkCanConnect(const char* address, uint16_t port, std::chrono::milliseconds limit);

}  // namespace quelvix
