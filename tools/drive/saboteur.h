#pragma once

#include <string>
#include <string_view>

#include "core/protocol/frame_decoder.h"
#include "engine/base/random.h"
#include "engine/net/network.h"

namespace brisolt::drive {

/// Spoils what a server sends, in every way that a bad server or a bad line could. Most of it gets through whole, so
/// that the game still gets far enough to be hurt.
class Saboteur {
 public:
  explicit Saboteur(std::uint64_t seed) : random_(seed) {}

  /// For the next reply. Late replies overtake one another, and the latest time out.
  Millis delay();
  HttpResponse spoil_response(HttpResponse response);

  /// Gives what the client reads now: spoilt messages, cut anywhere.
  std::string spoil_stream(std::string_view bytes);
  void forget_stream();
  bool disconnects() { return one_in(6000); }

 private:
  bool one_in(int count) { return random_.between(1, count) == 1; }
  std::string spoil_message(const Json& message);
  std::string spoil_value(const Json& value, int rarity);
  std::string strange_value();

  Random random_;
  FrameDecoder decoder_;
  std::string held_back_;
};

}  // namespace brisolt::drive
