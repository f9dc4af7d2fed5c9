/*
 * Answers which guide articles exist, how they nest and which pictures a page carries. One static
 * table of sections serves both directions: children() looks a section up, and parent() searches
 * the lists for an entry. page() builds its picture records for the given screen height, then
 * relies on the other two to tell a plain page from a section or an unknown name.
 */
#include "tutorial/db_guide.h"

#include <utility>

namespace brisolt::guide {
namespace {

using Sections = std::vector<std::pair<std::string, std::vector<std::string>>>;

const Sections& sections() {
  // Built on the first call and kept until the program ends, so the pointers that children() hands
  // out stay valid. An entry with an empty list, such as t_alliance, still counts as a section:
  // children() returns a non-null pointer to no articles.
  static const Sections table = {
      {"t_main", {"t_town", "t_stuff", "t_map", "t_army", "t_player", "t_alliance", "t_scouts", "t_faq"}},
      {"t_town", {"t_slots", "t_create", "t_upgrade", "t_force", "t_collect", "t_recruting", "t_parade", "t_order"}},
      {"t_map", {"t_descript", "t_mobs", "t_mines", "t_ruins", "t_other", "t_forts", "t_markers"}},
      {"t_army",
       {"t_control", "t_state", "t_treatment", "t_escort", "t_formations", "t_combat", "t_food_consumption",
        "t_demobilization"}},
      {"t_player", {"t_eq_slots", "t_avatar_name"}},
      {"t_alliance", {}},
      {"t_stuff", {"t_res", "t_product", "t_gems", "t_craft", "t_market"}},
      {"t_scouts", {"t_scouts_main", "t_scouts_tasks", "t_scouts_anti"}},
      {"t_faq", {"t_ruby_to_gold"}},
  };
  return table;
}

}  // namespace

const std::vector<std::string>* children(std::string_view article) {
  for (const auto& [section, listed] : sections())
    if (section == article) return &listed;
  return nullptr;
}

std::optional<std::string> parent(std::string_view article) {
  for (const auto& [section, listed] : sections())
    for (const auto& child : listed)
      if (child == article) return section;
  return std::nullopt;
}

std::optional<GuidePage> page(std::string_view article, double screen_height) {
  const double h = screen_height;
  // Sizes follow the screen: at a height of 1000 a slot picture gets scale 0.5 and indent 70.
  const auto slot = [h](std::string file) {
    return GuidePicture{.file = std::move(file), .scale = h * 0.0005, .indent = h * 0.07};
  };
  const auto picture = [h](std::string file, double scale) {
    return GuidePicture{.file = std::move(file), .scale = h * scale, .indent = h * 0.06};
  };
  const std::map<std::string_view, GuidePage> pages = {
      {"t_slots",
       {.image = {{2, slot("town/slot/farm_slot_active.png")},
                  {3, slot("town/slot/work_slot_active.png")},
                  {4, slot("town/slot/func_slot_active.png")}},
        .add_height = h * 0.9}},
      {"t_create", {.image = {{1, picture("building/castles/10.png", 0.00022)}}}},
      {"t_res", {.image = {{1, picture("raw/cotton.png", 0.0006)}}}},
      {"t_gems", {.image = {{1, picture("raw/ruby.png", 0.0006)}}}},
      {"t_avatar_name", {.image = {{1, picture("skins/avatar3.png", 0.0005)}}}},
      {"t_scouts_main", {.image = {{1, picture("interface/scouts/scout_icon.png", 0.0008)}}}},
  };
  if (const auto found = pages.find(article); found != pages.end()) return found->second;
  // A section or a name that no list holds has no page. So t_main and t_alliance give nothing,
  // while t_mobs, listed under t_map without a record, gives an empty GuidePage.
  if (children(article) || !parent(article)) return std::nullopt;
  return GuidePage{};
}

}  // namespace brisolt::guide
