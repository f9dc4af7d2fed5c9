#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/state/settings.h"
#include "data/language.h"
#include "engine/base/geometry.h"

namespace brisolt {
class SharedPictures;
}

namespace brisolt::drive {

/// What a new account begins as.
enum class Start { beginner, veteran };

struct DriverOptions {
  Start start = Start::veteran;
  std::uint64_t seed = 1;
  bool with_server = true;  ///< Without one, a request fails unless the wire has been given its reply.
  /// The images that the clients decode, shared with those of other drivers that are given the same store, as the
  /// gallery's games are. Null for none: each client decodes its own.
  SharedPictures* pictures = nullptr;
};

struct ClientOptions {
  std::string name;  ///< Names the device and its Google account. Empty for "player1", "player2" and so on.
  Language language = Language::international;
  Size size{1080, 1920};
  Settings::Insets safe_area;
  bool start_up = true;                   ///< Otherwise the game is only made, and its stage is empty.
  std::function<void(Settings&)> adjust;  ///< Has the last word on the settings.
};

}  // namespace brisolt::drive
