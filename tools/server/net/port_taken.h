#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace brisolt::server {

enum class PortRole { http, socket };

/// Something else listens on the port already, most likely another server.
class PortTaken : public std::runtime_error {
 public:
  PortTaken(PortRole role, int port)
      : std::runtime_error(fmt::format("the {} port {} is taken", role == PortRole::http ? "HTTP" : "socket", port)),
        role_(role),
        port_(port) {}

  PortRole role() const { return role_; }
  int port() const { return port_; }

 private:
  PortRole role_;
  int port_;
};

}  // namespace brisolt::server
