#include "drive/known_overlaps.h"

namespace brisolt::drive {
namespace {

constexpr auto under_hud = "a label of the town or the map that the opening view puts under a fixed control";

}  // namespace

const std::vector<KnownOverlap>& known_overlaps() {
  static const std::vector<KnownOverlap> all{
      // A town's or a map object's label under the panels, the builders' circles or the armies' column.
      {"", "town_map>DOWN_PANEL", under_hud},
      {"", "town_map>UP_PANEL", under_hud},
      {"", "title>DOWN_PANEL", under_hud},
      {"", "title>UP_PANEL", under_hud},
      {"", "title>bonus", under_hud},
      {"", "title>markers", under_hud},
      {"", "town_map>new message tip", under_hud},
      {"", "title>interface/canvas_zoom.png", "the zoom bar lies over names at the top of the map"},
      {"town-", "town_map>gear_", "a building's boost gear lies on its own label in the longer languages"},
      {"", "town_map>parade", "the parade ground's button lies on the tavern's label"},
      {"", "title>zoom_slider", "the zoom bar lies over names at the top of the map"},
      {"", "title>frame_pos", "the plate of the tapped cell lies over the name of what stands below it"},
      {"", "title>home_arrow", "the distance pointer keeps the frame that gives its place, over names"},
      {"map-overview", "interface/here.png", "the overview's cross-hair lies on a region's name"},
      {"rings-npc_army", "title>ring_menu",
       "walking rebels are drawn anew each step, so the ring cannot lower their title"},
      {"town-training", "units/", "the recruits' gain rises from the building through its open buttons"},
      {"town-training", "name_plate", "the recruits' gain rises from the building through its open buttons"},
  };
  return all;
}

const KnownOverlap* known_overlap(const std::string& scene, const Overlap& overlap) {
  for (const KnownOverlap& known : known_overlaps()) {
    if (scene.starts_with(known.scenes) && is_meant(overlap, {known.mark})) return &known;
  }
  return nullptr;
}

}  // namespace brisolt::drive
