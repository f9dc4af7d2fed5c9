/*
 * Builds, once, the table that tells how each kind of building looks, sounds and which buttons it
 * offers in each of its states. A `Kind` holds what differs between kinds; `idle_view` turns it
 * into a view, and `construction_view` alters that view for building work. `buildable` and `fixed`
 * spread these views over the states, and the family functions, such as `unit_building`,
 * `workshop` and `farm`, then adjust single states of the result. `db_builds` gathers the finished
 * tables under the building names and hands out the same read-only set on each call.
 */
#include <array>
#include <initializer_list>
#include <utility>

#include "town/rules/building_artwork.h"
#include "town/rules/building_buttons.h"
#include "town/rules/building_drawing.h"
#include "town/rules/town_places.h"

namespace brisolt {
namespace {

using namespace artwork;
using enum BuildingState;
namespace btn = building_buttons;
using Animations = std::vector<BuildingAnimation>;
using SoundNames = std::initializer_list<std::string_view>;

// A slot of each size, for fitting a kind to the slots it stands on.
constexpr int castle_slot = 1;
constexpr int academy_slot = 2;
constexpr int garden_slot = 3;
constexpr int tavern_slot = 4;
constexpr int common_slot = 5;
constexpr int farm_slot = 19;
constexpr int event_slot = 25;

constexpr double sprite_scale = 1 / resolution;
/// The height of a button base that must leave room for a progress bar.
constexpr double above_boost_button = 0.38;
/// Of a farm's base, in its picture's heights.
constexpr double farm_buttons_lift = 0.06;

/// What tells one kind's table from the others of its family.
struct Kind {
  // The designated initialisers further down must name the fields in this order. The name is also
  // the stem of the picture files, so it has to match them as well as the key in the final table.
  std::string name;
  int slot = common_slot;
  Frame frame = plot_frame;
  BuildingButtons buttons;
  Animations animations;
  std::vector<std::string> select;
  std::vector<std::string> collect;
};

// "horse_1" becomes "town/horse_1.mp3". An empty list gives an empty vector, which `buildable`
// takes as no collect sound and `fixed` as no select sound.
std::vector<std::string> sounds(SoundNames names) {
  std::vector<std::string> files;
  for (const std::string_view name : names) files.push_back("town/" + std::string(name) + ".mp3");
  return files;
}

/// A sprite whose pixel `foot`, counted from the middle of its frame, lies on `anchor`.
BuildingAnimation attach(std::string sprite, ScenePoint anchor, TownPoint foot = {}, Frame frame = plot_frame) {
  // The foot is counted in sprite pixels, so it is scaled before it is subtracted; the frame's
  // drop is already in town units and is added as it is. With no foot given, the middle of the
  // sprite lands on the anchor, moved only by the drop.
  const TownPoint shift{-foot.x * sprite_scale, frame.drop - foot.y * sprite_scale};
  return {.sprite = std::move(sprite), .pos = project(anchor) + shift, .scale = sprite_scale};
}

// With the foot at (-41, -12) the shift is 41 sprite pixels in x and 12 in y, both scaled, plus
// the drop. The frame must be the one the building is drawn in, or the flag leaves its pole by the
// difference of the drops.
BuildingAnimation flag(ScenePoint pole, Frame frame = plot_frame) { return attach("flag", pole, {-41, -12}, frame); }
BuildingAnimation smoke(std::string sprite, ScenePoint source) {
  return attach(std::move(sprite), source, smoke_source);
}
BuildingAnimation worker(std::string sprite, ScenePoint feet) { return attach(std::move(sprite), feet, worker_feet); }
BuildingAnimation asleep() { return attach("work_zzz", {10, -10, 95}); }
BuildingAnimation attention(TownPoint pos) { return {.sprite = "exclamation_mark", .pos = pos, .scale = 0.55}; }

// Pennants have their own scale instead of `sprite_scale`, so they bypass `attach`. The offset
// shrinks with them: 24 and 7 become 21.6 and 6.3 before the drop.
BuildingAnimation pennant(std::string sprite, ScenePoint pole) {
  constexpr double scale = 0.9;
  const TownPoint from_pole{24 * scale, plot_frame.drop + 7 * scale};
  return {.sprite = std::move(sprite), .pos = project(pole) + from_pole, .scale = scale};
}

// The place is dereferenced without a check, so the slot must be one that `find_slot_place` knows.
// `Kind::slot` therefore has to name a real slot even where a kind may stand on several.
double slot_width(int slot) { return slot_picture_width * slot_picture_scale(find_slot_place(slot)->category, slot); }

TownPoint badge_place(int slot) {
  if (slot == castle_slot) return {-150, 110};
  // Crops are drawn over the badge, so on a farm it stands clear of the field.
  return slot == farm_slot ? TownPoint{-116, 48} : TownPoint{-92, 40};
}

// The view is the starting point of the other states too, so a change here reaches them unless
// they override it. Title height and badge size become fractions of the slot's width, while the
// badge's position becomes fractions of the picture's frame. The castle's larger measures are
// chosen by slot number, not by name.
StateView idle_view(const Kind& kind) {
  const double width = slot_width(kind.slot);
  const bool castle = kind.slot == castle_slot;
  const TownPoint badge = badge_place(kind.slot);
  constexpr double badge_side = 46;
  return {.file = town_picture(kind.name),
          .scale = kind.frame.width / width,
          .p_title = {0, (castle ? 112 : 72) / width},
          .p_level = {badge_side / 0.9 / width, badge.x / kind.frame.width, badge.y / kind.frame.height},
          .p_click_area = castle ? ClickArea{0, -0.06, 0.66, 0.54} : ClickArea{0, -0.03, 0.62, 0.5},
          .p_timer = SizeFraction{-0.04, castle ? 0.16 : 0.2},
          .show_level = true,
          .show_name = true,
          .base_coef = {.x = castle ? 0.31 : btn::base_distance},
          .buttons = kind.buttons,
          .animations = kind.animations};
}

// Takes over size, title and click area from the idle view and replaces what would clash with
// building work: the kind's own buttons and animations give way to the info button and a hammer.
StateView construction_view(const Kind& kind) {
  StateView view = idle_view(kind);
  view.file = "town/builds/" + kind.name + "_build.png";
  view.show_level = false;
  // Lifts the button base to leave room for the progress bar.
  view.base_coef.y = above_boost_button;
  view.base_coef.alpha = 0;
  view.buttons = {btn::info()};
  view.animations = {{.sprite = "hammer", .pos = {10, -60}}};
  if (kind.slot == farm_slot) {
    // A farm states no timer place of its own here, so the default applies, and the title is moved
    // to stay clear of it.
    view.p_timer.reset();
    view.p_title.y = 0.39;  // Below the timer's default place.
  }
  return view;
}

/// A kind that the player builds, and that looks the same whether or not it produces.
BuildingDrawing buildable(Kind kind) {
  // `kind` is a copy, so these three buttons join the family's own without touching the caller's
  // object. Construction views don't get them, as `construction_view` sets its own list.
  kind.buttons.insert({btn::update(), btn::info(), btn::demolish()});
  BuildingDrawing table;
  // Both kinds of building work share one view, so an upgrade hides the level badge just as a
  // first construction does.
  for (const BuildingState state : {IN_CONSTRUCTION, IN_UPGRADE}) table.views[state] = construction_view(kind);
  for (const BuildingState state : {IN_PRODUCES, END_PRODUCES, IDLE}) table.views[state] = idle_view(kind);
  table.sounds = {{BuildingSound::select, kind.select},
                  {BuildingSound::build, sounds({"s_build_01", "s_build_02", "s_build_03"})},
                  {BuildingSound::finish, sounds({"f_build_h_01", "f_build_h_02", "f_build_h_03"})}};
  // The key is left out when there is nothing to collect, while the select key is present even
  // with an empty list.
  if (!kind.collect.empty()) table.sounds[BuildingSound::collect] = kind.collect;
  return table;
}

/// A kind that every town has from the start. One without buttons is mere scenery.
BuildingDrawing fixed(const Kind& kind) {
  StateView view = idle_view(kind);
  view.show_level = false;
  // Name and click go together: the academy has no buttons, so it shows no name and doesn't react
  // to a click, while the market has two and does both.
  view.show_name = view.on_click = !kind.buttons.empty();
  BuildingDrawing table;
  // The five states get the same view, so a fixed building has no construction picture and a
  // lookup by state still finds an entry.
  for (const BuildingState state : {IN_CONSTRUCTION, IN_UPGRADE, IN_PRODUCES, END_PRODUCES, IDLE})
    table.views[state] = view;
  if (!kind.select.empty()) table.sounds[BuildingSound::select] = kind.select;
  return table;
}

BuildingDrawing castle() {
  Kind kind{.name = "castle", .slot = castle_slot, .frame = castle_frame, .select = sounds({"castle_1"})};
  // The castle's frame has its own drop, so it is passed on here; the default would place the
  // flags for a plot.
  for (const ScenePoint pole : castle_flags) kind.animations.push_back(flag(pole, castle_frame));
  BuildingDrawing table = buildable(kind);
  // The castle produces nothing, so a lookup of these two states finds no entry.
  table.views.erase(IN_PRODUCES);
  table.views.erase(END_PRODUCES);
  // Only the idle view has a demolish button to remove; the construction views hold info alone.
  table.views[IDLE].buttons.erase(ButtonPlace::delete_);
  return table;
}

// Trains in one state and waits for collection in the next, both drawn from the same busy view.
// Update and demolish are offered only when idle, since the busy view gets a new button list.
BuildingDrawing unit_building(std::string name, SoundNames select, ScenePoint pole, const Animations& training) {
  BuildingDrawing table = buildable({.name = std::move(name),
                                     .buttons = {btn::recruiting()},
                                     .animations = {flag(pole)},
                                     .select = sounds(select),
                                     .collect = sounds({"unit_collect"})});
  StateView& busy = table.views[IN_PRODUCES];
  busy.buttons = {btn::recruiting(), btn::info()};
  busy.animations.insert(busy.animations.end(), training.begin(), training.end());
  // The copy is taken before `busy` is lifted, so only training makes room for a progress bar.
  // Moving the lift above this line would raise the buttons of the finished state as well.
  table.views[END_PRODUCES] = busy;
  table.views[END_PRODUCES].buttons.insert(btn::collect_units());
  busy.base_coef.y = above_boost_button;
  table.sounds[BuildingSound::recruit] = {};
  return table;
}

/// `kind.animations` play in every state; of `working`, the first stops when the output is ready.
BuildingDrawing workshop(Kind kind, std::string_view collect_picture, const std::array<BuildingAnimation, 2>& working) {
  // Replaces whatever buttons the caller gave; `buildable` then adds update, info and demolish,
  // which remain in the idle view only.
  kind.buttons = {btn::producing()};
  BuildingDrawing table = buildable(std::move(kind));
  table.views[IDLE].animations.push_back(asleep());

  StateView& busy = table.views[IN_PRODUCES];
  busy.buttons = {btn::info()};
  busy.animations.insert(busy.animations.end(), working.begin(), working.end());

  StateView& done = table.views[END_PRODUCES];
  done.buttons = {btn::info(), btn::collect_material(collect_picture)};
  done.base_coef.alpha = 0;
  // Only the second animation goes on. For the foundry, smoke rises from both moulds during work
  // and from the second alone once the metal is ready; in the weaving workshop the window light
  // goes out and the loom's worker stays.
  done.animations.push_back(working[1]);
  return table;
}

BuildingDrawing foundry() {
  return workshop(
      {.name = "foundry",
       .animations = {smoke("pipe_smoke_2", foundry_chimneys[0]), smoke("pipe_smoke_2", foundry_chimneys[1])},
       .select = sounds({"foundry"}),
       .collect = sounds({"ore_collect_1"})},
      "btn_take_metal", {smoke("foundry_smoke", foundry_moulds[0]), smoke("foundry_smoke", foundry_moulds[1])});
}

BuildingDrawing weaving_workshop() {
  return workshop({.name = "weaving_workshop", .select = sounds({"workshop"}), .collect = sounds({"get_cloth"})},
                  "btn_take_cloth", {attach("window_light", weaving_window), worker("weaving", weaving_loom)});
}

/// A kind whose middle button opens its level table.
BuildingDrawing institution(std::string name, std::string_view select, Animations animations) {
  // The sound is passed apart from the name, so two kinds can share one.
  return buildable({.name = std::move(name),
                    .buttons = {btn::parameters()},
                    .animations = std::move(animations),
                    .select = sounds({select})});
}

// The crop is the stem of several names: "food" gives the kind "food_farm", the sound
// "town/get_food.mp3" and the button picture "food_crop".
BuildingDrawing farm(const std::string& crop, Animations animations) {
  const std::string name = crop + "_farm";
  BuildingDrawing table = buildable({.name = name,
                                     .slot = farm_slot,
                                     .animations = std::move(animations),
                                     .select = sounds({name}),
                                     .collect = sounds({"get_" + crop})});
  // The lowest field lies by the map's lower edge, where the bottom panel of a tall phone covers the foot of buttons
  // beside the field: they stand a little higher, so that the map pans them wholly into sight. The demolish button
  // keeps its place by the field's corner, clear of the builders' circles when the field by the left edge is centred.
  for (const BuildingState state : {IN_PRODUCES, END_PRODUCES, IDLE}) {
    StateView& view = table.views[state];
    view.base_coef.y = farm_buttons_lift;
    // Takes the lift back for this one button. The lift is a share of the picture's height and the
    // offset a length, hence the product.
    view.buttons.at(ButtonPlace::delete_).offset.y -= farm_buttons_lift * plot_frame.height;
  }
  table.automation = {.time = 120, .buttons = {btn::collect_crop(crop + "_crop")}};
  for (const int procent : {25, 50, 75, 100}) {
    // For "food" and 25 this gives "town/builds/food_farm_state25.png".
    const std::string file = "town/builds/" + name + "_state" + std::to_string(procent) + ".png";
    table.automation->images.push_back({.procent = procent, .file = file, .scale = sprite_scale});
  }
  return table;
}

BuildingDrawing guild_of_miners() {
  BuildingDrawing table = buildable({.name = "guild_of_miners",
                                     .buttons = {btn::guild()},
                                     .animations = {pennant("flagsmall", guild_flag)},
                                     .select = sounds({"guild_of_miners_1"}),
                                     .collect = sounds({"ore_collect_2"})});
  // Unlike a farm, the guild has no pictures for its stages, so the list of images stays empty.
  table.automation = {.time = 180, .buttons = {btn::collect_guild()}};
  return table;
}

void add_unit_buildings(BuildingDrawings& all) {
  all["barracks"] =
      unit_building("barracks", {"barracks_1", "barracks_2"}, barracks_flag,
                    {worker("drill_yard", barracks_recruits[0]), worker("drill_yard", barracks_recruits[1])});
  all["stables"] = unit_building("stables", {"horse_1", "horse_2"}, stables_flag,
                                 {worker("stables", stables_horses[0]), worker("stables", stables_horses[1])});
  // One animation is enough here: `unit_building` appends a list of any length, whereas `workshop`
  // needs exactly two.
  all["butts"] = unit_building("butts", {"shooting_1", "shooting_2"}, butts_flag, {worker("archery", butts_archer)});
  all["machinefactory"] =
      unit_building("machinefactory", {"machinefactory"}, factory_flag,
                    {smoke("pipe_smoke", factory_chimneys[0]), smoke("pipe_smoke", factory_chimneys[1])});
}

void add_institutions(BuildingDrawings& all) {
  all["forge"] =
      institution("forge", "forge", {worker("blacksmith_1", forge_smith), smoke("smoke_single", forge_chimney)});
  all["hospital"] = institution("hospital", "hospital", {});
  all["militarycenter"] = institution("militarycenter", "militarycenter", {pennant("flag_orange", military_flag)});
  all["secretchancery"] = institution("secretchancery", "hospital", {pennant("flag_orange", chancery_flag)});
}

void add_fixed_buildings(BuildingDrawings& all) {
  // Fields left out keep the defaults of `Kind`: the market names no slot and so is fitted to
  // `common_slot`.
  const Kind kinds[] = {
      {.name = "academy",
       .slot = academy_slot,
       .animations = {pennant("flagsmall", academy_flags[0]), pennant("flagsmall", academy_flags[1]),
                      pennant("flag_orange", academy_flags[2])}},
      {.name = "eventcenter",
       .slot = event_slot,
       .buttons = {btn::tasks(), btn::events(), btn::info()},
       .animations = {pennant("flagsmall", event_flags[0]), pennant("flag_orange", event_flags[1]),
                      attention({-40, -125})},
       .select = sounds({"town_center"})},
      {.name = "market", .buttons = {btn::trade(), btn::info()}, .select = sounds({"market_1", "market_2"})},
      {.name = "mysticalgarden", .slot = garden_slot, .select = sounds({"mysticalgarden"})},
      {.name = "tavern",
       .slot = tavern_slot,
       .buttons = {btn::tavern(), btn::info()},
       .animations = {attention({60, -110})},
       .select = sounds({"tavern"})},
  };
  for (const Kind& kind : kinds) all[kind.name] = fixed(kind);
}

}  // namespace

const BuildingDrawings& db_builds() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The language makes this first call build the set just once even with several threads. The
  // nineteen keys are the names in `kinds`; both event centre types share one entry.
  static const BuildingDrawings tables = [] {
    BuildingDrawings all{{"castle", castle()},
                         {"foundry", foundry()},
                         {"weaving_workshop", weaving_workshop()},
                         {"guild_of_miners", guild_of_miners()},
                         {"food_farm", farm("food", {attach("food_farm_vint", mill_hub)})},
                         {"cotton_farm", farm("cotton", {})}};
    add_unit_buildings(all);
    add_institutions(all);
    add_fixed_buildings(all);
    return all;
  }();
  return tables;
}

}  // namespace brisolt
