#include "economy/rewards/gift_cards.h"

#include "core/game.h"
#include "core/helpers/look_ups.h"
#include "core/helpers/number_texts.h"

namespace brisolt {

std::string resource_picture(const std::string& key) { return "raw/" + key + ".png"; }

std::string card_resource_picture(const std::string& key) {
  return key == "ruby" ? "store/ruby_pack_40.png" : resource_picture(key);
}

std::string item_picture(const Game& game, ItemId id) {
  const auto look = search_item(game.TEXTS, id);
  return look ? look->image : "items/gift_1.png";  // A gift box for what the game does not know.
}

std::string count_text(const Game& game, Amount count) {
  return game.right_to_left() ? ci_norm(count) + "x" : "x" + ci_norm(count);
}

Point place_in_row(int n, int total) {
  if (total == 1) return {0, 0};
  if (n < 2) return {n == 0 ? -0.75 : 0.75, 0};
  if (n == 2 && total == 3) return {0, 1.3};
  return {0.75 + 1.5 * (n - 1), 0};
}

}  // namespace brisolt
