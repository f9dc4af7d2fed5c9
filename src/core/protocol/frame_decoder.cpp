#include "core/protocol/frame_decoder.h"

#include <fmt/format.h>

namespace brisolt {
namespace {

constexpr int shortest_run = 3;

/// What JSON can hold outside its strings.
bool stands_between_strings(char byte) {
  return std::string_view("{}[]:,+-.0123456789Etruefalsn \t\r\n").find(byte) != std::string_view::npos;
}

}  // namespace

std::vector<Json> FrameDecoder::feed(std::string_view bytes) {
  std::vector<Json> messages;
  buffer_ += bytes;
  while (next_ < buffer_.size()) step(messages);

  const std::size_t done = place_ == Place::between_frames ? next_ : body_;
  buffer_.erase(0, done);
  next_ -= done;
  body_ = 0;
  return messages;
}

void FrameDecoder::step(std::vector<Json>& messages) {
  const char byte = buffer_[next_];
  if (place_ == Place::between_frames) {
    if (byte != '+' && run_ >= shortest_run) {
      place_ = Place::in_frame;
      body_ = next_;
    } else {
      ++next_;
    }
    run_ = byte == '+' ? run_ + 1 : 0;
    return;
  }

  ++next_;
  if (next_ - body_ > longest_frame) {
    // Too much to search again: the next frame is looked for from here on.
    place_ = Place::between_frames;
    run_ = 0;
  } else if (place_ == Place::in_frame) {
    step_in_frame(byte, messages);
  } else if (place_ == Place::after_backslash) {
    place_ = Place::in_string;
  } else if (byte == '\\') {
    place_ = Place::after_backslash;
  } else if (byte == '"') {
    place_ = Place::in_frame;
  }
}

void FrameDecoder::step_in_frame(char byte, std::vector<Json>& messages) {
  const bool is_mark = byte == '+' || byte == '-';
  run_ = !is_mark ? 0 : run_ > 0 && buffer_[next_ - 2] == byte ? run_ + 1 : 1;

  if (byte == '"') {
    place_ = Place::in_string;
  } else if (!stands_between_strings(byte)) {
    give_up_frame();
  } else if (run_ == shortest_run) {
    const std::string_view body = std::string_view(buffer_).substr(body_, next_ - shortest_run - body_);
    const Json message = byte == '-' ? Json::parse(body) : Json();
    if (!message) return give_up_frame();
    messages.push_back(message);
    place_ = Place::between_frames;
    run_ = 0;
  }
}

/// A frame that broke off inside a string has swallowed the opening of the next, so the search goes back to its start.
void FrameDecoder::give_up_frame() {
  place_ = Place::between_frames;
  next_ = body_;
  run_ = 0;
}

std::string framed(std::string_view json) { return fmt::format("++++++{}------", json); }

}  // namespace brisolt
