#pragma once

#include <cstddef>

namespace brisolt::server {

/// Raises this process's soft limit of open descriptors to its hard one, since a desktop's default soft limit is far
/// below what the system allows. Returns the soft limit then.
std::size_t raise_descriptor_limit();

/// How many connections each port may hold open at once: half of what the limit of open descriptors leaves once the
/// files, the listeners and the workers have their share, so that no flood of connections to one port keeps the other
/// port or the world's files from the descriptors that they need.
std::size_t connections_per_port();

}  // namespace brisolt::server
