/*
 * Draws a small mine and, while someone holds it, a bobbing pin above it. `new_mine` looks up the
 * kind and makes no drawing for an unknown one. The constructor sets what stays the same, the
 * building, title and menu; `update` refreshes the amount and the holder in the tap data and has
 * `show_holder` add, recolour or remove the pin.
 */
#include "core/game.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "world/objects/drawers.h"
#include "world/objects/marks.h"
#include "world/rules/object_kinds.h"

namespace brisolt {
namespace {

/// Where the face of a holder's pin lies above the middle of its picture, in the picture's pixels.
constexpr double pin_face_y = -17;

const char* marker_picture(const MapObject& mine, const Profile& player) {
  // The owner is tested first because the player's own mine also matches the player's alliance,
  // and would come out yellow.
  if (mine.owner == player.userId) return "markers/marker_blue.png";
  // An alliance of 0 means none here; without the first test, two players without an alliance
  // would count as allies.
  return mine.alliance > 0 && mine.alliance == player.alliance ? "markers/marker_yellow.png" : "markers/marker_red.png";
}

class MiniMine final : public ObjectDrawing {
 public:
  MiniMine(Field& shared, const MapObject& mine, const MineKind& kind);

  void update(const MapObject& mine) override;

 private:
  void show_holder(const MapObject& mine);

  // Kept because the pin is built in a later `update`, when the `MineKind` is no longer at hand.
  const std::string emblem_;
  Title title_;
  Handle<Group> occupation_;
  Handle<Image> holder_;
};

MiniMine::MiniMine(Field& shared, const MapObject& mine, const MineKind& kind)
    : ObjectDrawing(shared, mine),
      emblem_(fmt::format("markers/mine_{}.png", kind.image)),
      title_(gr, {0, 0.25 * cell_h}, game.TEXTS("mimi_mine", mine.kind)) {
  add_building(gr, fmt::format("building/mini_mine/{}{}.png", kind.image, game.settings.winter ? "ny" : ""))->to_back();
  title_.add_badge("markers", mine.level.value_or(1), 0.088 * cell_w);
  set_hit_area({0.35 * cell_w, 0.35 * cell_w});
  set_menu(MenuType::mini_mine, mine);
  // Has to follow `set_menu`, which assigns the whole menu record anew and would drop a resource
  // set earlier.
  tap_data().resources = kind.resource;
  fade_in();
}

void MiniMine::update(const MapObject& mine) {
  tap_data().res_count = std::max<Amount>(mine.cur_count, 0);
  tap_data().owner = mine.owner;
  tap_data().alliance = mine.alliance;
  show_holder(mine);
}

void MiniMine::show_holder(const MapObject& mine) {
  if (mine.owner <= 0) {
    // A later holder gets a new pin, since the test below counts on the handle being empty once
    // its group is removed.
    if (occupation_) occupation_->remove();
    return;
  }
  if (!occupation_) {
    constexpr double y = -0.3 * cell_h;
    constexpr double scale = 0.0015 * cell_w;
    occupation_ = gr->add_group({.y = y});
    holder_ = occupation_->add_image("", {.scale = scale});
    // The kind's emblem on the pin's face, so that the kinds differ by more than the holder's colour.
    occupation_->add_image(emblem_, {.y = pin_face_y * scale, .scale = scale});
    occupation_->tween({.time = 1000, .y = y - 0.05 * cell_h, .alpha = 0.5, .passes = endless, .reflect = true});
  }
  // Done on each call with a holder, because a mine can pass from one holder to another while the
  // pin stays up.
  holder_->set_picture(marker_picture(mine, game.CONFIG.user_info.profile));
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_mine(Field& field, const MapObject& object, Entrance) {
  const MineKind* kind = find_mine_kind(object.kind);
  return kind ? std::make_unique<MiniMine>(field, object, *kind) : nullptr;
}

}  // namespace brisolt
