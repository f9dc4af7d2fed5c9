/*
 * Builds a ring of order buttons on the older map, over a tapped cell or a map object, and carries
 * out what they ask. `show` drops the former menu, draws highlight and ring, and takes its buttons
 * from `buttons_of`, which chooses by the target's type and hands cells, own armies and the own
 * castle to helpers. A press runs the button's action first and then, for most buttons, `hide`.
 * Orders go out through the socket client, while teleports, fireworks and the morale check are
 * requests whose replies update `CONFIG` or open a message. The actions carry copies of the
 * target's data, so they don't depend on the caller's `Target` living on.
 */
#include "world/older/svc_map_menu.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/svc_store.h"
#include "engine/input/events.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "military/reports/svc_my_info_castle.h"
#include "military/svc_info_armies.h"
#include "military/svc_npc_info.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "profile/svc_player.h"
#include "ui/boxes/svc_message.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/armies/rings/ring_actions.h"
#include "world/armies/rings/rings.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_menu.h"
#include "world/db_map.h"
#include "world/older/svc_emotion.h"
#include "world/older/svc_main.h"
#include "world/older/svc_new_marker.h"
#include "world/rules/lib_world.h"

namespace brisolt {
namespace {

using Type = svcMapMenu::Type;

constexpr Millis fade_time = 200;
constexpr Millis open_lock_time = 200;
constexpr double npc_lowering = 20;     ///< How much lower than a monster its highlight stands, in map pixels.
// Read twice, when the ring decides whether its teleport button closes the menu and again when the
// button is pressed, so both places must use this one constant.
constexpr Amount teleport_price = 200;  ///< In rubies.
// The comparison is strict: an army of 300 units gets the panic toast, one of 301 is boosted.
constexpr Amount panic_limit = 300;
// Goes out as the `target` of a used teleport potion, where the fireworks send the player's own id
// instead.
constexpr Id castle_target = -1;

namespace slot {
// Button centres as fractions of the ring's side, measured from its middle with y growing
// downwards. On a ring 100 wide, `top` is (0, -50), so a button straddles the ring's edge. Two
// buttons in one slot would cover each other, so the lists below give a slot to one button at a
// time.
constexpr Point top{0, -0.5}, bottom{0, 0.5}, left{-0.5, 0}, right{0.5, 0};
}  // namespace slot

double ring_side(Type type) {
  switch (type) {
    case Type::city:
    case Type::minion_big_mine:
    case Type::ruin:
    case Type::fort: return 0.9 * AREA.height;
    case Type::big_mine: return 1.25 * AREA.height;
    default: return 0.7 * AREA.height;
  }
}

double highlight_factor(Type type) {
  switch (type) {
    case Type::minion_big_mine:
    case Type::minion_fort: return 2;
    case Type::big_mine:
    case Type::ruin:
    case Type::fort: return 2.5;
    default: return 1;
  }
}

// The one part of an army's row that the morale check reads. It is optional, so a row without
// `chunk` can be told from an army of no units.
struct Troops {
  std::optional<UnitCounts> chunk;
  void fields(auto& field) { field("chunk", chunk); }
};

// Shared by the two ways home, from the army's ring and from the castle's.
svcSound::Params horn() { return {.file = "emotion/horn.mp3"}; }

}  // namespace

// Tests each of the cell's four places against each monster. A monster blocks only when it is near
// on both axes, and the limits are strict: one exactly a quarter of a cell's width away doesn't
// count. Without a bound `monsters` companion nothing can be tested and the cell passes.
bool svcMapMenu::check_npc_area(double x, double y) const {
  if (!companions_.monsters) return true;
  const Segment cell = libWORLD::get_params_pos_seg(x, y);
  const std::vector<Point> monsters = companions_.monsters();
  for (const SubPosition place : {SubPosition::left, SubPosition::top, SubPosition::bottom, SubPosition::right}) {
    const Point at = cell.centre + libWORLD::offset_of(place);
    for (const Point& monster : monsters) {
      if (std::abs(monster.x - at.x) < AREA.width / 4.0 && std::abs(monster.y - at.y) < AREA.height / 4.0) return false;
    }
  }
  return true;
}

// Replaces whatever menu is open. The steps keep an order: the layer is found before the old menu
// goes, so a call without a layer leaves that menu as it was, and `hide` comes before the new
// state is set, because it clears `GR`, `army`, `num_army` and the front timer.
void svcMapMenu::show(const Target& p) {
  // The flag is good for one call: reading it also clears it, so the call that ends the choice of
  // a face is swallowed and the next one opens a menu again.
  if (std::exchange(crutch_emotion, false)) return;
  if (block_ && !is_block_) return;
  if (std::exchange(is_block_, false)) {
    block_ = true;
    scope.after(open_lock_time, [this] { block_ = false; });
  }
  const Handle<Group> layer = p.GR ? p.GR : game.MAIN.map_layer();
  if (!layer) return;
  hide(true);

  target_ = p;
  // On an object's own drawing the menu sits at that group's origin and so moves along with it. On
  // the map layer it needs the target's map position.
  const Point at = p.GR ? Point{} : p.position();
  GR = layer->add_group({.x = at.x, .y = at.y, .name = "older_ring_menu"});
  add_highlight(p, GR);
  const double side = ring_side(p.type);
  // For a cell only the ring moves to the touched place. The highlight stays at the menu's origin,
  // since it shows all four places at once.
  const Point offset = p.type == Type::plan ? libWORLD::offset_of(p.scr.sub) : Point{};
  const auto face = GR->add_group({.x = offset.x, .y = offset.y});
  face->add_image("interface/marker/ring.png", {.width = side, .height = side});
  for (const Button& button : buttons_of(p)) {
    // 0.4 of the ring's side: a ring 200 wide carries buttons of 80, centred 100 from its middle.
    const double button_side = side * 0.4;
    const auto drawn = face->add_image(button.picture, {.x = button.slot.x * side,
                                                        .y = button.slot.y * side,
                                                        .width = button_side,
                                                        .height = button_side,
                                                        .name = "older_menu_" + button.id});
    // It acts as the finger comes down, and keeps the finger, so that its lifting cannot tap what the action opens.
    drawn->on_touch([this, drawn, button](const Touch& touch) {
      if (touch.phase != TouchPhase::began) {
        if (touch.is_over()) drawn->release_focus(touch.finger);
        return true;
      }
      drawn->take_focus(touch.finger);
      // The action runs before the menu goes. A button that doesn't close makes no click here and
      // leaves the ring standing, as the teleport button does when it can't be paid for.
      if (button.closes) game.sound.click();
      if (button.action) button.action();
      if (button.closes) hide(button.at_once);
      return true;
    });
  }
  // A count of 0 still gets a badge; only a negative one, the default, means that there is no
  // stock to show.
  if (p.type == Type::mini_mine && p.collect.count >= 0) add_stock(p, side);
  // Set after `hide(true)`, which resets both fields. The army is also selected, so that what
  // follows concerns the army whose ring is open.
  if (p.type == Type::army && !p.enemy) {
    army = true;
    num_army = p.info.id;
    game.armyWORLD.select_by_id(p.info.id);
  }
  // Raises the menu again and again, so that objects drawn later don't stay above it. `hide`
  // cancels the timer, and the tick also cancels itself once `GR` is empty.
  front_ = scope.every(30, [this] {
    if (!GR) return front_.cancel();
    GR->to_front();
  });
  showed_ = true;
}

// Drawn before the ring's face, and so beneath it. The player's own army gets none.
void svcMapMenu::add_highlight(const Target& p, const Handle<Group>& menu) {
  if (p.type == Type::army && !p.enemy) return;
  // The picture's name spells out the four places in order: `ma` of {1, 0, 1, 1} gives
  // "area/access/1011.png". The flags must therefore be single digits, 0 or 1.
  if (p.type == Type::plan) {
    menu->add_image(fmt::format("area/access/{}.png", fmt::join(p.ma, "")),
                    {.width = AREA.width, .height = AREA.height, .alpha = 0.3, .name = "older_menu_select"});
    return;
  }
  const double factor = p.type == Type::city ? 2 : highlight_factor(p.type);
  // Kinds 9 to 11 keep the highlight at their own height; kind 8 or 12 gets it 20 map pixels
  // lower.
  const bool lowered = p.type == Type::npc && (p.kind < 9 || p.kind > 11);
  menu->add_image(p.enemy ? "area/access/0000.png" : "area/access/1111.png", {.y = lowered ? npc_lowering : 0,
                                                                              .width = AREA.width / 2 * factor,
                                                                              .height = AREA.height / 2 * factor,
                                                                              .alpha = 0.3,
                                                                              .name = "older_menu_select"});
}

// Hangs on the lower edge of the ring. Icon and number are placed by the background's width after
// scaling: at a width of 100 the icon stands 29 left of the middle and the number 13 right of it.
// A mine that names no resource shows wood.
void svcMapMenu::add_stock(const Target& p, double side) {
  const auto badge = GR->add_group({.y = side * 0.5, .name = "older_menu_stock"});
  const double width = badge->add_image("markers/background.png", {.scale = side * 0.0045})->shown_width();
  badge->add_image("raw/" + (p.collect.res.empty() ? std::string("wood") : p.collect.res) + ".png",
                   {.x = -width * 0.29, .scale = side * 0.0016});
  badge->add_text(ci_norm(p.collect.count), {.font = "ubuntu", .size = side * 0.15, .color = black},
                  {.x = width * 0.13});
}

// Can be called with no menu open: the flags and the timer are reset first, and only the drawing
// is skipped.
void svcMapMenu::hide(bool flash) {
  army = false;
  num_army = 0;
  showed_ = false;
  front_.cancel();
  if (!GR) return;
  // `GR` is emptied before the fade starts. A new menu can then take the member while the old one
  // is still fading, and the tween's end removes the old group through its own handle, not the new
  // one.
  const Handle<Group> menu = std::exchange(GR, {});
  if (flash) return menu->remove();
  menu->tween({.time = fade_time, .alpha = 0, .tag = "tr_map_menu", .on_complete = [menu] { menu->remove(); }});
}

// Builds the list afresh for each opening, so stock, state and ownership are read at that moment.
// The player's own armies and castle branch off early; an enemy army falls through and shares the
// monster's case, with `is_npc` telling them apart.
std::vector<svcMapMenu::Button> svcMapMenu::buttons_of(const Target& p) {
  const Id id = p.info.id;
  // Makes an action from an id and a flag; nothing is sent until the button is pressed.
  const auto attack = [this](Id target, bool no_msg) {
    return [this, target, no_msg] { game.sockets.client.moveToAttack({.attack = target, .no_msg = no_msg}); };
  };
  // Turns the target's map pixels into the column and row that a bookmark is made of. The position
  // is copied now, so the bookmark is for where the object stood when the menu opened.
  const auto bookmark = [this, at = p.position()](Point) {
    return [this, at] {
      const Segment cell = libWORLD::get_params_pos_seg(at.x, at.y);
      new_marker({cell.column, cell.row});
    };
  };
  switch (p.type) {
    case Type::plan: return plan_buttons(p);
    case Type::army:
      if (!p.enemy) return own_army_buttons(p);
      [[fallthrough]];
    case Type::npc: {
      const bool is_npc = p.type == Type::npc;
      // An attack on an army of the player's alliance ends in a toast and sends no order, though
      // the menu closes as after any other press.
      std::vector<Button> buttons{{"attack", "interface/marker/attack.png", slot::top, [this, p, id, is_npc] {
                                     if (p.guild) return toast_error(game, "my_aliance");
                                     game.sockets.client.moveToAttack({.attack = id, .no_msg = is_npc});
                                     if (!is_npc) game.sound.play({.file = "map/pvp_2.mp3", .channel = Channel::other});
                                   }}};
      if (is_npc) {
        buttons.push_back({"info_npc", "interface/army/btn_army.png", slot::bottom, [this, p] {
                             // The info scene is asked for kind and level of at least 1, so a
                             // target that leaves them at their default of 0 still names a first
                             // entry.
                             game.SCENES.show<svcNpcInfo>(
                                 {.kind = std::max(p.kind, 1), .level = std::max(p.info.level, 1)});
                           }});
      } else {
        buttons.push_back({"info_other_army", "interface/army/btn_army.png", slot::bottom,
                           [this, owner = p.info.owner] { game.SCENES.get<svcPlayer>().get_scene(owner); }});
      }
      return buttons;
    }
    case Type::city:
      if (!p.enemy) return city_buttons(p);
      return {{"attack_city", "interface/marker/attack.png", slot::top,
               [this, p, id] {
                 // The alliance is tested before the shield, so a shielded castle of an ally gives
                 // the alliance toast. Only a castle that passes both is attacked.
                 if (p.guild) return toast_error(game, "my_aliance");
                 if (p.info.p > 0) return toast_error(game, "bull_shit");
                 game.sockets.client.moveToAttackCity(id);
                 game.sound.play({.file = "map/pvp.mp3", .channel = Channel::other});
               }},
              {"info_other_army", "interface/army/btn_army.png", slot::bottom,
               [this, owner = p.info.owner] { game.SCENES.get<svcPlayer>().get_scene(owner); }},
              {"spy", "interface/marker/spy_btn.png", slot::left, [this, p] { explore(p, false); }}};
    case Type::mini_mine:
      // The picture tells a free mine from a held one, while the press leads to `mine_loot` either
      // way, which passes the same difference on.
      return {{"loot", p.is_free ? "interface/marker/loot.png" : "interface/marker/attack.png", slot::top,
               [this, p] { mine_loot(p); }}};
    case Type::minion_big_mine: return {{"attack", "interface/marker/attack.png", slot::top, attack(id, false)}};
    case Type::big_mine: {
      std::vector<Button> buttons{{"info_big_mine", "interface/army/btn_army.png", slot::bottom, {}}};
      // The loot button is added only when the mine can be taken; otherwise the info button stands
      // alone.
      if (p.done) buttons.push_back({"loot", "interface/marker/attack.png", slot::top, [this, p] { mine_loot(p); }});
      return buttons;
    }
    case Type::ruin:
      return {{"hide", "interface/marker/btn_hide.png", slot::top, attack(id, true)},
              {"marker", "interface/marker/put_marker.png", slot::right, bookmark({})},
              {"info_ruin", "interface/marker/info.png", slot::bottom, [this] {
                 game.SCENES.show<svcMessage>({.title = game.TEXTS("_info_ruin.msg.1"),
                                               .text = game.TEXTS("_info_ruin.msg.2"),
                                               .btn = {{"yes", "OK"}}});
               }}};
    case Type::fort:
    case Type::minion_fort: return {{"marker", "interface/marker/put_marker.png", slot::top, bookmark({})}};
  }
  // Not reached for a listed type, as each one returns above; it covers a value outside the
  // enumeration.
  return {};
}

// The top slot holds one order at most: teleporting when the whole cell is free and no monster is
// near, else marching when the touched place can be reached. On a free cell with a monster beside
// it, marching is thus still offered. The bookmark is there in both cases and also when neither
// applies.
std::vector<svcMapMenu::Button> svcMapMenu::plan_buttons(const Target& p) {
  const Segment& scr = p.scr;
  const int sub = static_cast<int>(scr.sub);
  // Places are numbered from 1 and the flags from 0, so place 3 reads `ma[2]`. This test must come
  // first in `may_go`: a touch on none of the four places would index outside the array.
  const bool is_place = sub >= 1 && sub <= 4;
  const bool covered = p.seg > WorldGrid::kCovered;
  const auto& tile_flags = libWORLD::get_area_params(game.MAP.grid(), scr.column, scr.row).tile.flags.B;
  // On a covered cell the tile's own flags can open a place that `ma` reports as closed.
  // Teleporting gets no such exception, since `free` looks at `ma` alone.
  const bool may_go = is_place && (p.ma[sub - 1] == 1 || (covered && tile_flags[sub - 1] == 1));
  const bool free = std::ranges::all_of(p.ma, [](int flag) { return flag == 1; });
  const bool may_teleport = free && check_npc_area(scr.centre.x, scr.centre.y);
  const Point goal = scr.centre + libWORLD::offset_of(scr.sub);
  const CellPos cell{scr.column, scr.row};

  std::vector<Button> buttons;
  if (may_teleport) {
    const bool affordable =
        game.CONFIG.items.items.of(item_ids::potion_teleport) > 0 || game.CONFIG.res.of("ruby") >= teleport_price;
    // Without the potion or the rubies for one, the notice opens over the menu, which stays.
    buttons.push_back({.id = "teleport",
                       .picture = "interface/army/btn_teleport.png",
                       .slot = slot::top,
                       .action = [this, at = scr.centre, cell] { teleport(at, cell); },
                       .closes = affordable});
  } else if (may_go) {
    // The order takes whole map pixels, rounded down: 512.5 is sent as 512.
    buttons.push_back({"goto", "interface/marker/goto_there.png", slot::top,
                       [this, goal] { game.sockets.client.move({.x = std::floor(goal.x), .y = std::floor(goal.y)}); }});
  }
  buttons.push_back({"marker", "interface/marker/put_marker.png", slot::bottom, [this, cell] { new_marker(cell); }});
  return buttons;
}

// The state decides the buttons beside the army's info. "IDLE" gives party, home and emotion;
// "GATHERING" the same without party; "ESCAPE" boost and home; "BACK_HOME" only camp; any other
// state home and camp. Party and boost share the right slot, emotion and camp the left one, which
// works because no state offers both of a pair.
std::vector<svcMapMenu::Button> svcMapMenu::own_army_buttons(const Target& p) {
  std::vector<Button> buttons{
      {"info_my_army", "interface/army/btn_army.png", slot::top, [this] { game.SCENES.show<svcInfoArmies>(); }}};
  const auto home = [this] {
    game.sockets.client.moveToHome();
    game.sound.play(horn());
  };
  const Point at = p.position();
  if (p.state == "IDLE" || p.state == "GATHERING") {
    if (p.state == "IDLE") {
      buttons.push_back({"party", "interface/army/btn_group.png", slot::right, [this] {
                           // An alliance of 0 means that the player is in none, so the gathering
                           // isn't asked for.
                           if (game.CONFIG.user_info.profile.alliance == 0)
                             return toast(game, game.TEXTS("gathring.err1"));
                           game.sockets.client.gathering();
                         }});
    }
    buttons.push_back({"home", "interface/army/goto_castle.png", slot::bottom, home});
    buttons.push_back({"emotion", "interface/marker/emotion.png", slot::left,
                       [this, at] { game.EMO.create({.obj = {.x = at.x, .y = at.y}}); }});
    return buttons;
  }
  if (p.state == "ESCAPE")
    buttons.push_back({"boost", "interface/army/btn_boost.png", slot::right, [this] { check_morale(); }});
  if (p.state != "BACK_HOME") buttons.push_back({"home", "interface/army/goto_castle.png", slot::bottom, home});
  if (p.state != "ESCAPE") {
    buttons.push_back({"camp", "interface/army/btn_camp.png", slot::left, [this, at] {
                         // Camps in the middle of the cell where the army was when the menu
                         // opened, not at its exact position.
                         const Point centre = libWORLD::get_params_pos_seg(at.x, at.y).centre;
                         game.sockets.client.move({.x = centre.x, .y = centre.y});
                       }});
  }
  return buttons;
}

// Fireworks and the castle's info compete for the left slot: with at least one salute in stock the
// fireworks take it. The stock is read on opening, so once the last one is used the info button
// returns with the next menu.
std::vector<svcMapMenu::Button> svcMapMenu::city_buttons(const Target& p) {
  const Point at = p.position();
  const bool has_fireworks = game.CONFIG.items.items.of(item_ids::salute) > 0;
  std::vector<Button> buttons{{.id = "in_city",
                               .picture = "interface/marker/in_town.png",
                               .slot = slot::bottom,
                               .action = [this] { game.SCENES.get<svcDownPanel>().inTown(); },
                               .at_once = true},
                              {"emotion_city", "interface/marker/emotion.png", slot::top,
                               [this, at] { game.EMO.create({.obj = {.x = at.x, .y = at.y}, .city = true}); }},
                              {"home", "interface/marker/gohome_btn.png", slot::right, [this] {
                                 game.sockets.client.moveToHome();
                                 game.sound.play(horn());
                               }}};
  if (has_fireworks) {
    buttons.push_back({"fireworks", "interface/marker/fireworks.png", slot::left, [this] { fireworks(); }});
  } else {
    buttons.push_back({"spy", "interface/army/btn_army.png", slot::left, [this, p] { explore(p, true); }});
  }
  return buttons;
}

void svcMapMenu::mine_loot(const Target& p) {
  // Taking a held mine may end the castle's protection: the order refreshes the bonuses first, asks when it would,
  // and sends nothing when the refresh fails.
  game.sockets.client.moveToAttack({.attack = p.info.id, .no_msg = p.is_free});
}

// For the player's own castle the findings are marked as such before the scene opens; another's
// castle goes to the live map menu, which shows the result itself.
void svcMapMenu::explore(const Target& p, bool my_city) {
  if (!my_city) return game.menuWORLD.show_info_castle(p.info.owner, p.info.level);
  rings::explore_castle(game, p.info.owner, p.info.level, [this](CastleIntelligence found) {
    found.my_city = true;
    game.SCENES.show<svcMy_info_castle>(found);
  });
}

// `x` and `y` are the cell's column and row here, not map pixels.
void svcMapMenu::new_marker(CellPos cell) { game.SCENES.show(&svcNewMarker::menu, {.x = cell.x, .y = cell.y}); }

// The title and the button are the same for each failure; `text_key` picks the sentence below
// "error_server".
void svcMapMenu::message(const std::string& text_key) {
  game.SCENES.show<svcMessage>({.title = game.TEXTS("error_server.title"),
                                .text = game.TEXTS("error_server", text_key),
                                .btn = {{"no", game.TEXTS("error_server.btn")}}});
}

// A potion in stock is used before rubies are spent. Without one, exactly 200 rubies are enough,
// while 199 lead to the notice that offers the item store. The stock is read again here because it
// may have changed since the ring was drawn.
void svcMapMenu::teleport(Point at, CellPos cell) {
  const bool has_potion = game.CONFIG.items.items.of(item_ids::potion_teleport) > 0;
  if (!has_potion && game.CONFIG.res.of("ruby") < teleport_price) {
    game.SCENES.show(&svcNotice::warning, {.msg = game.TEXTS("error_server.no_200_ruby"),
                                           .event = [this] { rings::open_item_store(game); },
                                           .block = true});
    return;
  }
  const std::string question = has_potion ? "army_msg.teleport" : "army_msg.teleport2";
  const auto text = [&](int line) { return game.TEXTS(question, line); };
  // Runs after this function has returned, so it captures by value. The way to pay is fixed when
  // the question is put, in keeping with the text that the player agreed to.
  const auto yes = [this, has_potion, at, cell] { has_potion ? use_teleport(at, cell) : buy_teleport(at, cell); };
  game.SCENES.show<svcMessage>({.title = text(4), .text = text(1), .btn = {{"yes", text(2), yes}, {"no", text(3)}}});
}

// Sends the cell's centre in map pixels, but keeps the cell itself for `CONFIG.home`. Home moves
// only after the server has confirmed, so a failed request leaves it where it was.
void svcMapMenu::use_teleport(Point at, CellPos cell) {
  Request request = game.cgi.users.useItem;
  request.body = {{"target", castle_target}, {"id", item_ids::potion_teleport}, {"x", at.x}, {"y", at.y}};
  game.api.cgi_perform(request, [this, cell](const Reply& reply) {
    if (!reply.ok()) return message("connect");
    if (!reply.succeeded()) return message("using");
    game.LOG.dispatch({.action = "items", .result = "use", .target = db_items().of(item_ids::potion_teleport)});
    game.CONFIG.items.update(reply.json["items"]);
    game.CONFIG.home = cell;
  });
}

// Two requests in a row: the potion is bought, and only a successful reply leads on to using it.
// Resources and items are stored in between, so they already reflect the purchase if the second
// request fails.
void svcMapMenu::buy_teleport(Point at, CellPos cell) {
  Request request = game.cgi.users.buy;
  request.body = {{"item", item_ids::potion_teleport}, {"count", 1}};
  game.api.cgi_perform(request, [this, at, cell](const Reply& reply) {
    if (!reply.ok()) return message("connect");
    if (!reply.succeeded()) return message("use_potion2");
    game.SCENES.get<svcRes>().update(reply.value<Resources>("resources"));
    game.CONFIG.items.update(reply.json["items"]);
    use_teleport(at, cell);
  });
}

void svcMapMenu::fireworks() {
  Request request = game.cgi.users.useItem;
  request.body = {{"target", game.CONFIG.user_info.id}, {"id", item_ids::salute}};
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.ok()) return message("connect");
    if (!reply.succeeded()) return message("using");
    game.CONFIG.items.update(reply.json["items"]);
  });
}

// Asks the server for the armies first, so the decision rests on current unit counts. The army is
// looked up by `CONFIG.arms.select`, not by the menu's target. A lost connection is reported, but
// a refused request, an army missing from the reply or one without `chunk` ends silently.
void svcMapMenu::check_morale() {
  game.api.cgi_perform(game.cgi.users.getArmies, [this](const Reply& reply) {
    if (!reply.ok()) return message("connect");
    if (!reply.succeeded()) return;
    const auto armies = reply.value<Rows<Troops>>("armies");
    const Troops* selected = armies.get(game.CONFIG.arms.select);
    if (!selected || !selected->chunk) return;
    selected->chunk->total() > panic_limit ? game.api.army_boost() : toast(game, game.TEXTS("army_msg.army_panic"));
  });
}

}  // namespace brisolt
