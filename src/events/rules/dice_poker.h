#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/state/json.h"

namespace brisolt {

/// Dice poker against the tavern's keeper: five dice a side, one throw more for the chosen dice, and the higher
/// points win the bet. The server throws and scores; the client shows and compares.
namespace poker {

inline constexpr int dice = 5;
inline constexpr std::int64_t least_bet = 1000;
inline constexpr std::int64_t greatest_bet = 20000;
inline constexpr std::int64_t attempts_price = 10;  ///< Rubies.
inline constexpr int attempts_bought = 5;
inline constexpr int combinations = 8;

using Hand = std::array<int, dice>;  ///< Faces from 1 to 6, by position.

/// The game as the server keeps it, and sends it in `session`.
struct Session {
  std::int64_t bet = 0;
  int turns = 0;  ///< Games that may still be started.
  Hand user{};
  std::int64_t pts_user = 0;
  Hand npc{};
  Hand npc_change{};  ///< Not 0 where the keeper throws that die again.
  std::int64_t pts_npc = 0;
  int stage = 0;  ///< 1 while a game waits for the second throw.
  bool doubled = false;

  bool waiting() const { return stage == 1; }
};
Session read_session(const Json& session);
/// Takes a throw's reply into the game: the keeper's dice, those it throws again and its points, and the player's dice
/// and points when the player threw too. A skip's reply speaks for the keeper alone, so the player's hand and points
/// stay those already shown; the bet and the attempts stay those of the opening.
void take_throw(Session& game, const Json& session, bool players_dice);

/// The chosen positions, counted from 1, as the server takes them: "0,2,4".
std::string transfer_list(const std::set<int>& positions);
/// Its inverse, for the server: nothing for a list that names a position twice or outside the hand.
std::optional<std::set<int>> read_transfer_list(const std::string& list);

enum class Result { win, loss, draw };
Result result_of(std::int64_t pts_user, std::int64_t pts_npc);

enum class BetCheck { send, unset, too_much };
/// A bet as large as the gold held may be sent.
BetCheck check_bet(std::int64_t reading, std::int64_t gold);

/// The next figure of the doubling count-up, shown every 10 ms.
std::int64_t count_up(std::int64_t counter);

/// From nothing (0) through a pair, two pairs, three of a kind, the two straights, a full house and four of a kind
/// to five of a kind (8): the combinations on the rules page.
int combination_of(const Hand& hand);
/// A hundred for each step of the combination, and then the faces, those of the combination counting three times.
std::int64_t score(const Hand& hand);
/// Which dice the keeper throws again: those outside its combination, unless it holds a straight or better.
Hand keeper_choice(const Hand& hand);

}  // namespace poker
}  // namespace brisolt
