/*
 * Shows a castle's figures above two scout slots and up to four sortie buttons. The figures are
 * drawn once, while the slots and buttons live in a group of their own that is thrown away and
 * rebuilt from shown_ whenever newer intelligence arrives. A sortie that the server accepts leads
 * to a new exploration, whose answer comes back through refresh to the same drawing code. The
 * chosen scout is kept in selected_ and read only when a sortie button is used.
 */
#include "military/reports/svc_info_castle.h"

#include "core/game.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "ui/kit/look.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/toast.h"
#include "world/armies/rings/rings.h"

namespace brisolt {
namespace {

constexpr Size panel_size{960, 900};
constexpr double slot_y = 55;
constexpr double slot_x = 200;

// The label is a text key under "info_castle"; the order is the word sent to the server and also
// names the button. They differ for theft ("burglary") and fire ("burn"), so one can't stand in
// for the other.
struct Sortie {
  const char* label;
  const char* order;
};
constexpr Sortie sorties[] = {
    {"theft", "burglary"}, {"set_fire", "burn"}, {"sabotage", "sabotage"}, {"poison", "poison"}};

}  // namespace

// The order matters: draw_sorties reads shown_ and adds its group to panel_, and it leaves
// selected_ alone when no scout is free, so a choice from an earlier showing has to be cleared
// first.
void svcInfo_castle::show(const Params& params) {
  shown_ = params;
  selected_ = 0;
  panel_ = open_panel("interface/scouts/panel.png", panel_size);
  panel_.label(game.TEXTS("info_castle.title"),
               {.y = -panel_size.height / 2 + 55, .size = 48, .color = colors::gold, .room = 800, .font = font_title});
  draw_figures(panel_, shown_, -250);
  draw_sorties();
}

void svcInfo_castle::refresh(const CastleIntelligence& intelligence) {
  if (!showed() || intelligence.url != shown_.url) return;
  shown_ = intelligence;
  draw_sorties();
}

void svcInfo_castle::refresh_data(MergedRefresh::Ticket ticket) {
  if (!showed()) return;
  const Id url = shown_.url;
  rings::explore_castle(game, url, shown_.level, opening().guard([this, url, ticket](CastleIntelligence found) {
    // The answer is marked with the url that was asked for, because refresh drops intelligence
    // whose url is not the one on show.
    found.url = url;
    refresh(found);
  }));
}

void svcInfo_castle::draw_sorties() {
  sorties_->remove();
  sorties_ = panel_.group->add_group();
  const Pane part(game, sorties_);
  part.label(game.TEXTS("info_castle.sortie"), {.y = -60, .size = 40, .color = colors::gold, .room = 800});

  // A redraw puts the choice back on the first free scout, even if the player had picked the other
  // one. With none free, selected_ keeps its old value, but then no sortie buttons are drawn.
  const auto first_free = first_free_scout(shown_);
  if (first_free) selected_ = shown_.scouts[*first_free].id;
  bool any_scout = false;
  for (std::size_t slot = 0; slot < 2; ++slot) {
    const CastleIntelligence::Scout scout =
        slot < shown_.scouts.size() ? shown_.scouts[slot] : CastleIntelligence::Scout{};
    any_scout = any_scout || scout.exist;
    const double x = slot == 0 ? -slot_x : slot_x;
    // An empty first_free equals no slot, so neither ring is lit when no scout is free.
    part.image("interface/scouts/light_circle.png", {.x = x,
                                                     .y = slot_y,
                                                     .fit_height = 190,
                                                     .visible = first_free == slot,
                                                     .name = "ring_" + std::to_string(slot + 1)});
    const auto icon = part.image("interface/scouts/scout_icon.png",
                                 {.x = x, .y = slot_y, .fit_height = 160, .name = "scout_" + std::to_string(slot + 1)});
    if (!scout.exist) {
      set_grey(icon, false);
      part.label(game.TEXTS("info_castle.error_"), {.x = x, .y = slot_y + 115, .size = 32, .room = 320});
      continue;
    }
    part.label(game.TEXTS("info_castle.points") + ": " + std::to_string(std::max(scout.ap, 0)),
               {.x = x, .y = slot_y + 115, .size = 32, .room = 320});
    if (!scout.free) {
      part.image("interface/armystatus/wait.png", {.x = x + 65, .y = slot_y - 55, .fit_height = 70});
      continue;
    }
    // The id and slot are copied, since the loop's scout is gone by the time of a press. The
    // action only switches the rings, found by name, without a redraw that would reset the choice.
    press(icon, {.action =
                     [this, id = scout.id, slot] {
                       selected_ = id;
                       for (std::size_t other = 0; other < 2; ++other) {
                         sorties_->find("ring_" + std::to_string(other + 1))->set_visible(other == slot);
                       }
                     },
                 .enabled = [this, id = scout.id] { return selected_ != id; },
                 .sound = "ui/click2.mp3"});
  }

  if (!any_scout || !first_free) return;
  for (std::size_t index = 0; index < std::size(sorties); ++index) {
    const Sortie& sortie = sorties[index];
    const double x = index % 2 == 0 ? -200 : 200;
    // The whole-number division gives the row: index 3 lands at x 200 and y 270 + 1 * 115 = 385.
    const double y = 270 + static_cast<double>(index / 2) * 115;
    const auto button = part.image("interface/offers/green_btn.png",
                                   {.x = x, .y = y, .width = 360, .height = 104, .name = sortie.order});
    const auto label = part.ink(game.TEXTS("info_castle", sortie.label),
                                {.x = x, .y = y - 2, .size = 36, .color = black, .room = 320, .font = font_title});
    press(button, {.action = [this, order = std::string(sortie.order)] { send(order); },
                   .enabled = [this] { return selected_ != 0; },
                   .sound = "ui/click2.mp3",
                   .on_look = [label](bool pressed) { label->set_alpha(pressed ? 0.5 : 1); }});
  }
}

void svcInfo_castle::send(const std::string& order) {
  auto request = game.cgi.scout.set_action_scout;
  request.body["target"] = shown_.target;
  request.body["order"] = order;
  request.body["scout"] = selected_;
  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_scout");
    refresh_data();
  });
}

}  // namespace brisolt
