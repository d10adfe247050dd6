#include "support/platform/network.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <memory_resource>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace quelvix {
namespace {

constexpr int kLookupFailed = 1;
constexpr size_t kLookupBufferSize = 8192;

std::mutex gResolverMutex;

// Copies a resolver's record into a buffer. Throws std::bad_alloc when that is full.
class RecordCopier {
 public:
  explicit RecordCopier(std::span<char> buffer)
      : arena_(buffer.data(), buffer.size(), std::pmr::null_memory_resource()) {}

  hostent Copy(const hostent& record) {
    return {CopyItem(record.h_name), CopyList(record.h_aliases), record.h_addrtype, record.h_length,
            CopyList(record.h_addr_list, record.h_length)};
  }

 private:
  // Without a size, an item is a string.
  char* CopyItem(const char* item, std::optional<size_t> size = std::nullopt) {
    const size_t count = size ? *size : std::strlen(item) + 1;
    return static_cast<char*>(std::memcpy(arena_.allocate(count, alignof(in_addr)), item, count));
  }

  char** CopyList(char* const* items, std::optional<size_t> size = std::nullopt) {
    size_t count = 0;
    while (items[count]) ++count;
    char** list = std::pmr::polymorphic_allocator<char*>(&arena_).allocate(count + 1);
    for (size_t i = 0; i < count; ++i) list[i] = CopyItem(items[i], size);
    list[count] = nullptr;
    return list;
  }

  std::pmr::monotonic_buffer_resource arena_;
};

std::string FirstAddressOf(const std::string& name) {
  char buffer[kLookupBufferSize];
  hostent record{};
  hostent* found = nullptr;
  my_gethostbyname_r(name.c_str(), record, buffer, &found, nullptr);
  if (!found || !record.h_addr_list[0]) return {};
  char dotted[INET_ADDRSTRLEN];
  return inet_ntop(AF_INET, record.h_addr_list[0], dotted, sizeof dotted) ? dotted : "";
}

bool Connects(int descriptor, const sockaddr_in& peer, std::chrono::milliseconds limit) {
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) return true;
  if (errno != EINPROGRESS) return false;
  pollfd waiting{.fd = descriptor, .events = POLLOUT};
  int error = 0;
  socklen_t size = sizeof error;
  return poll(&waiting, 1, static_cast<int>(limit.count())) == 1 &&
         getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

int my_gethostbyname_r(const char* name, hostent& record, std::span<char> buffer, hostent** result,
                       int* resolverError) {
  const std::lock_guard lock(gResolverMutex);
  const int earlierError = h_errno;
  const hostent* found = gethostbyname(name);
  const int error = std::exchange(h_errno, earlierError);
  if (resolverError) *resolverError = error;
  *result = nullptr;
  if (!found) return kLookupFailed;
  if (buffer.empty()) return ERANGE;
  try {
    record = RecordCopier(buffer).Copy(*found);
  } catch (const std::bad_alloc&) {
    return ERANGE;
  }
  *result = &record;
  return 0;
}

bool mdNetworkResolveHostname(const char* name, std::string& address, std::chrono::seconds limit) {
  // A lookup cannot be interrupted, so one that is late is left to end by itself.
  std::packaged_task<std::string(const std::string&)> lookup(FirstAddressOf);
  std::future<std::string> answer = lookup.get_future();
  std::thread(std::move(lookup), std::string(name)).detach();
  address = answer.wait_for(limit) == std::future_status::ready ? answer.get() : "";
  return !address.empty();
}

bool mdNetworkCanConnect(const char* address, uint16_t port, std::chrono::milliseconds limit) {
  sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
  if (inet_pton(AF_INET, address, &peer.sin_addr) != 1) return false;
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return false;
  const bool connected = Connects(descriptor, peer, limit);
  close(descriptor);
  return connected;
}

}  // namespace quelvix
