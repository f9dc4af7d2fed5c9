/*
 * Describes the rings for the player's own army and for somebody else's, and carries out the
 * orders behind their buttons. The orders name no army of the player's, so each wrapped action of
 * an own army selects that army first. Two of those actions also move the army lesson of the
 * tutorial one step on, provided that the lesson was waiting for just that tap.
 */
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "military/svc_info_armies.h"
#include "military/svc_info_group_armies.h"
#include "profile/svc_player.h"
#include "tutorial/map_lessons.h"
#include "tutorial/map_tutorial.h"
#include "ui/kit/toast.h"
#include "world/armies/rings/ring_actions.h"
#include "world/armies/rings/rings.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_menu.h"

namespace brisolt::rings {
namespace {

constexpr Amount panic_limit = 300;  ///< An army of no more soldiers cannot be rallied.

svcSound::Params war_cry() { return {.file = "map/pvp_2.mp3", .channel = Channel::other}; }

/// The button that the tutorial wants tapped; empty for none.
std::string tutorial_button(const Game& game) {
  // The strings must equal the `name` of a button in `own_army`, because the ring finds the button
  // to point at by its name.
  switch (army_hint(game.coreTUTORIAL)) {
    case ArmyHint::open_its_screen: return "info";
    case ArmyHint::send_it_home: return "castle";
    case ArmyHint::none: break;
  }
  return {};
}

void advance_tutorial(Game& game, ArmyHint followed, int next_step) {
  // Without the pointer, or while another hint is due, the tap is an ordinary one and the lesson
  // stays where it is. The hint has to be compared before `set_bit` stores the next step.
  if (!game.menuWORLD.has_pointer() || army_hint(game.coreTUTORIAL) != followed) return;
  game.menuWORLD.hide();
  game.coreTUTORIAL.set_bit(army_lesson, next_step);
  game.mapTUTORIAL.check_events();
}

void show_own_army(Game& game, const TapData& army) {
  // A group has a screen of its own and is no part of the lesson, so this returns before the
  // tutorial is advanced. The screen of a lone army gets no id, as the army was selected before
  // this ran.
  if (army.armies > 0) return game.SCENES.show<svcInfoGroupArmies>({.id = army.id});
  game.SCENES.show<svcInfoArmies>();
  advance_tutorial(game, ArmyHint::open_its_screen, army_screen_opened);
}

void recall(Game& game) {
  send_home(game);
  advance_tutorial(game, ArmyHint::send_it_home, army_sent_home);
}

// Describes the one field that is wanted from each army in the reply. It is optional so that an
// army without `chunk` can be told from one with no soldiers.
struct Troops {
  std::optional<UnitCounts> chunk;
  void fields(auto& field) { field("chunk", chunk); }
};

// Fetches the armies anew, so the server's present count of soldiers decides and not the stored
// one. The selected army is looked up when the reply arrives, not when the button is pressed.
void check_morale(Game& game) {
  game.api.cgi_perform(game.cgi.users.getArmies, [&game](const Reply& reply) {
    if (!reply.succeeded()) return toast_error(game, "connect");
    const auto armies = reply.value<Rows<Troops>>("armies");
    const Troops* selected = armies.get(game.CONFIG.arms.select);
    if (!selected || !selected->chunk) return;
    // The limit itself still counts as too few: 300 soldiers bring up the panic toast, 301 ask for
    // the boost.
    selected->chunk->total() > panic_limit ? game.api.army_boost() : toast(game, game.TEXTS("army_msg.army_panic"));
  });
}

void attack_army(Game& game, const TapData& army) {
  // The attack button is shown on allied armies too, so the refusal has to happen here, before any
  // order is sent.
  if (is_allied(game, army.alliance)) return toast_error(game, "my_aliance");
  attack(game, army.id);
  game.sound.play(war_cry());
}

void show_foreign_army(Game& game, const TapData& army) {
  // A group is opened by its own id, whereas for a lone army the profile of its owner is shown.
  if (army.armies > 0) return game.SCENES.show<svcInfoGroupArmies>({.id = army.id});
  game.SCENES.get<svcPlayer>().get_scene(army.owner);
}

}  // namespace

Ring own_army(Game& game, const TapData& army) {
  // Orders go to the selected army, and the panel may have selected another since the ring opened.
  const auto for_it = [&game, id = army.id](Action action) {
    // The id is copied because the button is pressed after this call has returned. Selecting must
    // come before `action`, or the order would go to whichever army the panel holds at that
    // moment.
    return [&game, id, action = std::move(action)] {
      game.armyWORLD.select_by_id(id);
      action();
    };
  };
  // `morale` and `create_group` share the right slot. An army cannot be in ESCAPE and IDLE at
  // once, so at most one of them is shown, and new conditions must keep them apart.
  return {.origin = army.pos,
          .buttons = {{.name = "info", .stem = "btn_info", .slot = ring_slot::top, .action = for_it([&game, army] {
                                                                                     show_own_army(game, army);
                                                                                   })},
                      {.name = "smile", .stem = "btn_smile", .slot = ring_slot::left, .side = 0.40},
                      {.name = "castle", .stem = "btn_castle", .slot = ring_slot::bottom, .action = for_it([&game] {
                                                                                            recall(game);
                                                                                          })},
                      {.name = "morale",
                       .stem = "btn_moral",
                       .slot = ring_slot::right,
                       .side = 0.44,
                       .shown = army.army_state() == ArmyState::ESCAPE,
                       .action = for_it([&game] { check_morale(game); })},
                      {.name = "create_group",
                       .stem = "btn_create_group",
                       .slot = ring_slot::right,
                       .side = 0.44,
                       .shown = army.alliance > 0 && army.army_state() == ArmyState::IDLE,
                       .action = for_it([&game] { game.sockets.client.gathering(); })}},
          .pointer = tutorial_button(game)};
}

Ring foreign_army(Game& game, const TapData& army) {
  // The actions hold copies of `army` or of its id, since they run after the reference has ended.
  // The attack button replaces the usual click with the war cry.
  return {.origin = army.pos,
          .buttons = {
              {.name = "attack",
               .stem = "btn_attack",
               .slot = ring_slot::top,
               .side = 0.48,
               .press_sound = war_cry(),
               .action = [&game, army] { attack_army(game, army); }},
              {.name = "info",
               .stem = "btn_info",
               .slot = ring_slot::bottom,
               .side = 0.40,
               .action = [&game, army] { show_foreign_army(game, army); }},
              {.name = "connect_group",
               .stem = "btn_connect_group",
               .slot = ring_slot::right,
               .side = 0.44,
               .shown = army.alliance > 0 && army.army_state() == ArmyState::GATHERING,
               .action = [&game, id = army.id] { game.sockets.client.moveToGathering(id); }},
          }};
}

}  // namespace brisolt::rings
