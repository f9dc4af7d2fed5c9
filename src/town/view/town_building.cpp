/*
 * Draws one building into two groups at its slot's place: the picture and what belongs to it in
 * gr, the name, buttons and timer in gr_btn, so that the town can layer signs apart from
 * buildings. The constructor draws everything from the record and the view. Later calls mostly
 * hide, shift, scale or tint what is there, while show_cycle changes the crop's picture and brings
 * the collect button as time passes. Of the record only the slot and whether work was running are
 * kept, so a change of state needs a new object.
 */
#include "town/view/town_building.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "engine/widgets/button.h"
#include "panels/svc_down_panel.h"
#include "town/rules/building_kinds.h"
#include "town/rules/production.h"
#include "town/rules/town_regulation.h"
#include "town/view/button_fan.h"
#include "town/view/svc_town.h"
#include "ui/kit/look.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/task_ring.h"

namespace brisolt {

// The order counts. The picture comes first, because the tap zone, level, buttons and hints are
// measured by it. The fan must exist before draw_order_hints and show_cycle add to it, and the
// name and timer before clear_gear compares them.
TownBuilding::TownBuilding(Game& owner, const Building& record, const StateView& view, const Site& site)
    : Component(owner), slot_(record.slot), is_running_(record.is_running()), scale_main_(site.scale_main) {
  const Placement at_slot{.x = site.slot->x(), .y = site.slot->y()};
  const Size slot_size{site.slot->shown_width(), site.slot->shown_height()};
  gr = site.buildings->add_group(at_slot);
  gr_btn = site.signs->add_group(at_slot);

  // The view's scale is a share of the slot's width: a slot 200 wide and a scale of 1.2 fit the
  // picture to 240.
  img =
      gr->add_image(view.file, {.fit_width = slot_size.width * view.scale, .name = fmt::format("build_{}_img", slot_)});
  if (view.on_click) draw_tap_zone(view);
  draw_animations(view);
  if (view.show_level) draw_level(view, record.level, slot_size.width);
  if (view.show_name) draw_name(view, record.name, slot_size.width);

  buttons_ = std::make_unique<ButtonFan>(game, view.base_coef,
                                         ButtonFan::Site{gr_btn, slot_, img->shown_height(), scale_main_});
  for (const auto& [place, button] : view.buttons) {
    // A view lists the buttons a state can have; the record decides which of them this building
    // gets.
    if (offers(record, button.event)) buttons_->create_button(place, button);
  }
  draw_order_hints(view);
  show_cycle(record);
  timer = game.timerTOWN.create_timer(record, gr_btn, slot_size, view.p_timer);
  clear_gear();
}

// A longer name reaches out under the timer's gear: it moves down below it.
void TownBuilding::clear_gear() {
  // A timer may come without a gear, as for a workshop's production, and then nothing is in the
  // name's way.
  if (!timer || !timer->gear || !name_plate_) return;
  // The gear turns, so its box is taken as it stands upright.
  const Handle<Image>& gear = timer->gear;
  // The gear and the plate sit in different groups, so both are measured on the screen, and only
  // the final shift is turned back into gr_btn's coordinates.
  const auto holder = gear->parent();
  const Point centre = holder->to_screen(gear->position());
  const double bottom = holder->to_screen(gear->position() + Point{0, gear->shown_height() / 2}).y;
  // Left and top are the right and bottom edges mirrored about the centre: a centre at 100 and a
  // right edge at 130 give a left edge at 70.
  const Bounds upright{2 * centre.x - holder->to_screen(gear->position() + Point{gear->shown_width() / 2, 0}).x,
                       2 * centre.y - bottom, holder->to_screen(gear->position() + Point{gear->shown_width() / 2, 0}).x,
                       bottom};
  const Bounds plate = name_plate_->screen_bounds();
  // A plate that starts at or below the gear's bottom stays put, since the shift would otherwise
  // be nothing or upwards.
  if (!upright.overlaps(plate) || plate.top >= bottom) return;
  // The difference of two converted points leaves out the group's own position and keeps just its
  // scale.
  const Point from = gr_btn->to_local({plate.left, plate.top}), to = gr_btn->to_local({plate.left, bottom});
  name_plate_->move_by(0, to.y - from.y);
  name_->move_by(0, to.y - from.y);
}

// Both groups hang in the town's layers, so they are taken off here, along with all that was drawn
// into them.
TownBuilding::~TownBuilding() {
  gr->remove();
  gr_btn->remove();
}

Handle<Button> TownBuilding::button(ButtonPlace place) const { return buttons_->button(place); }

void TownBuilding::show_buttons(bool shown) { buttons_->set_shown(shown); }

std::optional<Bounds> TownBuilding::buttons_bounds() const { return buttons_->shown_bounds(); }

void TownBuilding::step_buttons_aside(Point by) { buttons_->step_aside(by); }

// A building drawn without a name has nothing to hide. Empty bounds count as not covering, so the
// same call shows the name again.
void TownBuilding::make_way(const std::optional<Bounds>& buttons) {
  if (!name_plate_) return;
  const bool covered = buttons && buttons->overlaps(name_plate_->screen_bounds());
  name_plate_->set_visible(!covered);
  name_->set_visible(!covered);
}

// Only gr grows; the name, buttons and timer in gr_btn keep their size.
void TownBuilding::set_enlarged(bool enlarged) { gr->set_scale(enlarged ? 1.05 : 1); }

// is_running_ dates from the drawing, so the tint follows the state that the building was drawn
// in.
void TownBuilding::set_sepia(double intensity) {
  if (is_running_) img->set_filter(filter::Sepia{intensity});
}

// Runs once on drawing and again from automation_upgrade, so the crop advances without a redraw of
// the building. Drawings without automation leave at once.
void TownBuilding::show_cycle(const Building& record) {
  const BuildingDrawing* table = find_building_drawing(record.name);
  if (!table || !table->automation) return;

  if (is_cycle_complete(record, game.now())) {
    for (const auto& [place, button] : table->automation->buttons) buttons_->create_button(place, button);
  }

  // Nothing grows on a building site.
  const auto elapsed = static_cast<double>(game.now() - record.timeActive);
  const GrowthPicture* stage = is_running_ ? nullptr : table->automation->growth_picture(elapsed);
  // An unchanged stage keeps its node. Otherwise the old picture goes, also when no stage applies
  // any more.
  if (stage && growth_->picture() == stage->file) return;
  growth_->remove();
  if (!stage) return;
  growth_ = gr->add_image(stage->file, {.x = stage->pos.x * img->shown_width(),
                                        .y = stage->pos.y * img->shown_height(),
                                        .scale = stage->scale * scale_main_});
  // Index 1 puts the crop right above the building's picture, which was added first, and below the
  // tap zone, animations and level.
  gr->insert(growth_, 1);
}

// The area is given in shares of the shown picture, and without one the zone covers all of it. For
// a picture 200 wide, a width of 0.5 and an x of 0.25 give a zone 100 wide at x 50.
void TownBuilding::draw_tap_zone(const StateView& view) {
  const ClickArea area = view.p_click_area.value_or(ClickArea{.width = 1, .height = 1});
  const Size picture{img->shown_width(), img->shown_height()};
  const auto zone =
      gr->add_rect({area.width * picture.width, area.height * picture.height},
                   {.fill = game.settings.show_click_area ? rgb(0xFF0000, 0.2) : transparent},
                   {.x = area.x * picture.width, .y = area.y * picture.height, .name = fmt::format("build_{}", slot_)});
  auto& town = game.SCENES.get<svcTown>();
  // The handler holds the town and the slot's number but not this object, which draw_build may
  // replace.
  town.on_map_tap(zone, [&town, slot = slot_] { town.select_slot(slot); });
}

// Positions here are lengths multiplied by the town's scale, not shares of the picture as for the
// level. A loop of 0 plays without end.
void TownBuilding::draw_animations(const StateView& view) {
  for (const BuildingAnimation& animation : view.animations) {
    game.libANIMATION.play(gr, "town." + animation.sprite,
                           {.x = animation.pos.x * scale_main_,
                            .y = animation.pos.y * scale_main_,
                            .scale = animation.scale * scale_main_},
                           animation.loop == 0 ? endless : animation.loop);
  }
}

// The place is in shares of the picture but the size in shares of the slot: a slot 200 wide and a
// scale of 0.25 give a side of 45.
void TownBuilding::draw_level(const StateView& view, int level, double slot_width) {
  const double side = slot_width * view.p_level.scale * 0.9;
  gr->add_image(fmt::format("town/level/{}.png", level), {.x = view.p_level.x * img->shown_width(),
                                                          .y = view.p_level.y * img->shown_height(),
                                                          .width = side,
                                                          .height = side});
}

// Both coordinates of p_title are shares of the slot's width, and its y marks the plate's top
// edge, hence the added half height.
void TownBuilding::draw_name(const StateView& view, const std::string& kind, double slot_width) {
  const double height = 30 * scale_main_;
  const Placement center{.x = view.p_title.x * slot_width, .y = view.p_title.y * slot_width + height / 2};
  const auto plate = name_plate_ = gr_btn->add_image("town/interface/name_plate.png", center);
  const auto name = name_ =
      gr_btn->add<ShadowedText>({.text = game.TEXTS("town_obj.capt", kind),
                                 .style = {.font = font_title, .size = height * 0.64, .color = rgb(0xfff3d0)}},
                                center);
  // The text is fitted before the plate is sized by it. At a scale of 1 a name takes at most 200,
  // and its plate at most 248.
  name->shrink_to_fit({.width = 200 * scale_main_});
  plate->set_size({name->width() + height * 1.6, height});
}

// The view's file is compared, not the building's kind, so the hint shows only in a state drawn
// with that very picture. The ring needs a titled task; the hint on the buttons does not.
void TownBuilding::draw_order_hints(const StateView& view) {
  const auto& task = game.SCENES.get<svcDownPanel>().active_task;
  const bool is_wanted = (task.id == "order_rough_metal" && view.file == building_picture(kinds::foundry)) ||
                         (task.id == "order_rough_fabric" && view.file == building_picture(kinds::weaving_workshop));
  if (!is_wanted) return;
  if (task.titled) add_task_ring(game, gr, {.y = img->shown_height() * -0.1, .scale = img->shown_width() * 0.003});
  buttons_->add_hint(img->shown_width() * 0.002);
}

}  // namespace brisolt
