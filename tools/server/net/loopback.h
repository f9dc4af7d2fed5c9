#pragma once

namespace brisolt::server {

inline constexpr const char* loopback = "127.0.0.1";

}  // namespace brisolt::server
