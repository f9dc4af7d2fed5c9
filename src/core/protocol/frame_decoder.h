#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/json.h"

namespace brisolt {

/// Cuts the socket's byte stream into messages: JSON between a run of "+" and a run of "-", three or more of each.
/// However the stream is cut into reads, the messages are the same. A frame that is not JSON is dropped.
class FrameDecoder {
 public:
  static constexpr std::size_t longest_frame = 8 << 20;

  /// The messages that these bytes complete.
  std::vector<Json> feed(std::string_view bytes);

 private:
  enum class Place { between_frames, in_frame, in_string, after_backslash };

  void step(std::vector<Json>& messages);
  void step_in_frame(char byte, std::vector<Json>& messages);
  void give_up_frame();

  std::string buffer_;
  std::size_t next_ = 0;  ///< The first byte not looked at yet.
  std::size_t body_ = 0;  ///< Where the open frame's JSON begins.
  int run_ = 0;           ///< The marks that stand directly before `next_`.
  Place place_ = Place::between_frames;
};

/// A message as the server puts it on the wire.
std::string framed(std::string_view json);

}  // namespace brisolt
