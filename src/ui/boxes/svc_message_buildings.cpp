// The message box's layouts for buildings: what one costs, and why an upgrade cannot start.

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"

namespace brisolt {
namespace {

/// How a building's picture sits in the window.
struct BuildCoef {
  std::string_view name;
  // At a window 1000 wide, the castle's 0.00036 draws its picture at 0.36 of the file's own size.
  double scale;  ///< Times the window's width.
  double y;      ///< A share of the window's height.
};

// Searched by name in `coef_of`, so the order of the rows does not matter.
constexpr BuildCoef build_coef[] = {
    {"castle", 0.00036, 0.11},
    {"academy", 0.00041, 0.162},
    {"mysticalgarden", 0.00065, 0.12},
    {"tavern", 0.00054, 0.145},
    {"cotton_farm", 0.00055, 0.1},
    {"food_farm", 0.00053, 0.11},
    {"weaving_workshop", 0.00055, 0.13},
    {"secretchancery", 0.00051, 0.14},
    {"militarycenter", 0.00052, 0.17},
    {"market", 0.00042, 0.1},
    {"hospital", 0.00052, 0.125},
    {"guild_of_miners", 0.00049, 0.14},
    {"foundry", 0.00057, 0.12},
    {"barracks", 0.00044, 0.18},
    {"butts", 0.00044, 0.18},
    {"machinefactory", 0.0005, 0.13},
    {"stables", 0.00051, 0.13},
    {"forge", 0.00053, 0.15},
};

// A building without a row gets 0.0005 and 0.13, so it is still drawn at a middling size and
// height. That fallback holds a view of the caller's string, so the result must not outlive it.
BuildCoef coef_of(std::string_view name) {
  const auto found = std::ranges::find(build_coef, name, &BuildCoef::name);
  return found != std::end(build_coef) ? *found : BuildCoef{name, 0.0005, 0.13};
}

std::string picture_of(const std::string& building) { return "town/builds/" + building + "_1.png"; }

// The zero id is tested before the event, just as `draw_proposal` does for the label, so a plate
// that reads "busy" has the same colour whatever its event is.
Color color_of(const Proposal& proposal) {
  if (proposal.id == 0) return rgb(0x805c01);
  switch (proposal.event) {
    case Proposal::Event::boost: return rgb(0x6b4a6a);
    case Proposal::Event::upgrade: return rgb(0x633434);
    case Proposal::Event::create: return rgb(0x737373);
    default: return rgb(0x2f5735);
  }
}

constexpr double panel_share = 0.6;    ///< The full panel's width, of the window's width.
constexpr double body_floor = -0.075;  ///< Where the panel begins, of the window's height.

}  // namespace

void svcMessage::info_build(const BuildCost& params) {
  draw_frame(params.title);
  const auto title = message.text["title"];
  const auto time = message.text["time"] = box_->add_text(
      params.time, {.size = w_ * 0.04, .color = black, .width = w_ * 0.85, .align = Mirror(game).align(Align::right)},
      {.y = title->y(), .name = "time"});
  // The time is measured first and the title gets what is left of the line: in a window 1000 wide
  // with a time 150 wide, the title may take 820 - 150 = 670.
  title->shrink_to_fit({w_ * 0.82 - time->text_size().width, w_ * 0.075});
  draw_body(params.text, params.align, params.color, body_floor);

  const bool single = params.res.size() == 1;
  const auto building = draw_building(params.build);
  const auto panel = message.img["bg_res"] = draw_panel(single);
  panel->set_name("bg_res");
  // A single resource makes the panel narrow, so the building leaves its usual place at the left
  // and stands close beside it.
  if (single) building->set_x(panel->x() - _H * 0.14);

  const double full_width = w_ * panel_share;
  // Four icons fill the full panel evenly. Each is 0.19 of its width and the step is 1.3 icons, or
  // 0.247, so they stand at -0.37, -0.123, 0.124 and 0.371 from its centre. A fifth would land at
  // 0.618, past the edge at 0.5.
  Point at{single ? panel->x() : panel->x() - full_width * 0.37, panel->y() - panel->height() * 0.13};
  bool affordable = true;
  for (const auto& [resource, amount] : params.res) {
    const auto icon = draw_cost(resource, amount, at);
    at.x += icon->width() * 1.3;
    // One shortage settles the answer, but the loop goes on so that every cost is drawn. Owning
    // exactly the amount is enough, as in `draw_cost`, so the buttons agree with the colours of
    // the plates.
    affordable = affordable && game.CONFIG.res.of(resource) >= amount;
    if (single && resource == "ruby") {
      anm_blink(icon);
      scope.every(1700, [this, icon] { anm_blink(icon); });
    }
  }
  // The key is not "yes" and no meaning is given, so this lone button counts as a cancel.
  draw_buttons(affordable ? params.btn : Choices{{"canceled", game.TEXTS("gui.upgrade_error_1.3")}});
}

void svcMessage::no_upgrade_build(const BuildRefusal& params) {
  draw_frame(params.title);
  draw_body(params.text, params.align, params.color, body_floor);

  const bool single = params.control.size() == 1;
  const auto building = params.build.empty() ? Handle<Image>() : draw_building(params.build);
  const auto panel = message.img["bg_control"] = draw_panel(single);
  panel->set_name("bg_control");
  // With no proposals the panel is hidden and not left out, so "bg_control" can be found in either
  // case.
  panel->set_visible(!params.control.empty());
  if (single) building->set_x(_H * -0.075);
  // Has to come before `at` is worked out, because the plates are placed from the panel's x.
  if (single && !building) panel->move_by(_H * -0.074, 0);

  const double full_width = w_ * panel_share;
  // Three plates fit the full panel: the step is 0.27 * 1.22, about 0.329 of its width, which puts
  // them at -0.325, 0.004 and 0.334 from the centre. A lone plate stands at the centre itself.
  Point at{single ? panel->x() : panel->x() - full_width * 0.325, panel->y() + panel->height() * 0.3};
  for (const Proposal& proposal : params.control) {
    draw_proposal(proposal, at);
    at.x += full_width * 0.27 * 1.22;
  }
  draw_buttons(params.btn);
}

// When `file` is given it replaces only the picture; place and scale still come from the row for
// `name`.
Handle<Image> svcMessage::draw_building(const std::string& name, const std::string& file) {
  const BuildCoef coef = coef_of(name);
  const auto picture = box_->add_image(file.empty() ? picture_of(name) : file,
                                       {.x = w_ * -0.305, .y = h_ * coef.y, .scale = w_ * coef.scale});
  message.img["build"] = picture;
  return picture;
}

// Both widths keep the same centre and height. The caller stores and names the panel, since each
// layout knows it by another key.
Handle<Rect> svcMessage::draw_panel(bool single) {
  return box_->add_rect({single ? _H * 0.13 : w_ * panel_share, w_ * 0.18},
                        {.fill = black.with_alpha(0.3), .corner_radius = w_ * 0.02}, {.x = w_ * 0.13, .y = h_ * 0.08});
}

// Returns the icon because `info_build` steps to the next cost by its width and blinks on it.
Handle<Image> svcMessage::draw_cost(const std::string& resource, Amount amount, Point position) {
  const bool lacking = game.CONFIG.res.of(resource) < amount;
  const double side = w_ * panel_share * 0.19;
  const auto icon = box_->add_image("raw/" + resource + ".png",
                                    {.x = position.x, .y = position.y, .width = side, .height = side * 0.9});
  const auto plate = box_->add_rect({side * 1.05, side * 0.35},
                                    {.fill = rgb(lacking ? 0x913d3d : 0x2f5735),
                                     .stroke = black,
                                     .stroke_width = side * 0.03,
                                     .corner_radius = side * 0.08},
                                    {.x = position.x, .y = position.y + icon->height() * 0.8});
  box_->add_text(ci_norm(amount), {.size = side * 1.05 * 0.3}, {.x = position.x, .y = plate->y() - side * 0.35 * 0.05})
      ->shrink_to_fit({.width = plate->width() * 0.9});

  if (lacking) {
    on_shortcut(icon, [this, resource] {
      // Closing comes first, because a box that the shortcut asks for while this one is open would
      // be dropped.
      close();
      if (shortcuts.source_of) shortcuts.source_of(resource);
    });
  }
  return icon;
}

void svcMessage::draw_proposal(const Proposal& proposal, Point position) {
  const double unit = w_ * panel_share;
  const Size size{unit * 0.27, unit * 0.07};
  const auto picture =
      box_->add_image(picture_of(proposal.name),
                      {.x = position.x, .scale = w_ * coef_of(proposal.name).scale * 0.8, .name = "proposal"});
  // The height depends on the picture and its scale, so y can be set only once the node exists.
  // The plate is added later and covers the picture's lower part.
  picture->set_y(position.y - size.height * 0.5 - picture->shown_height() * 0.05);

  const Placement place{position.x, position.y};
  box_->add_rect(
      size, {.fill = color_of(proposal), .stroke = black, .stroke_width = unit * 0.0038, .corner_radius = unit * 0.02},
      place);
  const auto label = game.TEXTS("town_obj.create_build", proposal.id == 0 ? "busy" : word_of(proposal.event));
  box_->add_text(label, {.size = size.width * 0.18}, place)->shrink_to_fit({.width = size.width * 0.94});

  // A busy or complete proposal is only a label: its picture takes no tap.
  if (proposal.id == 0 || proposal.event == Proposal::Event::complete) return;
  // The proposal is captured by value, since the caller's list may be gone by the time of the tap.
  on_shortcut(picture, [this, proposal] {
    close();
    if (shortcuts.follow) shortcuts.follow(proposal);
  });
}

void svcMessage::on_shortcut(const Handle<>& node, Action action) {
  on_press(game, node,
           {.action = std::move(action), .enabled = [this] { return order_click.free(); }, .sound = "ui/click2.mp3"});
}

void svcMessage::anm_blink(const Handle<Image>& picture) {
  static constexpr double pos_blink[] = {0.003, 0.005, -0.003, -0.008, 0.01};
  // One pick serves both axes, so the star moves along a diagonal: with `_H` at 1000, -0.008 puts
  // it 8 left of the picture's centre and 8 above it.
  const double offset = _H * game.engine.random.pick(pos_blink);
  // A reference into the map, so that the old star is removed and the new one stored in the same
  // entry, and stars do not pile up.
  auto& star = message.img["anm_blink"];
  star->remove();
  star = game.libANIMATION.play(box_, "star",
                                {.x = picture->x() + offset, .y = picture->y() + offset, .scale = _H * 0.0006}, 1);
}

}  // namespace brisolt
