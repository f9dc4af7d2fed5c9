/*
 * Builds the panel that sends units of one kind home, and carries the order to the server. Opening
 * it stores the unit and the most that may go, and the number field then drives the refund
 * figures. The reply to an order updates the shared state first, then the recruiting window, and
 * last closes the panel. One scope spans each opening, so that callbacks which outlive the panel
 * can tell that theirs is over.
 */
#include "military/unit_dismissal.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "military/amount_bar.h"
#include "military/rules/recruiting.h"
#include "military/svc_units.h"
#include "panels/svc_res.h"
#include "town/windows/window_parts.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/toast.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// The size of one of the two pictures stacked to make the panel. Together they are 880 by 600, so
// offsets from the centre run from -300 to 300 down the panel.
constexpr Size part_size{880, 300};

}  // namespace

UnitDismissal::UnitDismissal(svcUnits& screen) : screen_(screen), scope_(screen.game.engine.scheduler) {}

void UnitDismissal::show_dismiss(const UnitRow& unit, Amount count) {
  if (showed()) return;
  Game& game = screen_.game;
  // A fresh scope comes before the bar is built, because the bar's closing callback takes its
  // lifetime from it.
  scope_.restart();
  unit_ = unit;
  largest_ = count;
  figures_.clear();

  group_ = screen_.GR->add_group({.name = "dismissal"});
  const auto veil = add_veil(game, group_, 0.6);
  on_touch_down(veil, [this] {
    if (screen_.order_click.free()) hide_dismiss();
  });

  const Pane panel = Pane::window(game, group_, {part_size.width, part_size.height * 2});
  const auto upper = panel.image("interface/dismiss/dismiss_panel.jpg", {.y = -part_size.height / 2});
  const auto lower = panel.image("interface/dismiss/dismiss_panel.jpg", {.y = part_size.height / 2});
  // Without this a touch on the panel itself could reach the veil below and close everything.
  for (const auto& part : {upper, lower}) part->swallow_touches();
  panel.label(fmt::format("{}:  (✦{})", game.TEXTS("dismiss.title"), count),
              {.y = -part_size.height + 52, .size = 44, .color = colors::gold, .room = 800, .font = font_title});

  int place = 0;
  for (const auto& [resource, price] : unit.price) {
    // Resources that cost nothing get no figure, and after four figures the rest are passed over.
    // Places fill left to right, two to a row: the third has place 2, so it stands at x -200 and y
    // 52 + 68 * 1 = 120.
    if (price <= 0 || place == 4) continue;
    const Pane row = panel.part({.x = place % 2 == 0 ? -200.0 : 200.0, .y = 52.0 + 68 * (place / 2)});
    ++place;
    row.image(resource_icon(resource), {.x = -60, .fit_height = 56});
    figures_.emplace_back(resource, row.label("0", {.x = -16, .size = 38, .align = Align::left}));
  }

  const Pane bar = panel.part({.y = -100});
  field_ = add_amount_bar(game, bar,
                          {.picture = "interface/dismiss/dismiss_bar.png",
                           .input_id = "dismiss_count",
                           .step_name = "dismiss_step_",
                           .step =
                               [this](Amount by) {
                                 // The amount is read before the field is rewritten, so that the
                                 // result tells whether the step changed anything.
                                 const Amount before = amount();
                                 const Amount after = step_amount(before, by, largest_);
                                 field_->set_text(std::to_string(after));
                                 update_res_dimiss();
                                 return after != before;
                               },
                           .enabled = [this] { return screen_.order_click.free(); },
                           .on_closed =
                               [this, open = scope_.lifetime()] {
                                 // The field can close because its panel went away, and then there
                                 // is nothing left to correct.
                                 if (!open.alive()) return;
                                 // amount() does not apply largest_, so it is applied here: with
                                 // 50 units to send, an amount of 80 is written back as 50. Text
                                 // that holds no amount becomes 0.
                                 field_->set_text(std::to_string(std::min(amount(), largest_)));
                                 update_res_dimiss();
                               }});

  const auto add_button = [&](const std::string& name, const std::string& picture, const std::string& pressed, double x,
                              Action action) {
    panel.group->add<Button>({.picture = picture,
                              .pressed_picture = pressed,
                              .size = Size{244, 92},
                              .label = game.TEXTS("dismiss", name),
                              .label_style = {.size = 36},
                              .on_press = [&game] { game.sound.click(); },
                              .on_release =
                                  [this, action = std::move(action)] {
                                    if (screen_.order_click.free()) action();
                                  }},
                             panel.mirrored({.x = x, .y = part_size.height - 66, .name = "dismiss_" + name}));
  };
  add_button("cancel", "interface/tasks/tasks_button.png", "interface/tasks/tasks_button_hit.png", -170,
             [this] { hide_dismiss(); });
  add_button("dismiss", "interface/dismiss/btn_dismiss.png", "interface/tasks/tasks_button_hit.png", 170,
             [this] { dismiss(); });
}

// The scope ends first, so the lifetimes handed out are over before the nodes go. group_ is not
// reset: showed() counts on the handle of a removed group testing false.
void UnitDismissal::hide_dismiss() {
  scope_.end();
  group_->remove();
  figures_.clear();
}

// For display and stepping, where unusable text counts as 0. The bound is not largest_, so callers
// that write the field must apply that themselves.
Amount UnitDismissal::amount() const { return amount_to_send(field_->text(), largest_order(0) * 100).value_or(0); }

void UnitDismissal::update_res_dimiss() {
  const Resources refund = dismissal_refund(unit_, amount());
  for (const auto& [resource, figure] : figures_) figure->set_text(ci_norm(refund.of(resource)));
}

void UnitDismissal::dismiss() {
  Game& game = screen_.game;
  // Read again with the strict limit, because the field may hold text that was not corrected yet.
  // Without a valid amount nothing is sent.
  const auto quantity = amount_to_send(field_->text(), largest_);
  if (!quantity) return toast(game, game.TEXTS("dismiss.err"));

  // A copy, so the body filled in below stays out of the shared request.
  auto request = game.cgi.units.deleteUnits;
  request.body["unit"] = unit_.id;
  request.body["quantity"] = *quantity;
  // Two lifetimes travel with the request, since the window and the panel can each close before
  // the reply. The unit's id is copied because unit_ changes when the panel opens for another
  // unit.
  game.api.cgi_perform(request, [this, &game, unit = unit_.id, screen = screen_.opening(),
                                 panel = scope_.lifetime()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_dismiss_units");
    // Units and resources are stored even if the window has closed, as the server has already
    // carried out the order.
    reply.read("units", game.CONFIG.units);
    if (const auto resources = reply.get<Resources>("resources")) game.SCENES.get<svcRes>().update(*resources);
    // A late reply changes only what it was sent for.
    if (!screen.alive()) return;
    screen_.took_dismissal(unit, game.CONFIG.units.of(unit));
    // If the panel was closed and opened again meanwhile, the new one stays open.
    if (panel.alive()) hide_dismiss();
  });
}

}  // namespace brisolt
