/*
 * Shows gains and losses as an icon with a signed figure that floats up from a point and fades.
 * Resources and units both end in raise, which builds a group of its own for each entry, so
 * several can be in the air at once. The group removes itself when its fade is over, so callers
 * have nothing to clean up.
 */
#include "town/view/rising_gains.h"

#include <fmt/format.h>

#include <ranges>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "data/unit_catalogue.h"
#include "engine/scene/group.h"
#include "ui/kit/look.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {
namespace {

double icon_scale_of(std::string_view resource) {
  const bool is_small =
      resource == "gold" || resource == "stone_green" || resource == "stone_blue" || resource == "stone_red";
  return is_small ? 0.0004 : 0.0005;
}

}  // namespace

RisingGains::RisingGains(Game& owner, Handle<Group> layer) : Component(owner), GR_COLLECT(std::move(layer)) {}

void RisingGains::show_resources(Point from, const Resources& gains) {
  constexpr Millis interval = 700;
  Millis delay = 0;
  // Goes through the resources from last to first.
  for (auto each = gains.rbegin(); each != gains.rend(); ++each) {
    const auto& gain = *each;
    // Skipped before the delay grows, so a zero leaves no gap: of three entries with a zero in the
    // middle, the others start at 0 and 700 ms.
    if (gain.second == 0) continue;
    scope.after(delay, [this, from, resource = gain.first, amount = gain.second] {
      raise(from, "raw/" + resource + ".png", icon_scale_of(resource), amount);
    });
    delay += interval;
  }
}

void RisingGains::show_units(Point from, UnitId unit, Amount count) {
  // A unit that the catalogue does not know shows nothing.
  if (const CatalogueUnit* entry = client_base().get(unit)) raise(from, "units/" + entry->icon + ".png", 0.0003, count);
}

void RisingGains::raise(Point from, const std::string& icon, double icon_scale, Amount amount) {
  const auto group = GR_COLLECT->add_group({.x = from.x, .y = from.y, .name = "gain"});
  // Green figures would be lost on the grass without it.
  const auto plate = group->add_image("town/interface/name_plate.png");
  const auto picture = group->add_image(icon, {.scale = FULL_H * icon_scale});
  const auto figures = group->add<ShadowedText>(
      {.text = signed_figure(amount < 0 ? "-" : "+", std::to_string(amount < 0 ? -amount : amount)),
       .style = {.font = font_metro, .size = FULL_H * 0.028, .color = rgb(amount > 0 ? 0x8cff5a : 0xff5a46)},
       .offset = {3, 3}},
      {.x = picture->shown_width() * 0.55, .anchor = anchor::left});
  // The plate was added first in order to lie beneath, but can be sized only now that the figures'
  // width is known. For figures 100 wide and 40 high it becomes 164 by 40, centred 50 to the right
  // of their left edge.
  plate->set_x(figures->x() + figures->width() / 2);
  plate->set_size({figures->width() + figures->height() * 1.6, figures->height()});

  constexpr Millis time = 3300;
  // Rise and fade run side by side for the same time. The fade starts slowly: halfway through, a
  // quarter of the opacity is gone. Its end removes the group, so the rise must not be made
  // longer, or it would be cut off.
  group->tween({.time = time, .y = from.y - FULL_H * 0.2});
  group->tween({.time = time, .alpha = 0, .easing = Easing::in_quad, .on_complete = [group] { group->remove(); }});
}

}  // namespace brisolt
