#include "server/net/descriptors.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>

namespace brisolt::server {
namespace {

/// Enough for the world's files while they are written anew, the listeners, the workers' own and the standard ones.
constexpr std::size_t kept_for_the_rest = 64;

std::size_t soft_limit(const rlimit& limit) {
  return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<int>::max() : static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace

std::size_t raise_descriptor_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur != limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return soft_limit(limit);
}

std::size_t connections_per_port() {
  rlimit limit{};
  const std::size_t open = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? soft_limit(limit) : 1024;
  const std::size_t for_connections = open - std::min(kept_for_the_rest, open / 2);
  return std::max<std::size_t>(1, for_connections / 2);
}

}  // namespace brisolt::server
