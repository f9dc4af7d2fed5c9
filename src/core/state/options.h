#pragma once

#include <optional>
#include <string>

#include "core/state/record.h"
#include "data/language.h"

namespace brisolt {

/// The device's settings, which survive a logout.
struct Options {
  std::optional<Language> language;
  std::string server_ip;
  UnknownFields unknown;

  void fields(auto& field) {
    field("language", language);
    field("server_ip", server_ip);
  }
};

}  // namespace brisolt
