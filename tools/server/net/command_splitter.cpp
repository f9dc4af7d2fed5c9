#include "server/net/command_splitter.h"

namespace brisolt::server {

std::vector<Json> CommandSplitter::feed(std::string_view bytes) {
  std::vector<Json> commands;
  for (const char byte : bytes) {
    if (text_.empty() && byte != '{') continue;
    const bool complete = take(byte);
    if (complete) {
      if (Json command = Json::parse(text_)) commands.push_back(std::move(command));
    }
    if (complete || text_.size() > longest_command) *this = {};
  }
  return commands;
}

bool CommandSplitter::take(char byte) {
  text_ += byte;
  if (after_backslash_) {
    after_backslash_ = false;
  } else if (byte == '"') {
    in_string_ = !in_string_;
  } else if (in_string_) {
    after_backslash_ = byte == '\\';
  } else if (byte == '{') {
    ++depth_;
  } else if (byte == '}') {
    --depth_;
  }
  return depth_ == 0;
}

}  // namespace brisolt::server
