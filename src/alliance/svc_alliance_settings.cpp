/*
 * Shows one alliance's treasury, log, tax and recruiting, working on a card record shared with
 * whoever opened the window. The fixed parts are drawn once, and refresh() then fills in what
 * changes and asks for the log again. A stepper holds a local choice until its ok button sends it;
 * the card is written when the server accepts, and the window is redrawn from the card. The gold
 * transfer is a panel laid over the window, where presses on member rows settle receiver_ and
 * send_gold() reads it. A reply can arrive after the window has closed, so order callbacks update
 * the records first and touch widgets only while the opening is alive.
 */
#include "alliance/svc_alliance_settings.h"

#include <utility>

#include "alliance/svc_alliance_main.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/widgets/scroll_view.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/pane.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

// Marks the treasury figure, the stepper values and the open state of recruiting; closed_red marks
// the closed state.
constexpr Color figure_yellow = rgb(0xffcc00);
constexpr Color closed_red = rgb(0xff3300);
constexpr Color chosen_yellow = rgb(0xe8e569);
constexpr Size log_box{1000, 380};
constexpr Size panel_size{864, 1180};
// Height given to one member in the transfer list. The panel picture inside is 12 less, which
// leaves a gap between neighbours.
constexpr double member_row = 130;

// Texts of this window share one prefix, so "log" becomes "obj_alliance.log".
std::string text_key(const char* name) { return std::string("obj_alliance.") + name; }

/// A pressed button dims its label with it.
std::function<void(bool)> dims(const Handle<ShadowedText>& label) {
  return [label](bool pressed) { label->set_alpha(pressed ? 0.5 : 1); };
}

}  // namespace

// The order matters: the labels, switches and steppers must exist before the closing refresh()
// writes into them.
void svcAllianceSettings::create(const Params& card) {
  // With no card given, an empty record stands in, so the methods below can dereference card_
  // without a check. Changes then go into that private record and reach no caller.
  card_ = card ? card : std::make_shared<AllianceCard>();
  read_card();
  // The card's type picks between two layouts: the whole screen with a frame, or a dialog over a
  // half-transparent background that closes on a touch.
  const bool full_screen = card_->type == AllianceCard::Type::full_screen;

  const auto background = GR->add_image("interface/alliance/bg_alliance2.jpg",
                                        {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  background->swallow_touches();
  Pane pane;
  if (full_screen) {
    pane = Pane::window(game, GR, {1080, 1920});
  } else {
    background->set_alpha(0.5);
    on_touch_down(background, [this] { close(); });
    constexpr Size panel{1080 * 0.9, 1920 * 0.9};
    const Pane dialog = open_dialog({.size = panel, .veil = 0, .veil_leaves = false});
    // The panel picture swallows touches, so a tap between the controls does not fall through to
    // the background and close the window.
    dialog.image("interface/frame_var2.jpg", {.width = panel.width, .height = panel.height})->swallow_touches();
    on_touch_down(dialog.image("interface/army/close.png", {.x = panel.width / 2 - 70, .y = -panel.height / 2 + 70}),
                  [this] { close(); });
    // The contents are laid out for 1080 by 1920 and shrunk to fit the dialog: at 0.86 they take
    // about 929 by 1651, inside a panel of 972 by 1728.
    pane = dialog.part({.scale = 0.86});
  }

  draw_treasury(pane);
  draw_log(pane);

  pane.label(game.TEXTS(text_key("taxes_title2")), {.y = 225, .size = 38, .color = colors::gold, .font = font_title});
  tax_ = draw_stepper(pane.part({.y = 305}), "tax", [this] { commit_tax(); });
  // Set after draw_stepper(), whose result replaces the entire row, stepper included. Committed
  // and value start equal, so there is no pending change yet.
  tax_.stepper = {.low = tax_low, .high = tax_high, .step = tax_step, .committed = card_->taxes, .value = card_->taxes};

  pane.label(game.TEXTS(text_key("recruting")),
             {.x = -420, .y = 470, .size = 38, .color = colors::gold, .room = 380, .align = Align::left});
  GUI.recruiting = pane.label("", {.x = 60, .y = 470, .size = 38, .room = 260});
  GUI.recruiting_switch = pane.image("interface/btn_thing_exch.png", {.x = 330, .y = 470, .name = "recruiting"});
  on_touch_down(GUI.recruiting_switch, [this] { switch_recruiting(); });

  const Pane level_pane = pane.part({.y = 640});
  level_pane.label(game.TEXTS(text_key("castle_lvl")),
                   {.y = -75, .size = 38, .color = colors::gold, .font = font_title});
  level_ = draw_stepper(level_pane, "level", [this] { commit_level(); });
  // Widens the row from the stepper to the whole pane. It is the same group here, and refresh()
  // hides the title along with the stepper through it.
  level_.row = level_pane.group;
  const double level = card_->clvl.value_or(0);
  // A level of 0 or none is shown as 1 but stays committed as 0. The two then differ, so level 1
  // counts as a choice still to be sent; a level of 7 starts as 7 and 7.
  level_.stepper = {.low = level_low, .high = level_high, .step = 1, .committed = level, .value = std::max(level, 1.0)};

  if (full_screen) {
    // The separators are placed on the screen, not in the pane, so their offsets need the pane's
    // scale. At scale 1, 175 falls between the log box, which ends at 130, and the tax title at
    // 225; 405 falls between the tax stepper and the recruiting line.
    const double unit = pane.group->scale().x;
    add_frame(
        {.title = game.TEXTS(text_key("settings_title")), .sep = centerY + 175 * unit, .sep2 = centerY + 405 * unit});
  }
  // The card was read and the steppers were set just above, so reading them again is skipped.
  refresh(true);
}

// Forgets the transfer panel, so a close_transfer() that comes later returns at once instead of
// animating a panel of a closed window.
void svcAllianceSettings::hide() { GUI.transfer = {}; }

// Ranks compare by value, and those below baron pass. A player with no right on record is taken as
// Rank::free. The steps and the orders ask this at the moment of the press, so a change of rank
// while the window is open counts.
bool svcAllianceSettings::has_rights() const {
  return get_alliance_right(game.CONFIG).value_or(Rank::free) < Rank::baron;
}

// An explicit flag on the card wins; without one, a level above 0 means open. With no flag, level
// 5 gives open, and level 0 or no level gives closed.
void svcAllianceSettings::read_card() { recruiting_ = card_->recruting.value_or(card_->clvl.value_or(0) > 0); }

void svcAllianceSettings::draw_treasury(const Pane& pane) {
  pane.label(game.TEXTS(text_key("kazan")), {.y = -800, .size = 40, .color = colors::gold, .font = font_title});
  pane.image("interface/alliance/background.png", {.y = -650, .width = 250, .height = 250});
  // The chest gets a group of its own, so refresh() can clear and redraw it without touching the
  // picture behind.
  GUI.chest_place = pane.part({.y = -650}).group;
  pane.label(game.TEXTS(text_key("gold")), {.x = -20, .y = -490, .size = 38, .align = Align::right});
  GUI.treasury = pane.label("", {.x = 0, .y = -490, .size = 40, .color = figure_yellow, .align = Align::left});
  const Pane credit = pane.part({.y = -395});
  const auto button = credit.image("interface/button_blue.png", {.width = 430, .height = 110, .name = "transfer"});
  const auto label = credit.label(game.TEXTS(text_key("credit")), {.size = 36, .room = 390, .font = font_title});
  // The label is a separate node lying over the button, so it has to be dimmed by hand when the
  // button is pressed.
  press(button, {.action = [this] { open_transfer(); }, .on_look = dims(label)});
}

void svcAllianceSettings::draw_log(const Pane& pane) {
  pane.label(game.TEXTS(text_key("log")), {.y = -305, .size = 38, .color = colors::gold, .font = font_title});
  const Pane box = pane.part({.y = -60});
  box.rect(log_box, {.fill = rgb(0x000000, 0.6)});
  box.image("interface/alliance/frame_support_logs.png", {.width = log_box.width, .height = log_box.height});
  // The view is 940 wide and the text 920, starting at 10, which leaves a margin of 10 on both
  // sides. The text is empty until load_log() fills it.
  GUI.log_view = game.scrollView.create(
      {.gr = box.group, .width = log_box.width - 60, .height = log_box.height - 50, .x = 0, .y = 0});
  const bool rtl = game.TEXTS.language() == Language::far;
  GUI.log = GUI.log_view->content()->add_text(
      "", {.size = 30, .color = white, .width = log_box.width - 80, .align = rtl ? Align::right : Align::left},
      {.x = 10, .y = 5, .anchor = anchor::top_left});
}

// Builds the widgets of one stepper and returns them with a default Stepper; the caller sets the
// limits and values. The name also decides what the buttons act on: "tax" moves tax_, and another
// name moves level_.
svcAllianceSettings::StepperRow svcAllianceSettings::draw_stepper(const Pane& pane, const std::string& name,
                                                                  Action commit) {
  StepperRow row;
  row.row = pane.group;
  pane.image("interface/frame_taxes.png", {.width = 260, .height = 96});
  row.label = pane.label("", {.y = -2, .size = 42, .color = figure_yellow, .room = 230});
  row.minus = pane.image("interface/btn_rnd_minus.png", {.x = -220, .name = name + "_minus"});
  row.plus = pane.image("interface/btn_rnd_plus.png", {.x = 220, .name = name + "_plus"});
  row.ok = pane.image("interface/btn_thing_select.png", {.x = 390, .name = name + "_ok"});
  const bool is_tax = name == "tax";
  // The handlers pick the member when pressed. They must not capture the local row by reference,
  // since it is gone once this method returns.
  on_touch_down(row.minus, [this, is_tax] { step(is_tax ? tax_ : level_, is_tax, -1); });
  on_touch_down(row.plus, [this, is_tax] { step(is_tax ? tax_ : level_, is_tax, 1); });
  on_touch_down(row.ok, std::move(commit));
  return row;
}

// Must follow a change to the stepper, as nothing else updates the label or the buttons. A button
// that has nothing to do is hidden, not greyed.
void svcAllianceSettings::show_stepper(StepperRow& row, bool is_tax) {
  const Stepper& stepper = row.stepper;
  row.label->set_text(is_tax ? tax_label(stepper.value, game.TEXTS.language() == Language::far)
                             : std::to_string(static_cast<int>(stepper.value)));
  row.minus->set_visible(stepper.may_lower());
  row.plus->set_visible(stepper.may_raise());
  row.ok->set_visible(stepper.changed());
}

// Moves the choice on the screen only; nothing is sent before ok is pressed. Players without
// rights do see the buttons, and get a notice here instead of a step.
void svcAllianceSettings::step(StepperRow& row, bool is_tax, int direction) {
  if (!has_rights()) {
    return game.SCENES.show(&svcNotice::error,
                            {.msg = game.TEXTS(text_key("err7")), .close_at_first_touch = true, .block = true});
  }
  const auto button = direction < 0 ? row.minus : row.plus;
  button->set_color(rgb(0x808080));
  // The grey lasts 100 ms as an answer to the touch. The timer runs in the button's own scope and
  // captures the handle, not this window.
  button->scope().after(100, [button] { button->set_color(white); });
  row.stepper.move(direction);
  show_stepper(row, is_tax);
}

// Reading the card again throws away choices not yet sent. With the tax moved from 5 to 8 but not
// confirmed, refresh() puts it back to 5, while refresh(true) leaves 8 standing.
void svcAllianceSettings::refresh(bool is_fresh) {
  if (!is_fresh) {
    read_card();
    tax_.stepper.committed = tax_.stepper.value = card_->taxes;
    const double level = card_->clvl.value_or(0);
    level_.stepper.committed = level;
    // Same rule as in create(): a closed alliance offers 1 as its first level.
    level_.stepper.value = std::max(level, 1.0);
  }
  // Without clearing, another chest would be added on top at each refresh.
  GUI.chest_place->clear();
  // The animation may not be available, in which case the place stays empty and the rest is still
  // drawn.
  if (const auto chest = game.libANIMATION.show(GUI.chest_place, "chest", {.fit_height = 220}, 1)) chest->play();
  GUI.treasury->set_text(ci_norm(card_->gold.value_or(0)));
  GUI.recruiting->set_text(game.TEXTS(text_key("rec"), recruiting_ ? 2 : 1));
  GUI.recruiting->set_text_color(recruiting_ ? figure_yellow : closed_red);
  show_stepper(tax_, true);
  show_stepper(level_, false);
  // A level means something only while the alliance recruits, so a closed one hides the title and
  // the stepper together.
  level_.row->set_visible(recruiting_);
  load_log();
}

// Without an alliance there is nothing to ask for, and the "no_log" text is shown at once. A
// failed request shows the same text, with a toast added.
void svcAllianceSettings::load_log() {
  if (game.CONFIG.alliance.id <= 0) return GUI.log->set_text(game.TEXTS(text_key("no_log")));
  Request request = game.cgi.clan.logs;
  request.url = game.CONFIG.alliance.id;
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    // This reply changes nothing but widgets, so it is dropped whole once the opening is over.
    if (!opening.alive()) return;
    if (!reply.succeeded()) {
      GUI.log->set_text(game.TEXTS(text_key("no_log")));
      return toast_failure(game, reply, "create_alliance15");
    }
    // log_text() gets its wording from here and needs no access to the game's texts. The "log4"
    // entry comes in two parts, one for before and one for after what is put between them.
    const LogWords words{.trn = game.TEXTS(text_key("trn")),
                         .gold2 = game.TEXTS(text_key("gold2")),
                         .log2 = game.TEXTS(text_key("log2")),
                         .log3 = game.TEXTS(text_key("log3")),
                         .log4_before = game.TEXTS(text_key("log4"), 1),
                         .log4_after = game.TEXTS(text_key("log4"), 2),
                         .log5 = game.TEXTS(text_key("log5")),
                         .set_taxes = game.TEXTS(text_key("set_taxes")),
                         .log7 = game.TEXTS(text_key("log7")),
                         .log8 = game.TEXTS(text_key("log8")),
                         .log9 = game.TEXTS(text_key("log9")),
                         .ranks = [this] {
                           // The array counts from 0 and the texts from 1, so ranks[0] takes text
                           // 1 and ranks[5] takes text 6.
                           std::array<std::string, 6> ranks;
                           for (std::size_t i = 0; i < ranks.size(); ++i) {
                             ranks[i] = game.TEXTS(text_key("members.right"), i + 1, 1);
                           }
                           return ranks;
                         }()};
    GUI.log->set_text(log_text(reply.value<AllianceLog>("logs").events, words));
    // Returns to the top, as the list may have been scrolled down before the reload.
    GUI.log_view->scroll_to({0, 0}, 200);
  });
}

// Sends the chosen tax and writes it down only after the server has accepted it; on failure the
// card keeps the old tax and the stepper keeps the choice.
void svcAllianceSettings::commit_tax() {
  if (!has_rights()) return toast_error(game, "create_alliance18");
  // Taken now and captured, because the stepper can still be moved while the request is under way.
  // What is recorded is then what was sent.
  const double tax = tax_.stepper.value;
  Request request = game.cgi.clan.change_tax;
  request.body["tax"] = tax;
  // The callback owns the hold on order_click, so it lasts as long as the callback does.
  game.api.cgi_perform(request, [this, tax, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance17");
    // The tax is kept both in the card and in the player's own alliance, and both are written even
    // if this window has closed meanwhile.
    card_->taxes = tax;
    game.CONFIG.alliance.tax = tax;
    game.DATA.save();
    // The alliance window may lie open with the old tax on it, so it is told directly.
    if (auto& card = game.SCENES.get<svcAllianceMain>(); card.showed()) card.show_tax(tax);
    if (opening.alive()) refresh();
  });
}

// The present level decides the direction: 0 or none asks for 1, and any other level asks for 0.
// Closing at level 7 and opening again therefore gives level 1, not 7.
void svcAllianceSettings::switch_recruiting() {
  if (!has_rights()) return toast_error(game, "create_alliance18");
  const int level = card_->clvl.value_or(0) == 0 ? 1 : 0;
  Request request = game.cgi.clan.open;
  request.url = level;
  game.api.cgi_perform(request, [this, level, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance19");
    // Both fields change together. read_card() prefers the flag, so an old flag would hide the new
    // level from it.
    card_->recruting = level > 0;
    card_->clvl = level;
    game.DATA.save();
    if (!opening.alive()) return;
    GUI.recruiting_switch->tween({.time = 300, .rotation = 360, .relative = true});
    refresh();
  });
}

// Sends the chosen level through the same request as the switch. The card's flag is left alone,
// since this stepper shows only while recruiting is on.
void svcAllianceSettings::commit_level() {
  if (!has_rights()) return toast_error(game, "create_alliance18");
  const int level = static_cast<int>(level_.stepper.value);
  Request request = game.cgi.clan.open;
  request.url = level;
  game.api.cgi_perform(request, [this, level, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance19");
    card_->clvl = level;
    game.DATA.save();
    if (!opening.alive()) return;
    level_.ok->tween({.time = 300, .rotation = 360, .relative = true});
    refresh();
  });
}

// Builds the panel unseen and fades it in, while the member list is requested at the same time.
// The list and the amount field arrive separately, in no fixed order.
void svcAllianceSettings::open_transfer() {
  if (!has_rights()) {
    return game.SCENES.show(&svcNotice::error,
                            {.msg = game.TEXTS(text_key("err7")), .close_at_first_touch = true, .block = true});
  }
  // A choice left from an earlier panel must not become the receiver in this one.
  receiver_.reset();
  GUI.transfer = GR->add_group({.alpha = 0});
  // Covers the whole window and swallows touches, so the steppers and buttons below cannot be
  // pressed while the panel is open.
  GUI.transfer->add_rect({FULL_W, FULL_H}, {.fill = rgb(0x000000, 0.3)}, {.x = centerX, .y = centerY})
      ->swallow_touches();
  const Pane panel = Pane::window(game, GUI.transfer, panel_size);
  panel.image("interface/frame_var4.jpg", {.width = panel_size.width, .height = panel_size.height})->swallow_touches();
  panel.label(game.TEXTS(text_key("send.capt")), {.y = -520, .size = 42, .color = colors::gold, .font = font_title});
  const Amount treasury = card_->gold.value_or(0);
  panel.label(game.TEXTS(text_key("send.total")), {.x = -60, .y = -430, .size = 34, .align = Align::right});
  panel.image("raw/gold.png", {.x = -20, .y = -430, .fit_height = 50});
  panel.label(std::to_string(treasury), {.x = 20, .y = -430, .size = 36, .color = chosen_yellow, .align = Align::left});
  panel.label(game.TEXTS(text_key("send.target")), {.x = -60, .y = -350, .size = 34, .align = Align::right});
  panel.rect({300, 70}, {.fill = rgb(0xf2e6c8), .corner_radius = 10}, {.x = 150, .y = -350});
  GUI.members =
      game.scrollView.create({.gr = panel.group, .width = 760, .height = 640, .x = 0, .y = 40, .bounce = true});
  const auto add_button = [&](const char* picture, const char* text, double x, const char* name, Action action) {
    const Pane spot = panel.part({.x = x, .y = 480});
    const auto button = spot.image(picture, {.width = 380, .height = 110, .name = name});
    const auto label = spot.label(game.TEXTS(text_key(text)), {.size = 36, .room = 340, .font = font_title});
    press(button, {.action = std::move(action), .on_look = dims(label)});
  };
  add_button("interface/btn_player_info2.png", "btn_cancel", -200, "transfer_cancel", [this] { close_transfer(); });
  add_button("interface/btn_player_info.png", "btn_send", 200, "transfer_send", [this] { send_gold(); });

  // The amount field is created when the fade ends. Its x goes through mirrored() because it is
  // not placed by the pane, unlike the backing rectangle it must lie over.
  GUI.transfer->tween({.time = 300, .delay = 100, .alpha = 1, .on_complete = [this, panel, treasury] {
                         GUI.amount = game.INPUT_TEXT.create({.id = "transfer_amount",
                                                              .gr = panel.group,
                                                              .text = "0",
                                                              .hint = TextInput::Hint{std::to_string(treasury), black},
                                                              .x = panel.mirrored({.x = 150}).x,
                                                              .y = -350,
                                                              .width = 280,
                                                              .height = 64,
                                                              .align = Align::center,
                                                              .size = 36,
                                                              .color = black,
                                                              .color2 = black,
                                                              .inputType = Keyboard::number});
                       }});

  Request request = game.cgi.clan.list;
  request.url = game.CONFIG.alliance.id;
  // Holds this panel's own handle, so a reply is dropped when that panel has been removed, even if
  // the window is still open.
  game.api.cgi_perform(request, [this, panel = Handle<Group>(GUI.transfer)](const Reply& reply) {
    if (!panel) return;
    if (!reply.succeeded()) {
      toast_failure(game, reply, "create_alliance7");
      return close_transfer();
    }
    draw_members(by_name(reply.value<std::vector<MemberProfile>>("profiles")));
  });
}

// Rows are centred half a row down from their start: at 65, 195 and 325 for the first three, with
// a scroll height of 390. The names given to the row, its label and its tick are how look_member()
// finds them later.
void svcAllianceSettings::draw_members(const std::vector<MemberProfile>& members) {
  const auto content = GUI.members->content();
  const double width = GUI.members->size().width;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const MemberProfile& member = members[i];
    const auto row = content->add_group({.x = width / 2,
                                         .y = member_row * (static_cast<double>(i) + 0.5),
                                         .name = "receiver_" + std::to_string(member.userId)});
    const Pane pane(game, row);
    pane.image("interface/alliance/panel1.png", {.width = width - 20, .height = member_row - 12});
    pane.image("skins/avatar" + std::to_string(member.skin) + ".png", {.x = -300, .fit_height = member_row - 30});
    pane.label(member.nickName, {.x = -220, .size = 34, .room = 420, .align = Align::left})->set_name("name");
    pane.image("interface/alliance/btn_accept.png", {.x = 300, .fit_height = 70, .visible = false, .name = "tick"});
    // The handlers copy the id, because the member list does not outlive the reply. Dimming is
    // left to look_member(), hence a pressed alpha of 1.
    on_press(game, row,
             {.action = [this, id = member.userId] { choose(id); },
              .pressed_alpha = 1,
              .on_look =
                  [this, id = member.userId](bool pressed) {
                    if (pressed) return touch_member(id);
                    let_go_member(id);
                  }});
  }
  GUI.members->set_scroll_size({width, member_row * static_cast<double>(members.size())});
}

// Sets the whole look of one row: 0.5 with the chosen colour while pressed, 1 with the tick once
// chosen. A member without a row is passed over.
void svcAllianceSettings::look_member(Id member, bool chosen, double alpha) {
  const auto row = GUI.members->content()->find("receiver_" + std::to_string(member)).as<Group>();
  if (!row) return;
  if (const auto tick = row->find("tick")) tick->set_visible(chosen && alpha == 1);
  if (const auto name = row->find("name").as<ShadowedText>()) name->set_text_color(chosen ? chosen_yellow : white);
  row->set_alpha(alpha);
}

// Clears the old choice as soon as a finger lands. With A chosen, touching B makes A plain and B
// half lit; lifting there chooses B. If the list takes the finger instead, nobody remains chosen.
void svcAllianceSettings::touch_member(Id member) {
  // Must be read before receiver_ is cleared below, or a second press on the chosen row would
  // choose it again.
  unchoosing_ = receiver_ == member;
  if (receiver_) look_member(*receiver_, false, 1);
  receiver_.reset();
  if (!unchoosing_) look_member(member, true, 0.5);
}

// Once choose() has made this member the receiver, the row is left alone, so the tick survives
// whichever of the two is called last.
void svcAllianceSettings::let_go_member(Id member) {
  // Whatever comes next, the row looks as it does unchosen; a lift over it then chooses it.
  if (receiver_ != member) look_member(member, false, 1);
}

void svcAllianceSettings::choose(Id member) {
  // Reads and clears the flag in one step. The touch has already emptied receiver_ and made the
  // row plain, so nothing is left to do.
  if (std::exchange(unchoosing_, false)) return;
  receiver_ = member;
  look_member(member, true, 1);
}

void svcAllianceSettings::send_gold() {
  // If the panel has not finished fading in there may be no field yet, and the amount counts as
  // empty text.
  const std::string amount = GUI.amount ? GUI.amount->text() : "";
  const Amount treasury = card_->gold.value_or(0);
  // Has to come first: stoll throws on text that holds no number, and *receiver_ needs a value.
  // The fault's number picks the message, and the panel closes after it.
  if (const auto fault = transfer_fault(amount, treasury, receiver_)) {
    game.SCENES.show(&svcNotice::error,
                     {.msg = game.TEXTS(text_key("send"), *fault), .close_at_first_touch = true, .block = true});
    return close_transfer();
  }
  const Amount gold = std::stoll(amount);
  Request request = game.cgi.clan.move_gold;
  request.url = *receiver_;
  request.body["gold"] = gold;
  game.api.cgi_perform(request, [this, gold, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) {
      toast_failure(game, reply, "create_alliance16");
      if (opening.alive()) close_transfer();
      return;
    }
    // Subtracts from the card's value at the time of the reply, not from the figure read before
    // sending: 500 less 120 leaves 380. This is recorded even if the window is gone.
    card_->gold = card_->gold.value_or(0) - gold;
    if (const auto clan = reply.get<Alliance>("clan")) game.CONFIG.alliance = *clan;
    if (!opening.alive()) return;
    // Keeps a tax or level that has been chosen but not sent, while the treasury is still drawn
    // anew from the card.
    refresh(true);
    close_transfer();
  });
}

// Returns at once when no panel is open, so a second press on cancel during the fade does nothing.
void svcAllianceSettings::close_transfer() {
  if (!GUI.transfer) return;
  const Handle<Group> panel = GUI.transfer;
  // Emptied before the fade starts, and the panel lives on through the local handle until it has
  // faded and is removed.
  GUI.transfer = {};
  receiver_.reset();
  panel->tween({.time = 300,
                .delay = 100,
                .alpha = 0,
                .on_start =
                    [this] {
                      if (GUI.amount) GUI.amount->remove();
                    },
                .on_complete = [panel] { panel->remove(); }});
}

}  // namespace brisolt
