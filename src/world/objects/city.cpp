#include <fmt/format.h>

#include "core/game.h"
#include "core/state/config.h"
#include "engine/base/log.h"
#include "ui/boxes/svc_salute.h"
#include "ui/kit/svc_animation.h"
#include "world/objects/drawers.h"
#include "world/objects/marks.h"
#include "world/rules/object_kinds.h"

namespace brisolt {
namespace {

constexpr int highest_castle_badge = 30;
/// Codes above this one are effects, codes below it end them, and it changes nothing itself.
constexpr int keep_effect = 100;
constexpr int last_named_effect = 105;
constexpr int other_effects = 200;
constexpr double above_the_roofs = -0.5 * cell_h;

/// The shown size, in cell widths, that a castle takes on when its skin changes to one of these. Skin 9 has no picture,
/// and lends its size to the castle of the city's level.
constexpr std::array skin_widths{0.75, 0.75, 0.66, 0.9, 0.8, 0.94, 0.8, 0.7, 0.8};
constexpr std::array skin_heights{0.8, 0.8, 0.43, 0.83, 0.8, 0.94, 0.8, 0.7, 0.8};

std::optional<Size> skin_size(int skin) {
  if (skin < 1 || skin > std::ssize(skin_widths)) return std::nullopt;
  return Size{skin_widths[skin - 1] * cell_w, skin_heights[skin - 1] * cell_w};
}

class City final : public ObjectDrawing {
 public:
  City(Field& shared, const MapObject& city);
  ~City() override { gr_effects->remove(); }

  void update(const MapObject& city) override;

 private:
  void show_castle(const MapObject& city);
  void resize_castle(const MapObject& city, int old_skin);
  void show_shield(bool is_shielded);
  void show_fire(bool is_burning);
  void show_salute(bool is_celebrating);
  void show_effect(int code);

  Handle<Group> gr_effects;
  Handle<Image> castle_;
  Handle<Group> shield_;
  Title title_;
  Handle<Image> badge_;
  Handle<Image> reinforce_;
  Handle<Sprite> fire_;
  Handle<Group> salute_;
  Handle<Image> effect_;
  AllianceFlag flag_;
  std::optional<int> level_;
  /// A city is first drawn in its skin at the picture's own size; only a change of skin resizes it.
  int skin_;
};

City::City(Field& shared, const MapObject& city)
    : ObjectDrawing(shared, city),
      gr_effects(field.layer(ObjectLayer::EFFECTS)->add_group({.x = city.position.x, .y = city.position.y})),
      castle_(add_building(gr, "", {.name = "castle"})),
      shield_(gr->add_group()),
      title_(gr, {0, 0.45 * cell_h}, city.name),
      badge_(gr->add_image("", {.y = 0.2 * cell_h, .width = 0.1 * cell_w, .height = 0.1 * cell_w})),
      reinforce_(
          gr->add_image("town/reinforce/shield2.png",
                        {.x = 0.3 * cell_w, .y = -0.15 * cell_h, .width = 0.12 * cell_w, .height = 0.14 * cell_w})),
      salute_(gr_effects->add_group()),
      flag_(game, gr, 0.22 * cell_w),
      skin_(city.skin) {
  set_hit_area({0.72 * cell_w, 0.53 * cell_w});
  fade_in();
}

void City::update(const MapObject& city) {
  if (city.position != gr->position()) {
    gr_effects->remove();
    return gr->remove();
  }
  const auto& home = game.CONFIG.world.my_castle;
  set_menu(MenuType::castle, city, home && home->owner == city.owner);

  show_castle(city);
  reinforce_->set_visible(city.reinforce > 0);
  title_.show(tagged_name(city));
  show_shield(city.shield > 0);
  show_fire(city.fire == 1);
  show_salute(city.salute > 0);
  show_effect(city.effect);
  flag_.show(city, {-0.3 * castle_->shown_width(), -0.25 * castle_->shown_height()});
}

void City::show_castle(const MapObject& city) {
  const int level = city.level.value_or(0);
  const int skin = city.skin;
  if (level == level_ && skin == skin_) return;
  level_ = level;
  const int old_skin = std::exchange(skin_, skin);
  // A size once given stays with the next picture.
  castle_->set_picture(castle_picture(level, skin));
  if (skin != old_skin) resize_castle(city, old_skin);
  badge_->set_picture(fmt::format("town/level/{}.png", std::clamp(level, 0, highest_castle_badge)));
  // A long name must not carry the badge away from the walls.
  badge_->set_x(std::min(title_.width() / 2 + (level < 7 ? 0.065 : 0.25) * cell_w, 0.45 * castle_->shown_width()));
  shield_->clear();
}

void City::resize_castle(const MapObject& city, int old_skin) {
  logging::info("The castle {} changes from skin {} to skin {}", city.id, old_skin, skin_);
  const Scale scale = castle_->scale();
  const auto show_at = [&](Size size) { castle_->set_size({size.width / scale.x, size.height / scale.y}); };
  if (const auto size = skin_size(skin_)) return show_at(*size);
  // Without a skin again, each side is a cell's width times the share of the old skin's size that it has now.
  const auto worn = skin_size(old_skin);
  if (skin_ == 0 && worn) {
    show_at({cell_w * castle_->shown_width() / worn->width, cell_w * castle_->shown_height() / worn->height});
  }
}

void City::show_shield(bool is_shielded) {
  if (!is_shielded) return shield_->clear();
  if (shield_->child_count() > 0) return;
  const double y = -0.1 * castle_->shown_height();
  const auto dome = add_building(shield_, "building/shield/shield.png",
                                 {.y = y, .scale = (level_ <= 8 ? 0.0016 : 0.002) * cell_w, .alpha = 0.85});
  game.libANIMATION.play(
      shield_, "light_shield",
      {.x = 0.1 * dome->shown_width(), .y = y - 0.2 * dome->shown_height(), .scale = 0.006 * cell_h});
}

void City::show_fire(bool is_burning) {
  if (is_burning && !fire_) fire_ = game.libANIMATION.play(gr, "town_fire", {.y = above_the_roofs});
  if (!is_burning && fire_) fire_->remove();
}

void City::show_salute(bool is_celebrating) {
  if (!is_celebrating) return salute_->clear();
  if (!field.is_in_sight()) return;
  gr_effects->to_front();
  game.SALUTE.new_({.gr = salute_, .y = above_the_roofs, .size = 0.005 * cell_h, .loop = 2});
}

void City::show_effect(int code) {
  if (code < keep_effect && effect_) effect_->remove();
  if (code <= keep_effect) return;
  if (!effect_) {
    constexpr double side = 0.48 * cell_h;
    const double y = -0.5 * castle_->shown_height() - 0.35 * side;
    effect_ = gr_effects->add_image("", {.y = y, .width = side, .height = side});
    effect_->tween({.time = 900, .y = y - 0.15 * side, .passes = endless, .reflect = true});
  }
  effect_->set_picture(fmt::format("building/effects/effect{}.png", code > last_named_effect ? other_effects : code));
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_city(Field& field, const MapObject& object, Entrance) {
  return std::make_unique<City>(field, object);
}

}  // namespace brisolt
