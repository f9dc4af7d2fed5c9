/*
 * Feeds streams of framed JSON to the decoder in pieces and compares the messages that come out,
 * in order. Noise, broken frames and frames cut short are mixed in, and the good frames after them
 * must still be read.
 */
#include "core/protocol/frame_decoder.h"

#include <gtest/gtest.h>

namespace brisolt {
namespace {

// Starts a fresh decoder each time and joins the messages without a separator. The chunk must not
// be 0, or the loop would never advance.
std::string decoded(std::string_view stream, std::size_t chunk) {
  FrameDecoder decoder;
  std::string messages;
  for (std::size_t at = 0; at < stream.size(); at += chunk) {
    for (const Json& message : decoder.feed(stream.substr(at, chunk))) messages += message.dump();
  }
  return messages;
}

TEST(FrameDecoder, GivesTheSameMessagesHoweverTheStreamIsCut) {
  const std::string good = framed(R"({"ok":1})");
  // Marks inside a JSON string are part of the text and end nothing. A frame with bad JSON, or
  // with 500 nested lists, gives no message.
  const std::pair<std::string, std::string> cases[] = {
      {framed(R"({"a":"Ёж <'|'>"})") + "+++[-1]---" + framed("-5"), R"({"a":"Ёж <'|'>"}[-1]-5)"},
      {framed(R"({"a":"------++++++ \"---\\"})"), R"({"a":"------++++++ \"---\\"})"},
      {"noise ++ " + good + "\n" + good, R"({"ok":1}{"ok":1})"},
      {framed("{]") + good, R"({"ok":1})"},
      {R"(++++++{"a":[1,)" + good, R"({"ok":1})"},
      {R"(++++++{"a":"cut off)" + good + good, R"({"ok":1}{"ok":1})"},
      {framed(R"({"odd":"quote})") + good, R"({"ok":1})"},
      {framed(std::string(500, '[') + std::string(500, ']')) + good, R"({"ok":1})"},
  };
  for (const auto& [stream, messages] : cases) {
    // From single bytes up to the whole stream at once, so marks and multi-byte letters get cut as
    // well.
    for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
      ASSERT_EQ(decoded(stream, chunk), messages) << stream << " in reads of " << chunk;
    }
  }
}

TEST(FrameDecoder, GivesUpAFrameThatNeverEnds) {
  // With its opening marks and quote the frame is already past the limit before the good one
  // follows.
  const std::string endless = "++++++\"" + std::string(FrameDecoder::longest_frame, 'x');
  EXPECT_EQ(decoded(endless + framed("7"), 1 << 16), "7");
}

}  // namespace
}  // namespace brisolt
