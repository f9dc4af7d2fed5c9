#include "data/db_tasks.h"
#include "server/tables/item_ids.h"
#include "server/tables/reference_tables.h"

namespace brisolt::server {
namespace {

constexpr int top_level = 60;
constexpr Amount unreachable_exp = Amount{1} << 60;

// The ids of the gifts.
constexpr int first_castle_upgrade = 2;
constexpr int before_level_gifts = 100;
constexpr int before_drop_gifts = 410;
constexpr int drop_gift_count = 9;
constexpr int before_spring_gifts = 500;

GiftRow gift_of_size(Amount size, ItemId extra) {
  return {.resources = {{"wood", 400 * size}, {"food", 300 * size}, {"gold", 150 * size}}, .items = {{extra, 1}}};
}

}  // namespace

void add_reward_tables(Reference& reference) {
  reference.gifts[first_castle_upgrade] = gift_of_size(3, item::boost_b5);
  for (int level = 1; level <= top_level; ++level) {
    // The experience at which a level is left; nobody leaves the last one.
    reference.levels[level].exp = level == top_level ? unreachable_exp : 50 * level * (level + 1) * (1 + level / 10);
    GiftRow& gift = reference.gifts[before_level_gifts + level] = gift_of_size(level, item::potion_heal_s);
    gift.resources["ruby"] = 10;
  }
  for (const auto& [id, task] : TASKS().special) {
    reference.gifts[task.gift_id] =
        gift_of_size(1 + task.priory / 8, task.priory % 2 == 0 ? item::boost_r5 : item::boost_b5);
  }
  for (int cell = 1; cell <= drop_gift_count; ++cell) {
    reference.gifts[before_drop_gifts + cell] = gift_of_size(2 * cell, item::chest_1);
  }
  // The spring event's three: gems and rubies, then grain and potions, then a piece of equipment (given by the
  // handler).
  reference.gifts[before_spring_gifts + 1] = {.resources = {{"stone_green", 2}, {"stone_red", 1}, {"ruby", 20}}};
  reference.gifts[before_spring_gifts + 2] = {.resources = {{"food", 8000}, {"gold", 3000}},
                                              .items = {{item::potion_heal_s, 3}}};
  reference.gifts[before_spring_gifts + 3] = {.resources = {{"wood", 5000}}};
}

}  // namespace brisolt::server
