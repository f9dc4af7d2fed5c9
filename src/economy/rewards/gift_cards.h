#pragma once

// What the gift card and the level-up card have in common.

#include <optional>
#include <string>

#include "core/state/items.h"
#include "core/state/table.h"
#include "economy/rewards/rules/gift_gains.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

struct Config;
class Game;
struct Reply;

/// The picture of a gained resource.
std::string resource_picture(const std::string& key);
/// The same on a reward card, where rubies show as a heap of them.
std::string card_resource_picture(const std::string& key);
/// The picture of a gained item, after `search_item`; the placeholder's name for one the game does not know.
std::string item_picture(const Game& game, ItemId id);
/// The "x" and the count: "x5".
std::string count_text(Amount count);

/// Where the n-th of `total` entries of a row stands, as offsets from the row's middle in widths of an entry: one in
/// the middle, two side by side, a third under the first two; four and more side by side about the middle.
Point place_in_row(int n, int total);

/// The totals that a granted gift's reply holds, and what they bring against the player's holdings. The holdings stay
/// as they are until `keep_gift`, so that the card can count from them.
struct GiftReply {
  std::optional<Resources> resources;  ///< Without a table, the one held stays.
  std::optional<Items> items;
  Gains gains;
};
GiftReply read_gift(const Config& config, const Reply& reply);
/// Takes the reply's totals for the player's, and shows the resources on the top panel.
void keep_gift(Game& game, GiftReply& gift);

}  // namespace brisolt
