/*
 * Reads a dice poker session from JSON, turns the player's chosen positions into the sent text and
 * back, and scores hands. Scoring rests on counts_of: combination_of ranks a hand from 0 to 8 by
 * it, score adds the faces to that rank, and keeper_choice uses rank and counts to mark the dice
 * to throw again. Nothing is kept between calls. A face of 0 stands for a die that is missing or
 * could not be read, and the counting passes over it.
 */
#include "events/rules/dice_poker.h"

#include <algorithm>

#include "core/state/record.h"

namespace brisolt::poker {
namespace {

// Takes at most five entries; a position that the list does not reach stays 0.
Hand read_hand(const Json& list) {
  Hand hand{};
  const auto entries = list.elements();
  for (std::size_t i = 0; i < hand.size() && i < entries.size(); ++i) {
    hand[i] = read_as<int>(entries[i]).value_or(0);
  }
  return hand;
}

std::array<int, 7> counts_of(const Hand& hand) {
  std::array<int, 7> counts{};
  for (const int face : hand) {
    if (face >= 1 && face <= 6) ++counts[face];
  }
  return counts;
}

/// How many dice of a face belong to the combination.
int in_combination(const std::array<int, 7>& counts, int face, int combination) {
  // In a straight or a full house the five dice all belong, and a straight's faces, which occur
  // once each, would fail the test for two below.
  if (combination == 4 || combination == 5 || combination == 6) return counts[face];
  return counts[face] >= 2 ? counts[face] : 0;
}

}  // namespace

Session read_session(const Json& session) {
  const auto whole = [&](std::string_view key) { return static_cast<std::int64_t>(session[key].number().value_or(0)); };
  return {.bet = whole("bet"),
          .turns = static_cast<int>(whole("turns")),
          .user = read_hand(session["user"]),
          .pts_user = whole("pts_user"),
          .npc = read_hand(session["npc"]),
          .npc_change = read_hand(session["npc_change"]),
          .pts_npc = whole("pts_npc"),
          .stage = static_cast<int>(whole("stage")),
          .doubled = whole("double") == 1};
}

void take_throw(Session& game, const Json& session, bool players_dice) {
  const Session thrown = read_session(session);
  if (players_dice) {
    game.user = thrown.user;
    game.pts_user = thrown.pts_user;
  }
  game.npc = thrown.npc;
  game.npc_change = thrown.npc_change;
  game.pts_npc = thrown.pts_npc;
}

std::string transfer_list(const std::set<int>& positions) {
  std::string list;
  for (const int position : positions) {
    if (!list.empty()) list += ',';
    // Positions count from 1 and the list from 0, so {2, 5} becomes "1,4"; the set gives ascending
    // order.
    list += std::to_string(position - 1);
  }
  return list;
}

std::optional<std::set<int>> read_transfer_list(const std::string& list) {
  std::set<int> positions;
  if (list.empty()) return positions;
  std::size_t from = 0;
  // The loop still runs with from at the list's size, so a trailing comma yields an empty last
  // item and "0," is refused.
  while (from <= list.size()) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string item = list.substr(from, comma - from);
    if (item.size() != 1 || item[0] < '0' || item[0] >= '0' + dice) return {};
    if (!positions.insert(item[0] - '0' + 1).second) return {};
    from = comma + 1;
  }
  return positions;
}

Result result_of(std::int64_t pts_user, std::int64_t pts_npc) {
  if (pts_user > pts_npc) return Result::win;
  if (pts_user < pts_npc) return Result::loss;
  return Result::draw;
}

BetCheck check_bet(std::int64_t reading, std::int64_t gold) {
  if (reading == 0) return BetCheck::unset;
  if (reading > gold) return BetCheck::too_much;
  return BetCheck::send;
}

std::int64_t count_up(std::int64_t counter) {
  if (counter <= 5000) return counter + 50;
  if (counter < 15000) return counter + 100;
  return counter + 180;
}

int combination_of(const Hand& hand) {
  const auto counts = counts_of(hand);
  std::array<int, 6> sizes{};  // How many faces occur that many times.
  for (int face = 1; face <= 6; ++face) ++sizes[static_cast<std::size_t>(counts[face])];
  if (sizes[5] == 1) return 8;
  if (sizes[4] == 1) return 7;
  if (sizes[3] == 1 && sizes[2] == 1) return 6;
  // Five different faces leave one out: without the 1 it is the high straight, without the 6 the
  // low one, and 1, 2, 3, 4, 6 falls through to 0.
  if (sizes[1] == 5) {
    if (counts[1] == 0) return 5;  // 2 to 6.
    if (counts[6] == 0) return 4;  // 1 to 5.
  }
  if (sizes[3] == 1) return 3;
  if (sizes[2] == 2) return 2;
  if (sizes[2] == 1) return 1;
  return 0;
}

std::int64_t score(const Hand& hand) {
  const int combination = combination_of(hand);
  const auto counts = counts_of(hand);
  // Below 100 whatever the dice: three times the faces of the combination, and the others once.
  std::int64_t faces = 0;
  for (int face = 1; face <= 6; ++face) {
    const int within = in_combination(counts, face, combination);
    // For 5, 5, 3, 2, 1 the pair gives 3 * 2 * 5 = 30 and the others 6, so the score is 136.
    faces += 3 * within * face + (counts[face] - within) * face;
  }
  return combination * 100 + faces;
}

Hand keeper_choice(const Hand& hand) {
  const int combination = combination_of(hand);
  Hand change{};
  if (combination >= 4) return change;
  const auto counts = counts_of(hand);
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const int face = hand[i];
    // Without a combination a 5 or 6 is kept: 1, 2, 3, 4, 6 gives 1, 1, 1, 1, 0.
    const bool kept = face >= 1 && face <= 6 && (counts[face] >= 2 || (combination == 0 && face >= 5));
    change[i] = kept ? 0 : 1;
  }
  return change;
}

}  // namespace brisolt::poker
