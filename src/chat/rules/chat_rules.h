#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/base64.h"

namespace brisolt {

class Json;

/// One line of a chat room, as the server sends it.
struct ChatLine {
  std::int64_t date = 0;  ///< Milliseconds since the epoch.
  std::string nm;         ///< The sender's nickname.
  std::string msg;        ///< Base64 of the UTF-8 text.
  int ava = 0;
  std::optional<std::string> u_ava;
  std::int64_t uid = 0;
  int lvl = 0;
  std::string ali;
  int vlvl = 0;
  bool vact = false;
  std::string type;
  std::int64_t time = 0;
  std::string channel;

  bool is_private() const { return type == "pmsg"; }
  /// The same line: the test of a full fetch, which must not lose two lines that differ in anything but time.
  bool same_as(const ChatLine& other) const { return date == other.date && nm == other.nm && msg == other.msg; }
};

ChatLine read_chat_line(const Json& record);

/// The decoded text, with invalid bytes as the replacement mark.
std::string chat_text(std::string_view base64);

/// Whether a line from a fetch since a moment is new to a room whose lines are `held`, oldest first.
bool is_new_line(const std::vector<const ChatLine*>& held, const ChatLine& line);
/// Where a line goes among `held`, oldest first: after the last one that is strictly older, or first.
std::size_t place_of_line(const std::vector<const ChatLine*>& held, const ChatLine& line);

/// A place on the world map that a message names, in cells.
struct MapLink {
  std::int64_t x = 0;
  std::int64_t y = 0;
  /// The segment that the map centres on: odd rows lean one column right, the top rows lie two lower.
  std::int64_t column() const { return y % 2 != 0 ? x + 1 : x; }
  std::int64_t row() const { return y > 2 ? y : y + 2; }
};

/// The first of "x:y", "x,y", "x:X y:Y" and "x:Xy:Y" whose first occurrence lies on a map of that many cells. The
/// older chat knows no "x,y".
std::optional<MapLink> find_map_link(std::string_view text, std::int64_t width, std::int64_t height,
                                     bool with_comma = true);

/// A message that shares a battle report.
bool is_report_link(std::string_view text);
/// The digits right after the first "BR#", or 0; a run too long to be an id counts as 0.
std::int64_t report_link_id(std::string_view text);

/// Whether the text holds one of the Persian letters, which make a line run from the right.
bool holds_right_to_left(std::string_view text);

/// Paragraphs run the interface's way. Under a right-to-left interface, a text in left-to-right letters gets marks that
/// keep its stops at its end.
std::string in_own_direction(std::string text, bool right_to_left_interface);

/// The entry of the colour table for a sender of that level, from 1.
int nickname_band(int level);

/// Whether a server's avatar name can stand for a file in the player's documents: one plain name, no folders.
bool is_plain_file_name(std::string_view name);

/// How long ago a message was written, as the dialog list says it: a number, when the text takes one, and the key of
/// the text in the `msg_time` group. `ago` is in seconds; a time to come counts as just now.
struct Age {
  std::optional<std::int64_t> number;
  const char* key = "s";
};
Age age_of(std::int64_t ago);

/// "%H:%M" of a moment in milliseconds, with the time zone's offset in seconds.
std::string clock_time(std::int64_t millis, std::int64_t offset);

/// The strip's line beside a nickname: `lead` blanks stand under the nickname, and `fit` characters go on the first
/// line.
std::string strip_line(const std::string& text, std::size_t lead, std::size_t fit, bool right_to_left, bool persian);

}  // namespace brisolt
