/*
 * Draws one army of a column: the portrait, a count-down below it, the load sign on the right and
 * the state sign on the left. All sizes follow from the portrait as it is shown, so it has to be
 * added first. The returned step tells the caller how far down the next army goes.
 */
#include "world/armies/army_icon.h"

#include <fmt/format.h>

#include "core/state/army.h"
#include "engine/scene/group.h"

namespace brisolt {
namespace {

// A missing state becomes -1, which no case lists, so it gets the same sign as an unlisted code.
std::string_view state_sign(std::optional<ArmyState> state) {
  // By code, since the signs tell more codes apart than have names.
  switch (state ? static_cast<int>(*state) : -1) {
    // clang-format off
    case 5: case 8: case 15: case 22: return "attack";
    case 2: case 102: return "battle";
    case 10: return "camp";
    case 7: return "collect";
    case 4: return "escape";
    case 3: return "gohome";
    case 0: case 42: case 60: return "goto";
    case 6: return "home";
    case 40: return "invite";
    case 25: case 61: return "reinforce";
    case 9: case 17: case 18: return "wait";
    default: return "process";
      // clang-format on
  }
}

// Codes 8, 9, 17, 18, 25, 40, 42, 60 and 61 have signs of their own in state_sign() but fall to
// the default here.
std::string_view older_state_sign(std::optional<ArmyState> state) {
  switch (state ? static_cast<int>(*state) : -1) {
    // clang-format off
    case 5: case 15: case 22: return "attack";
    case 2: case 102: return "battle";
    case 10: return "camp";
    case 7: return "collect";
    case 4: return "escape";
    case 3: return "gohome";
    case 0: return "goto";
    case 6: return "home";
    default: return "process";
      // clang-format on
  }
}

/// Empty for a load that is not worth a sign.
std::string_view load_sign(double percent) {
  // The bounds are exclusive and must be tested from the top: 95 gives load95, 94 gives load75,
  // and 24 gives nothing.
  if (percent > 94) return "load95";
  if (percent > 74) return "load75";
  if (percent > 49) return "load50";
  return percent > 24 ? "load25" : "";
}

}  // namespace

ArmyIcon draw_army_icon(const Handle<Group>& column, const Army& army, bool selected, double y, double scale,
                        ArmyIconStyle style) {
  const double own_scale = selected ? scale : scale * unselected_army_scale;
  ArmyIcon drawn{.icon =
                     column->add_image(selected ? "interface/army/army_active.png" : "interface/army/army_inactive.png",
                                       {.y = y, .scale = own_scale})};
  const double width = drawn.icon->shown_width();
  const double height = drawn.icon->shown_height();
  // Uses the full scale, not own_scale, so the 0.8 of an unselected army does not tighten the
  // spacing.
  drawn.step = drawn.icon->height() * scale * 1.2;

  // An empty optional compares less than any number, so this test also guards the dereference
  // below.
  if (army.time > 1) {
    const double strip = height * 0.3;
    drawn.time = TimePlate(column,
                           {.size = {width, strip},
                            .picture = "interface/army/add_info.png",
                            .alpha = 1,
                            .shade = 0,
                            .font_size = 57 * own_scale,
                            .color = white},
                           {.y = y + height * 0.65 + style.time_drop});
    drawn.time.show(*army.time);
    // For a portrait shown 100 high the strip is 30, and the next army moves down by 15 more.
    drawn.step += strip / 2;
  }
  drawn.step += style.time_drop;

  // `side` is 1 for the right and -1 for the left: on a portrait 100 wide the sign lies 40 from
  // the middle.
  const auto add_sign = [&](std::string_view name, double side, double factor) {
    column->add_image(fmt::format("interface/armystatus/{}.png", name),
                      {.x = side * width * 0.4, .y = y - height * 0.2, .scale = own_scale * factor});
  };
  if (const auto load = load_sign(army.total_load.value_or(0)); !load.empty()) add_sign(load, 1, 2.3);
  add_sign(style.signs == StateSigns::older ? older_state_sign(army.state) : state_sign(army.state), -1, 1.15);
  return drawn;
}

}  // namespace brisolt
