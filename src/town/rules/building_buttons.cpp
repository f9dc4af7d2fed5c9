/*
 * Builds the button records from which the drawing tables are put together, each paired with its
 * place around the building. The public functions go through `button`, which derives the picture
 * files from a stem, and the helpers on top of it add a place, an offset and a scale. Since a
 * table is a map keyed by place, it can hold only one of the buttons that share a place, such as
 * update, tasks, trade and tavern.
 */
#include "town/rules/building_buttons.h"

namespace brisolt::building_buttons {
namespace {

using enum BuildingEvent;

/// From the building to its base, in design units; the town is three screens wide.
constexpr double base_offset = base_distance * town_design_size / 3;

BuildingButton button(std::string_view picture, BuildingEvent event, std::string_view title = {}) {
  const std::string stem = "town/buttons/" + std::string(picture);
  return {.file_normal = stem + ".png", .file_down = stem + "_down.png", .title = std::string(title), .event = event};
}

Placed green(BuildingEvent event, std::string_view title) {
  BuildingButton record = button("build_btn_midle_green", event, title);
  // The unpressed green picture ends in "_up", unlike the name that `button` derives, so it is
  // replaced here.
  record.file_normal = "town/buttons/build_btn_midle_green_up.png";
  return {ButtonPlace::middle, record};
}

Placed collect(std::string_view picture, BuildingEvent event, double scale) {
  BuildingButton record = button(picture, event);
  // Offsets are subtracted from the base's centre. Taking off the whole distance to the base
  // brings the button back to the building's middle.
  record.offset = {base_offset, 95};
  record.scale = scale;
  return {ButtonPlace::collect, record};
}

}  // namespace

Placed info() { return {ButtonPlace::down, button("build_btn_dwn", info_build, "info")}; }
Placed update() { return {ButtonPlace::up, button("build_btn_up", upgrade_build, "update")}; }
Placed recruiting() { return green(recruiting_build, "recruiting"); }
Placed parameters() { return green(parameters_build, "parameters"); }
Placed producing() { return {ButtonPlace::middle, button("build_btn_midle_producing", producing_build, "producing")}; }
Placed guild() { return {ButtonPlace::middle, button("build_btn_midle_producing", guild_build, "enter")}; }
Placed tasks() { return {ButtonPlace::up, button("build_btn_up_funct", task_build, "task")}; }
Placed events() { return {ButtonPlace::middle, button("build_btn_midle_recruting", event_build, "event")}; }
Placed trade() { return {ButtonPlace::up, button("build_btn_up_funct", trade_build, "trade")}; }
Placed tavern() { return {ButtonPlace::up, button("build_btn_up", tavern_build, "enter")}; }
Placed collect_units() { return collect("btn_collect", collect_build, 0.68); }
Placed collect_crop(std::string_view picture) { return collect(picture, collect_farm_build, 0.74); }
Placed collect_guild() { return collect("take_guild", collect_guild_build, 0.72); }

Placed demolish() {
  BuildingButton record = button("btn_delete", delete_build);
  // Goes 105 units further than the collect buttons do, so the two do not share a spot.
  record.offset = {base_offset + 105, 70};
  record.scale = 0.42;
  return {ButtonPlace::delete_, record};
}

Placed collect_material(std::string_view picture) {
  Placed placed = collect(picture, collect_build, 0.72);
  // Without this, a press would ask for a "_down" picture.
  placed.second.file_down = placed.second.file_normal;
  return placed;
}

}  // namespace brisolt::building_buttons
