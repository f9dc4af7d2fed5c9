/*
 * Keeps a table of overlaps that are excused by scene and mark, and finds the row that fits a
 * given overlap. A row joins the start of a scene's name, a mark in the form that `is_meant`
 * reads, and the reason in words. The lookup goes through the table from the top and stops at the
 * first fit, so the order of the rows decides which reason is given.
 */
#include "drive/known_overlaps.h"

namespace brisolt::drive {
namespace {

constexpr auto under_hud =
    "the town and the map scroll under the panels and buttons that stand fixed on the screen, and open on a fixed "
    "place (the town on its middle or on the tapped building, the map on the castle): a label that lies there under "
    "a control stays so until the player pans, and other label offsets only move it to another size or language";
constexpr auto zoom_bar =
    "the desktop build's zoom bar stands centred at a fifth of the screen's height, at a fixed size, over whatever "
    "names the map brings there";

}  // namespace

const std::vector<KnownOverlap>& known_overlaps() {
  // Built on the first call and kept until the program ends, so pointers to its rows stay good. In
  // a mark, the part before `>` is sought on the covered side and the part after it on the
  // covering side: "title>bonus" fits a title under a bonus, not a bonus under a title.
  static const std::vector<KnownOverlap> all{
      // A town's or a map object's label under the panels, the builders' circles or the armies' column.
      {"", "town_map>DOWN_PANEL", under_hud},
      {"", "town_map>UP_PANEL", under_hud},
      {"", "title>DOWN_PANEL", under_hud},
      {"", "title>UP_PANEL", under_hud},
      {"", "title>bonus", under_hud},
      {"", "title>markers", under_hud},
      {"", "town_map>ads_button", under_hud},
      {"", "town_map>new message tip", under_hud},
      {"", "title>interface/canvas_zoom.png", zoom_bar},
      {"", "title>zoom_slider", zoom_bar},
      {"", "town_map>parade",
       "the parade ground's button stands at the right edge level with the map's bonus button, and the town centred "
       "on a tapped building puts the building by that edge under it (the tavern on a phone, the military centre on "
       "a tall one)"},
      {"", "title>frame_pos",
       "the coordinates of the view's middle stand centred just above the map button, over whatever names the map "
       "brings there"},
      {"tutorial_town-town_recruits_boost", "DOWN_PANEL>BOOST_UNITS",
       "on a tablet the boost window's last row reaches down over the special-task line that stands behind the "
       "window, just above the lesson's box; the window's list is to end above that line"},
      {"chat-chat_", "DOWN_PANEL>chat_panel",
       "the open chat panel stands on the chat strip, and the special-task line lies just above that strip, so the "
       "panel's room list reaches over the line's words; the line shows whole again as the panel folds"},
  };
  return all;
}

const KnownOverlap* known_overlap(const std::string& scene, const Overlap& overlap) {
  for (const KnownOverlap& known : known_overlaps()) {
    // The scene must begin with the row's text, while the mark may be found anywhere in a label or
    // a name. The pointer goes into the static table, so the caller must not free it.
    if (scene.starts_with(known.scenes) && is_meant(overlap, {known.mark})) return &known;
  }
  return nullptr;
}

}  // namespace brisolt::drive
