#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/building.h"
#include "town/rules/town_space.h"

// How the town draws each kind of building. Pictures are named below the image root and sounds below the sound root.
// Offsets in design units and the scales of sprites and growth pictures are to be multiplied by `scale_main`.

namespace brisolt {

/// An offset in fractions of a size that the field holding it names.
struct SizeFraction {
  double x = 0;
  double y = 0;
};

/// Where a button goes and when it shows: `collect` always, the others while the building is selected.
enum class ButtonPlace { up, middle, down, delete_, collect };

/// The building operation that a button calls with its slot.
enum class BuildingEvent {
  info_build,
  upgrade_build,
  recruiting_build,
  parameters_build,
  producing_build,
  guild_build,
  task_build,
  event_build,
  trade_build,
  tavern_build,
  delete_build,
  collect_build,
  collect_farm_build,
  collect_guild_build,
};

struct BuildingButton {
  std::string file_normal;
  std::string file_down;
  std::string title;  ///< Key in `build_btn` of the `town_obj` texts; empty for a button without a label.
  std::string color = "ffffff";
  BuildingEvent event = BuildingEvent::info_build;
  TownPoint offset;    ///< `delete_` and `collect` only: subtracted from the base's centre, x negated when mirrored.
  double scale = 1.1;  ///< Times the base's scale.
};

using BuildingButtons = std::map<ButtonPlace, BuildingButton>;

/// The plate behind the buttons: `x` screen widths right of the picture's centre, `y` fitted heights above it.
struct ButtonBase {
  double x = 0;
  double y = 0;
  double alpha = 1;
};

struct BuildingAnimation {
  std::string sprite;  ///< Key within the group "town" of the animations.
  int loop = 0;        ///< 0 repeats for ever.
  TownPoint pos;       ///< From the picture's centre.
  double scale = 1;
};

/// A square of side `scale` x 0.9 slot widths, placed in fractions of the picture's drawn size from its centre.
struct LevelBadgePlace {
  double scale = 0;
  double x = 0;
  double y = 0;
};

/// A rectangle in fractions of the picture's drawn size; `x` and `y` place its centre from the picture's.
struct ClickArea {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// A building in one state.
struct StateView {
  std::string file;
  double scale = 1;                ///< Applied after the picture is fitted to the slot picture's width.
  SizeFraction p_title{0.5, 0.5};  ///< Top centre of the name from the slot's centre, both in slot widths.
  LevelBadgePlace p_level;
  std::optional<ClickArea> p_click_area;  ///< Absent: the whole picture.
  std::optional<SizeFraction> p_timer;    ///< Of the slot picture's drawn size, from its centre.
  bool show_level = false;
  bool show_name = false;
  bool on_click = true;
  ButtonBase base_coef;
  BuildingButtons buttons;  ///< Empty: no base either.
  std::vector<BuildingAnimation> animations;
  int from_level = 0;             ///< Of an entry of `levels`.
  std::vector<StateView> levels;  ///< Views that take this one's place from their `from_level` on.
};

struct GrowthPicture {
  int procent = 0;  ///< Of the cycle, from which on the picture shows.
  std::string file;
  SizeFraction pos;  ///< Of the building picture's drawn size, from its centre.
  double scale = 1;
};

/// The cycle of a building that produces by itself.
struct Automation {
  int time = 0;                       ///< Seconds.
  BuildingButtons buttons;            ///< Appear once the cycle is complete.
  std::vector<GrowthPicture> images;  ///< In ascending `procent`.

  /// The picture to show `elapsed` seconds into the cycle; null before the first.
  const GrowthPicture* growth_picture(double elapsed) const;
};

enum class BuildingSound { select, build, finish, collect, recruit };

/// The drawing table of one kind of building.
struct BuildingDrawing {
  std::map<BuildingState, StateView> views;
  std::map<BuildingSound, std::vector<std::string>> sounds;
  std::optional<Automation> automation;

  /// Null when the kind is not drawn in that state.
  const StateView* view(BuildingState state, int level) const;
};

using BuildingDrawings = std::map<std::string, BuildingDrawing, std::less<>>;

/// The drawing tables by building name.
const BuildingDrawings& db_builds();

/// Null for an unknown name.
const BuildingDrawing* find_building_drawing(std::string_view name);

}  // namespace brisolt
