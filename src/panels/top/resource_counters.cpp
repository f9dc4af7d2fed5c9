/*
 * Lays out eight counters in two rows, each with a plate, an icon and an amount. Which resource a
 * counter shows depends on the castle's level, through keys_, whose order matches counters_.
 * show_tier() sets keys, icons and amounts together, and show() then changes only the texts. If
 * the level isn't known at construction, a timer waits for it and redraws once.
 */
#include "panels/top/resource_counters.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "economy/svc_store.h"
#include "engine/scene/group.h"
#include "panels/svc_res.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

constexpr std::size_t columns = 4;
/// As shares of the background's width, from its centre.
constexpr std::array<double, columns> phone_columns{-0.35, -0.14, 0.08, 0.30};
constexpr std::array<double, columns> tablet_columns{-0.43, -0.195, 0.05, 0.30};
// An index into the upper row, and also the column whose amounts are written larger in both rows.
constexpr std::size_t gold_counter = 3;
constexpr Millis level_poll_time = 50;

}  // namespace

ResourceCounters::ResourceCounters(Game& owner, const Handle<Group>& parent, const Bounds& background)
    : Component(owner) {
  // All pictures first and all texts after them, which lets each kind be drawn in one go.
  add_plates(parent, background);
  for (Counter& counter : counters_) {
    counter.icon = parent->add_image({}, {.x = counter.plate->x(), .y = counter.plate->y()});
  }
  add_amounts(parent);
  link_to_shop(parent, counters_[gold_counter]);
  show_tier();

  // Without a castle in CONFIG the keys are those for an unknown level. The poll cancels itself as
  // soon as the level is there; later changes of level are not followed here.
  if (castle_level()) return;
  res_update_ = scope.every(level_poll_time, [this] {
    if (!castle_level()) return;
    res_update_.cancel();
    show_tier();
  });
}

void ResourceCounters::show(const Resources& amounts) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    // Amounts missing from the argument leave their counter's text as it was.
    if (const Amount* amount = amounts.get(keys_[i])) counters_[i].amount->set_text(ci_norm(*amount));
  }
}

void ResourceCounters::add_plates(const Handle<Group>& parent, const Bounds& background) {
  for (std::size_t i = 0; i < counters_.size(); ++i) {
    const auto plate =
        parent->add_image("interface/upper_panel/under_rss.png", {.fit_width = FULL_W * (IS_IPAD ? 0.075 : 0.09)});
    // The index gives column and row: on a phone, counter 5 takes column 1, at -0.14 of the
    // background's width, and lies 0.62 of a plate's height below the centre.
    const double across = (IS_IPAD ? tablet_columns : phone_columns)[i % columns] * background.width();
    const double down = (i < columns ? -1 : 1) * (IS_IPAD ? 0.53 : 0.62) * plate->shown_height();
    plate->set_position(background.center() + Point{across, down});
    counters_[i].plate = plate;
  }
}

void ResourceCounters::add_amounts(const Handle<Group>& parent) {
  for (std::size_t i = 0; i < counters_.size(); ++i) {
    const bool is_money = i % columns == gold_counter;
    // With FULL_W at 1000 on a phone, an icon is 75 wide and an amount 112.5, so the text stands
    // 95.625 to the right of the plate's position.
    const Point at = counters_[i].plate->position() + Point{amount_width() * (IS_IPAD ? 0.9 : 0.85), 0};
    counters_[i].amount =
        parent->add_text({}, {.size = icon_width() * (is_money ? 0.47 : 0.43)}, {.x = at.x, .y = at.y});
    counters_[i].amount->shrink_to_fit({.width = amount_width()});
  }
}

void ResourceCounters::link_to_shop(const Handle<Group>& parent, const Counter& gold) {
  // One invisible area takes presses for icon and amount together. With the same numbers it is 165
  // wide and centred 48.375 to the right of the plate.
  const auto area =
      parent->add_rect({icon_width() + amount_width() * 0.8, gold.plate->shown_height()}, {.fill = transparent},
                       {.x = gold.amount->x() - amount_width() * 0.42, .y = gold.amount->y(), .name = "gold counter"});
  const auto open_shop = [this] { show_store(game, svcStore::Tab::gold); };
  // The counter is captured by value: the callback outlives this call, and so must not hold the
  // reference.
  const auto dim = [gold](bool pressed) {
    gold.icon->set_alpha(pressed ? 0.5 : 1);
    gold.amount->set_alpha(gold.icon->alpha());
  };
  // Like the portrait, it waits while the lessons hold the panel.
  on_press(game, area,
           {.action = open_shop,
            .enabled = [this] { return game.SCENES.get<svcRes>().order_click.free(); },
            .on_look = dim});
}

void ResourceCounters::show_tier() {
  keys_ = shown_resources(castle_level());
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    counters_[i].icon->set_picture("raw/" + keys_[i] + ".png");
    // Scaled after each change of picture, so that icons of different sizes end up equally wide.
    counters_[i].icon->scale_to_width(icon_width());
    counters_[i].amount->set_text(ci_norm(game.CONFIG.res.of(keys_[i])));
  }
}

std::optional<int> ResourceCounters::castle_level() const {
  const auto& castle = game.CONFIG.world.my_castle;
  return castle ? std::optional(castle->level) : std::nullopt;
}

}  // namespace brisolt
