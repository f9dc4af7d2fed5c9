// What the items screen's buttons do: use an item, open a chest at once, equip a thing.

#include <fmt/format.h>

#include "account/lib_avatar_manager.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "economy/item_refusal.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rules/item_records.h"
#include "economy/svc_chest_break.h"
#include "economy/svc_info_purch.h"
#include "economy/svc_inventory.h"
#include "economy/svc_items.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "events/svc_new_year_tree.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/rules/lib_world.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

// The scale is read before the first tween and handed to its completion, so the button returns to
// its own size even where that is not 1.
void pulse(const Handle<Image>& button) {
  const Scale normal = button->scale();
  button->tween({.time = 100,
                 .scale = Scale(normal.x * 1.1, normal.y * 1.1),
                 .tag = "tr_items_player",
                 .on_complete = [button, normal] { button->tween({.time = 200, .scale = normal}); }});
}

}  // namespace

// Sends the chosen entry one of three ways: a chest opens its own screen and closes this one, the
// avatar potion asks for consent first, and the rest goes to the server through `use_item`.
// Nothing happens while an earlier use still holds `order_act`.
void svcItems::activation() {
  if (!order_act.free()) return;
  const Entry* chosen = get_select();
  if (!chosen) return;
  pulse(GUI.btn_active);
  if (is_chest(chosen->id)) {
    const ItemId chest = chosen->id;
    game.SCENES.show(&svcChestBreak::create, chest);
    return close();
  }
  if (chosen->id == item_ids::potion_avatar) return use_avatar_potion();
  use_item(*chosen);
}

// Each step starts the next: agreeing in the box opens the picture picker, and its success sends
// the picture in the request's body. Declining has no event, so nothing is sent.
void svcItems::use_avatar_potion() {
  const auto upload = [this] {
    game.avatarMANAGER.showSelectPopup({.success = [this] {
      auto request = game.cgi.avatars.set;
      request.body["avatar"] = libAvatarManager::getBinBase64(game.avatarMANAGER.getPath());
      game.api.cgi_perform(request, [this](const Reply& reply) {
        if (!reply.succeeded() && reply.error() == 51) toast_error(game, "big_file_size");
      });
    }});
  };
  game.SCENES.show(&svcMessage::show,
                   {.title = game.TEXTS("gui.attention_title"),
                    .text = game.TEXTS("gui.avatar_attention"),
                    .align = Align::left,
                    .btn = {{"agree", game.TEXTS("gui.agree"), upload}, {"cansel", game.TEXTS("gui.cansel")}},
                    .is_top = true,
                    .text_size = 0.035});
}

void svcItems::use_item(const Entry& chosen) {
  // The grid may change before the reply comes, so the tab and id are copied instead of a
  // reference to the entry being kept.
  const Used used{chosen.type, chosen.id};
  // The salute is aimed at the player's own id, which `took_item` compares again before it moves
  // the view to the castle.
  const int target = chosen.id == item_ids::salute ? static_cast<int>(game.CONFIG.user_info.id) : chosen.target;
  auto request = game.cgi.users.useItem;
  request.body["id"] = chosen.id;
  request.body["target"] = target;
  // The hold is captured by the reply's handler and lasts as long as it does, so `activation`
  // turns away further presses while the request runs.
  game.api.cgi_perform(
      request, [this, used, target, busy = order_act.hold()](const Reply& reply) { took_item(used, target, reply); });
}

// The items, VIP record and things of the reply go into the config before the bonuses are updated
// and the used entry is redrawn. The save comes last, so it follows all of these changes.
void svcItems::took_item(const Used& used, int target, const Reply& reply) {
  if (!reply.ok()) return toast_error(game, "connect");
  if (!reply.succeeded()) {
    show_item_refused(game);
    return game.DATA.save();
  }

  Config& config = game.CONFIG;
  const ItemId id = used.id;
  game.LOG.dispatch(is_artefact(id) ? TaskEvent{.action = "artefacts", .result = "use", .target = db_items().of(id)}
                                    : TaskEvent{.action = "items", .result = "use", .target = use_event_target(id)});
  take_items(config.items, reply.json["items"]);
  // The record is read into the config first, so the event carries the level after the use, not
  // the one before.
  if (reply.read("vip", config.vip_info) && reply.json["vip"]["lvl"]) {
    game.LOG.dispatch({.action = "vip", .result = "level", .target = std::to_string(config.vip_info.lvl)});
  }
  bool rebuilt = false;
  if (const auto things = reply.json["things"] ? read_things(reply.json["things"]) : std::nullopt) {
    // The gain is the difference between the held things and the new ones, so it has to be taken
    // before the next line replaces the held ones.
    game.infoPurch.buyThings({.capt = game.TEXTS("craft.received"), .things = things_gained(config.things, *things)});
    config.things = *things;
    refresh(ItemTab::things);
    refresh(ItemTab::items);
    // These two tabs have just been refreshed. `comp_act_item` lowers the shown count by one, so
    // running it on them as well would count the same use twice.
    rebuilt = used.tab == ItemTab::items || used.tab == ItemTab::things;
  }
  game.api.update_bonuses();
  if (const std::string sound = artefact_sound(id); !sound.empty()) {
    game.sound.play({.file = sound, .channel = Channel::effect});
  }
  if (id == item_ids::salute && target == config.user_info.id) {
    // Without a known castle the jump is left out, but the town is still hidden and the items
    // screen still closes.
    if (config.world.my_castle) {
      const Segment cell = libWORLD::get_params_pos_seg(config.world.my_castle->x, config.world.my_castle->y);
      game.SCENES.get<svcWorld>().teleport({.x = static_cast<double>(cell.column),
                                            .y = static_cast<double>(cell.row),
                                            .is_segment = true,
                                            .is_refresh = true,
                                            .is_save = true});
    }
    if (game.SCENES.is_showed(Scene::TOWN)) {
      game.SCENES.hide(Scene::TOWN);
      game.SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
    }
    if (showed()) close();
  } else if (!rebuilt) {
    comp_act_item(used);
  }
  game.DATA.save();
}

// Changes the one entry whose piece was used instead of redoing the grid. An artefact keeps its
// cell even at 0, a stack with pieces left gets a new number and an effect, and an emptied cell is
// filled from the grid's end. Nothing is done if the screen has closed or the entry has gone since
// the request was sent.
void svcItems::comp_act_item(const Used& used) {
  if (!showed()) return;
  Grid* grid = grid_of(used.tab);
  if (!grid) return;
  const auto found = std::ranges::find(grid->icon, used.id, &Entry::id);
  if (found == grid->icon.end()) return;
  Entry& used_entry = *found;
  // This lowers the count in the grid's entry; the config already took the reply's items in
  // `took_item`.
  --used_entry.count;

  if (used.tab == ItemTab::artefacts) {
    used_entry.count_text->set_text(std::to_string(std::max<Amount>(used_entry.count, 0)));
    // Another artefact may have been selected while the request ran, so the button and its label
    // change only if the used one is still selected.
    const bool selected = selected_ && selected_->tab == used.tab && selected_->id == used.id;
    if (selected) {
      GUI.btn_active->set_visible(used_entry.count > 0);
      if (const auto label = GR->find("btn_active_label")) label->set_visible(used_entry.count > 0);
    }
    update_act();
    if (const auto* anims = grid->anims.get(used.id); anims && !anims->empty()) {
      anims->front()->set_frame(1);
      anims->front()->play();
    }
    return;
  }

  if (used_entry.count > 0) {
    used_entry.count_text->set_text(times(std::to_string(used_entry.count)));
    // The effect of the use before may still be playing, so it is removed before its handle is
    // replaced.
    GUI.effect->remove();
    GUI.effect = game.libANIMATION.play(
        grid->scroll->content(), "power_up",
        {.x = used_entry.icon->x(), .y = used_entry.icon->y(), .scale = Scale(cell_pitch_ / 180)}, 1);
    // The handler keeps the handle of this very effect. Reading `GUI.effect` at the end could
    // remove a newer one that has taken its place.
    GUI.effect->on_end([effect = GUI.effect] { effect->remove(); });
    return;
  }

  // The last piece is gone: the grid's last entry takes the emptied cell.
  const int emptied = used_entry.nm;
  // The selection and the nodes go first, while `used_entry` still refers to the emptied entry.
  // Below, its place in the vector is overwritten or popped, which is why `emptied` was copied.
  unselect();
  used_entry.icon->remove();
  used_entry.count_text->remove();
  // `nm` counts from 1 and the vector from 0. In a grid of five, emptying cell 2 moves the fifth
  // entry to index 1 and gives it `nm` 2; emptying cell 5 needs no move.
  const bool was_last = emptied == std::ssize(grid->icon);
  if (!was_last) {
    Entry moved = std::move(grid->icon.back());
    grid->icon.pop_back();
    moved.nm = emptied;
    place_entry(*grid, moved);
    grid->icon[emptied - 1] = std::move(moved);
    sel_item(used.tab, grid->icon[emptied - 1].id);
    return;
  }
  grid->icon.pop_back();
  GUI.name->set_text("");
  GUI.desc->set_text("");
  GUI.btn_active->set_visible(false);
  if (const auto label = GR->find("btn_active_label")) label->set_visible(false);
  // The grid may be empty now, so the texts and the button were cleared first; if entries remain,
  // the new last one is selected.
  if (!grid->icon.empty()) sel_item(used.tab, grid->icon.back().id, true);
}

void svcItems::open_chest() {
  if (!order_open_click.free()) return;
  const Entry* chosen = get_select();
  // Each id that passes `is_chest` must have a value in `quick_open_chance`, which is dereferenced
  // below.
  if (!chosen || !is_chest(chosen->id)) return;
  const ItemId chest = chosen->id;
  const bool won = roll_wins(game.engine.random.between(1, 100), *quick_open_chance(chest));
  auto request = game.cgi.users.open_chest;
  request.body["typeChest"] = chest;
  request.body["result"] = won;
  game.api.cgi_perform(request, [this, chest, won, busy = order_open_click.hold()](const Reply& reply) {
    opened_chest(chest, won, reply);
  });
}

void svcItems::opened_chest(ItemId chest, bool won, const Reply& reply) {
  if (!reply.ok()) return toast_error(game, "connect");
  if (!reply.succeeded()) return toast_error(game, "error_chest_break");
  Config& config = game.CONFIG;
  // The refreshes come before this, so the chest is found again by its id. If the screen has
  // closed or no such chest is left, the selection is not touched.
  const auto select_chest_again = [this, chest] {
    if (showed() && entry(ItemTab::items, chest)) sel_item(ItemTab::items, chest, true);
  };
  if (!won) {
    game.LOG.dispatch({.action = "chests", .result = "failed", .target = chest});
    game.MINI_TIPS.show(game.TEXTS("chest_break.locked"));
    take_items(config.items, reply.json["items"]);
    refresh(ItemTab::items);
    return select_chest_again();
  }

  game.LOG.dispatch({.action = "chests", .result = "open_chest", .target = chest});
  game.MINI_TIPS.show(game.TEXTS("chest_break.opened"));
  // A win takes one chest off and adds the listed items to what is held, while the lost try above
  // hands the reply's items to `take_items`, as a used item does.
  take_one(config.items, chest);
  const ItemCounts items = listed_items(reply.json["items"]);
  Resources res;
  const bool has_resources = reply.read("resources", res);
  // The rise is measured against the held resources, so it is taken before `svcRes` gets the new
  // totals. Without resources in the reply the gain is empty.
  const Resources gained = has_resources ? risen(config.res, res) : Resources{};
  add_items(config.items, items);
  if (has_resources) game.SCENES.get<svcRes>().update(res);
  game.DATA.save();
  // The config, the resource panel and the save are done by now, so a screen closed in the
  // meantime misses only the display.
  if (!showed()) return;
  update_counters();
  show_loot(items, gained);
  refresh(ItemTab::items);
  refresh(ItemTab::artefacts);
  select_chest_again();
}

void svcItems::show_loot(const ItemCounts& items, const Resources& res) {
  GUI.loot->remove();
  GUI.loot = GR->add_group({.x = centerX, .y = -_H * 0.2});
  // The order sets the layers: the background comes in front of the grid and dims it, then the
  // loot comes in front of the background.
  GUI.bg->to_front();
  GUI.bg->set_alpha(0.5);
  GUI.loot->to_front();
  GUI.loot->tween({.time = 500, .y = centerY, .tag = "tr_chest_open_items"});
  game.SCENES.show(
      &svcInventory::create,
      svcInventory::Params{
          .gr = GUI.loot, .width = 3, .height = 3, .item = items, .res = res, .event = [this, opening = opening()] {
            // The loot view may call back after this opening of the screen has ended, and then the
            // background is left alone.
            if (!opening.alive()) return;
            GUI.bg->set_alpha(1);
            GUI.bg->to_back();
          }});
}

// Event goods and tree decorations go to the tree, a thing with one slot goes straight on, and one
// with more asks which slot. A thing without a slot or a reference row does nothing beyond the
// button's pulse.
void svcItems::clothe() {
  if (!order_clothe.free()) return;
  const Entry* chosen = get_select();
  if (!chosen || chosen->type != ItemTab::things) return;
  pulse(GUI.btn_clothe);
  if (chosen->id >= item_ids::first_event_good && chosen->id <= item_ids::last_tree_decoration) {
    return hang_on_tree(*chosen);
  }
  const ThingRow* thing = game.REFERENCE.things.get(chosen->id);
  if (!thing || thing->target.empty()) return;
  const ThingId id = chosen->id;
  if (thing->target.size() == 1) return equip(id, thing->target.front());

  const auto texts = game.TEXTS.list("gui.slots_info");
  // The event runs after this method has returned, so it copies the id and the slot, while `texts`
  // is needed only as the choice is built.
  const auto slot_choice = [&](const char* key, int slot) {
    // Either slot puts the thing on, so neither is the quiet face of a button that only closes.
    return svcMessage::Choice{.key = key,
                              .title = texts.at(2) + std::to_string(slot),
                              .event = [this, id, slot] { equip(id, slot); },
                              .meaning = ButtonMeaning::neutral};
  };
  // Things with no slot or one have returned above, so `target` has at least two entries and both
  // indexes hold.
  game.SCENES.show(&svcMessage::img,
                   {.title = texts.at(0),
                    .text = texts.at(1) + chosen->name + ".",
                    .img = {{.file = thing_picture(*thing)}},
                    .btn = {slot_choice("b_slot", thing->target[0]), slot_choice("a_slot", thing->target[1])}});
}

// The tree decides: if it does not attach the item, there is no sound, no box and no refresh.
void svcItems::hang_on_tree(const Entry& chosen) {
  if (!game.SCENES.get<svcNewYearTree>().attach_item(chosen.id)) return;
  game.sound.play({.file = "ui/dress.mp3"});
  const auto texts = game.TEXTS.list("gui.equip_comp");
  game.SCENES.show(&svcMessage::img, {.title = texts.at(0),
                                      .text = texts.at(1),
                                      .img = {{.file = item_picture(chosen.id)}},
                                      .btn = {{"no", texts.at(2)}}});
  refresh(ItemTab::events);
}

void svcItems::equip(ThingId thing, int slot) {
  // This may run from the slot box, long after the check in `clothe`, so the order is tested again
  // before anything is sent.
  if (!order_clothe.free()) return;
  auto request = game.cgi.users.toSlot;
  request.body["slot"] = slot;
  request.body["idThing"] = thing;
  game.api.cgi_perform(request, [this, thing, busy = order_clothe.hold()](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    // The handler keeps the id and looks the row up when the reply comes; a missing row gives an
    // empty picture name.
    const ThingRow* row = game.REFERENCE.things.get(thing);
    const std::string picture = row ? thing_picture(*row) : std::string();
    if (!reply.succeeded()) {
      const auto texts = game.TEXTS.list("gui.use_item_error_2");
      return game.SCENES.show(
          &svcMessage::img,
          {.title = texts.at(0), .text = texts.at(1), .img = {{.file = picture}}, .btn = {{"canceled", texts.at(2)}}});
    }
    if (const auto things = read_things(reply.json["things"])) game.CONFIG.things = *things;
    game.sound.play({.file = "ui/dress.mp3", .channel = Channel::effect});
    const auto texts = game.TEXTS.list("gui.equip_comp");
    game.SCENES.show(
        &svcMessage::img,
        {.title = texts.at(0), .text = texts.at(1), .img = {{.file = picture}}, .btn = {{"no", texts.at(2)}}});
    refresh(ItemTab::things);
  });
}

}  // namespace brisolt
