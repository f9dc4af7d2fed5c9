/*
 * Damages what a server sends, by random draws: whole HTTP replies, and a stream of framed
 * messages. Both paths rebuild JSON through the same recursive step. The stream keeps undecoded
 * input and unreleased output between calls, so its bytes must come in order.
 */
#include "drive/saboteur.h"

#include <fmt/format.h>

#include <array>
#include <vector>

namespace brisolt::drive {

Millis Saboteur::delay() {
  if (one_in(200)) return 60'000;
  return one_in(8) ? random_.between(1, 3000) : 0;
}

HttpResponse Saboteur::spoil_response(HttpResponse response) {
  // One draw decides: 1 to 6 replace the reply outright, and the other 194 in 200 go on to the
  // finer damage below.
  switch (random_.between(1, 200)) {
    case 1: return {};
    case 2: return {500, "<html>"};
    case 3: return {200, response.body.substr(0, response.body.size() / 2)};
    case 4: return {200, R"({"success":1})"};
    case 5:
    case 6: return {200, fmt::format(R"({{"success":0,"error":{}}})", random_.between(-1, 9))};
    default: break;
  }
  if (const Json body = Json::parse(response.body); body && one_in(4)) response.body = spoil_message(body);
  return response;
}

std::string Saboteur::spoil_stream(std::string_view bytes) {
  for (const Json& message : decoder_.feed(bytes)) {
    std::string frame = framed(one_in(4) ? spoil_message(message) : message.dump());
    if (one_in(100)) frame.resize(random_.between(0, static_cast<int>(frame.size())));
    if (one_in(100)) frame += frame;
    // Position 0 puts the frame ahead of bytes still waiting, which may themselves start inside a
    // frame that the last release cut.
    held_back_.insert(one_in(100) ? 0 : held_back_.size(), frame);
  }
  // A partial release can end anywhere in a frame; the rest waits for a later call, even one that
  // completes no message.
  const std::size_t count = one_in(3) ? random_.between(0, static_cast<int>(held_back_.size())) : held_back_.size();
  const std::string released = held_back_.substr(0, count);
  held_back_.erase(0, count);
  return released;
}

void Saboteur::forget_stream() {
  decoder_ = {};
  held_back_.clear();
}

std::string Saboteur::spoil_message(const Json& message) {
  static constexpr std::array rarities{6, 25, 120};
  return spoil_value(message, random_.pick(rarities));
}

/// One part in `rarity` is left out, and as many are replaced.
std::string Saboteur::spoil_value(const Json& value, int rarity) {
  // At rarity 6 a part is dropped 1 time in 6, replaced 5 times in 36, and otherwise spoiled
  // deeper down.
  const auto part = [&](const Json& each) { return one_in(rarity) ? strange_value() : spoil_value(each, rarity); };
  std::vector<std::string> parts;
  for (const auto& [key, member] : value.members()) {
    if (!one_in(rarity)) parts.push_back(json_string(key) + ":" + part(member));
  }
  for (const Json& element : value.elements()) {
    if (!one_in(rarity)) parts.push_back(part(element));
  }

  if (value.is_object()) return fmt::format("{{{}}}", fmt::join(parts, ","));
  if (value.is_list()) return fmt::format("[{}]", fmt::join(parts, ","));
  // An object written as text inside a string is spoiled too, then quoted again so that the outer
  // JSON still parses.
  if (const Json inner = value.unwrapped(); inner.is_object()) return json_string(spoil_value(inner, rarity));
  return value.dump();
}

// Returns finished JSON text that the caller pastes in as it is, so strings here carry their own
// quotes.
std::string Saboteur::strange_value() {
  // clang-format off
  static constexpr std::array values{
      "null", "true", "false", "[]", "{}", "[[1],null]", R"({"x":{}})",
      "0", "1", "2", "-1", "99", "0.5", "1e-300", "-1000000", "2147483647", "-2147483648", "4294967296",
      "9000000000000000", "-9000000000000000", "1e308",
      R"("")", R"("0")", R"("-5")", R"("text")", R"("../../etc/passwd")", R"("{}%s\u0000\n")", R"("Ёж سلام \u202e")"};
  // clang-format on
  if (one_in(300)) return "\"\xff\xfe\xc3\"";
  if (one_in(100)) return json_string(std::string(5000, 'W'));
  return random_.pick(values);
}

}  // namespace brisolt::drive
