// The names that the town puts together at run time, of which no gallery scene shows all.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/helpers/constants.h"
#include "data/unit_catalogue.h"
#include "engine/base/files.h"
#include "town/rules/building_drawing.h"
#include "town/rules/building_kinds.h"
#include "town/rules/town_decorations.h"
#include "town/rules/town_places.h"

namespace brisolt {
namespace {

// Asks for a regular file, so a folder of that name does not pass. The check is an EXPECT, and one
// run therefore lists all the missing names instead of stopping at the first.
void expect_asset(std::string_view root, const std::string& name) {
  EXPECT_TRUE(std::filesystem::is_regular_file(files::program_folder() / "assets" / root / name)) << name;
}

void expect_picture(const std::string& name) { expect_asset("images", name); }

void expect_sounds(const std::vector<std::string>& names) {
  for (const std::string& name : names) expect_asset("music", name);
}

// A button needs two pictures, one at rest and one pressed; a missing second one would show up
// only under a finger.
void expect_pictures(const BuildingButtons& buttons) {
  for (const auto& [place, button] : buttons) {
    expect_picture(button.file_normal);
    expect_picture(button.file_down);
  }
}

TEST(TownAssets, EveryBuildingHasItsPicturesAndSounds) {
  for (const auto& [kind, table] : db_builds()) {
    SCOPED_TRACE(kind);
    expect_picture(building_picture(kind));
    for (const auto& [purpose, names] : table.sounds) expect_sounds(names);
    for (const auto& [state, view] : table.views) {
      expect_picture(view.file);
      expect_pictures(view.buttons);
    }
    // Kinds without an automatic cycle end here, since the lines below read through the
    // automation.
    if (!table.automation) continue;
    expect_pictures(table.automation->buttons);
    for (const GrowthPicture& stage : table.automation->images) expect_picture(stage.file);
  }
}

TEST(TownAssets, SoHaveSlotsLevelsDecorationsAndUnits) {
  for (const SlotPlace& place : params_slots) {
    for (const bool active : {false, true}) expect_picture(slot_picture(place.slot, active));
  }
  // Levels run from 1 up to and including the highest, so the first name is town/level/1.png.
  for (int level = 1; level <= MAX_BUILD_LVL; ++level) expect_picture(fmt::format("town/level/{}.png", level));
  for (const Decoration& decoration : town_decorations(MAX_BUILD_LVL)) {
    // The file is taken as a picture for still decorations alone, while sounds are looked up
    // whatever the type.
    if (decoration.type == DecorationType::still) expect_picture(decoration.file);
    expect_sounds(decoration.sounds);
  }
  for (const auto& [id, unit] : client_base()) {
    // Units are stored by bare name: one called "x" has to exist as images/units/x.png, for its
    // icon and its image alike.
    for (const std::string& name : {unit.icon, unit.image}) expect_picture("units/" + name + ".png");
  }
}

}  // namespace
}  // namespace brisolt
