/*
 * Reads the totals of a gift and what they add, and gives reward cards their pictures, counts and
 * places.
 */
#include "economy/rewards/gift_cards.h"

#include "core/game.h"
#include "core/helpers/look_ups.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "panels/svc_res.h"

namespace brisolt {

std::string resource_picture(const std::string& key) { return "raw/" + key + ".png"; }

std::string card_resource_picture(const std::string& key) {
  return key == "ruby" ? "store/ruby_pack_40.png" : resource_picture(key);
}

std::string item_picture(const Game& game, ItemId id) {
  const auto look = search_item(game.TEXTS, id);
  return look ? look->image : "items/gift_1.png";  // A gift box for what the game does not know.
}

std::string count_text(Amount count) { return times(ci_norm(count)); }

Point place_in_row(int n, int total) {
  if (total == 1) return {0, 0};
  if (total == 2) return {n == 0 ? -0.75 : 0.75, 0};
  if (total == 3) return n == 2 ? Point{0, 1.3} : Point{n == 0 ? -0.75 : 0.75, 0};
  // More than a card's three places: one row about the middle, closing up to stay as wide as four.
  const double pitch = std::min(1.5, 4.5 / (total - 1));
  return {pitch * (n - (total - 1) / 2.0), 0};
}

GiftReply read_gift(const Config& config, const Reply& reply) {
  GiftReply gift{.resources = reply.get<Resources>("resources")};
  // The update runs on a copy, so the held items stay unchanged, and if it returns false
  // `gift.items` stays empty.
  if (Items items = config.items; items.update(reply.json["items"])) gift.items = std::move(items);
  // The holdings stand in for a total that the reply lacks, so that pair is compared with itself.
  gift.gains = gains_of(gift.resources.value_or(config.res), config.res,
                        gift.items ? gift.items->items : config.items.items, config.items.items);
  return gift;
}

void keep_gift(Game& game, GiftReply& gift) {
  if (gift.resources) game.SCENES.get<svcRes>().update(*gift.resources);
  // The items are moved out, so the gift's own must not be read after this.
  if (gift.items) game.CONFIG.items = std::move(*gift.items);
}

}  // namespace brisolt
