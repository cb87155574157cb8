#include "hanging_resolver.hpp"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

struct Hang {
  std::mutex mutex;
  std::condition_variable changed;
  int inside = 0;
  bool released = false;
};

Hang& hang() {
  static Hang h;
  return h;
}

using GetAddrInfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

}  // namespace

namespace wayfarrow::testing {

void wait_for_hanging_lookup() {
  std::unique_lock lock(hang().mutex);
  hang().changed.wait(lock, [] { return hang().inside > 0; });
}

void release_hanging_lookups() {
  std::unique_lock lock(hang().mutex);
  hang().released = true;
  hang().changed.notify_all();
  hang().changed.wait(lock, [] { return hang().inside == 0; });
  hang().released = false;  // the next test's lookups hang again
}

}  // namespace wayfarrow::testing

// Found before the C library's by every lookup in the process (the executable exports it).
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  if (node != nullptr && std::strcmp(node, wayfarrow::testing::HANGING_HOST) == 0) {
    std::unique_lock lock(hang().mutex);
    ++hang().inside;
    hang().changed.notify_all();
    hang().changed.wait(lock, [] { return hang().released; });
    --hang().inside;
    hang().changed.notify_all();
    return EAI_NONAME;
  }
  static const auto system_lookup = reinterpret_cast<GetAddrInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
  return system_lookup(node, service, hints, result);
}
