/*
 * Shows an alliance's card, with its flag, figures, motto and buttons, and opens the windows
 * behind those buttons. open_alliance_by_id fetches a foreign or own record and turns it into a
 * card for create, which draws it from card_. The buttons go through act, which asks the server
 * where data is needed and shows the next window from the reply. The motto is edited in an overlay
 * on the card: edit_motto opens it, and cancel_motto or a successful send_motto ends it through
 * end_motto_editing.
 */
#include "alliance/svc_alliance_main.h"

#include "alliance/join_request.h"
#include "alliance/rules/alliance_settings.h"
#include "alliance/svc_alliance_battlelog.h"
#include "alliance/svc_alliance_members.h"
#include "alliance/svc_alliance_science.h"
#include "alliance/svc_alliance_select.h"
#include "alliance/svc_alliance_settings.h"
#include "alliance/svc_alliance_store.h"
#include "alliance/svc_alliance_top.h"
#include "alliance/svc_flag_constructor.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/plain_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/pane.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Color motto_color = rgb(0xfff593);
constexpr Size button_size{430, 116};
constexpr Size motto_frame{1000, 380};

std::string caption(const Game& game, CardButton button) {
  switch (button) {
    case CardButton::members: return game.TEXTS("obj_alliance.members_title");
    case CardButton::battle_log: return game.TEXTS("obj_alliance.battlelog_title");
    case CardButton::settings: return game.TEXTS("obj_alliance.settings_title");
    case CardButton::science: return game.TEXTS("obj_alliance.science_title");
    case CardButton::store: return game.TEXTS("obj_alliance.store_title");
    // join leaves the switch and takes the return at the end, which also gives the function a
    // value on its last path.
    case CardButton::join: break;
  }
  return game.TEXTS("obj_alliance.req_title");
}

const char* name_of(CardButton button) {
  switch (button) {
    case CardButton::members: return "members";
    case CardButton::battle_log: return "battle_log";
    case CardButton::settings: return "settings";
    case CardButton::science: return "science";
    case CardButton::store: return "store";
    case CardButton::join: break;
  }
  return "join";
}

// Both draw_figures and show_tax write the tax through here, so a changed tax looks the same as
// one freshly drawn.
std::string tax_text(const Game& game, double taxes) {
  return persian_signs_after({short_decimal(taxes), "%"}, game.right_to_left());
}

}  // namespace

void open_alliance_by_id(Game& game, Id id, CardRank rank) {
  Request request = game.cgi.clan.info;
  request.url = id;
  game.api.cgi_perform(request, [&game, id, rank](const Reply& reply) {
    Alliance alliance;
    // Three failures end here: the call itself, a success of 0, and a reply whose clan cannot be
    // read. read fills alliance, so it has to come last and succeed before the record is used.
    if (!reply.ok() || reply.get<int>("success") == 0 || !reply.read("clan", alliance)) {
      return toast_failure(game, reply, "error_clan_info");
    }
    // The card carries the id that was asked for, whatever the record holds, since later requests
    // are made with it.
    alliance.id = id;
    const int* right = alliance.permission.get(game.CONFIG.user_info.id);
    // A rank of none gives code 0 without a look at the record. Otherwise the viewer's own entry
    // counts, such as 7 for a baron, and a viewer without an entry gets 6, which has no rank in
    // the role table.
    const PermissionCode code = rank == CardRank::none ? codes::none : right ? PermissionCode{*right} : codes::outsider;
    AllianceCard card = card_of(alliance, code);
    card.leader = alliance.leader;  // The record's own, not the viewer's alliance's.
    card.cur_members = alliance.quantity;
    card.recruting.reset();
    game.SCENES.show(&svcAllianceMain::create, card);
  });
}

void svcAllianceMain::create(const Params& params) {
  *card_ = params;
  game.SCENES.get<svcLoader>().mini_load_hide();
  const AllianceCard& card = *card_;
  // The same contents are drawn in two settings: over the whole screen with the common frame, or
  // in a dialog with its own close button. Whatever is added to pane below has to fit both.
  const bool full_screen = card.type == AllianceCard::Type::full_screen;

  GR->add_image("interface/alliance/alliance_main_scene_v2.jpg",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  Pane pane;
  if (full_screen) {
    pane = Pane::window(game, GR, {1080, 1920});
  } else {
    add_backdrop();
    // The panel is 972 by 1728. The contents keep their 1080 by 1920 coordinates and are scaled by
    // 0.86 to about 929 by 1651, which leaves a border inside the panel.
    constexpr Size panel{1080 * 0.9, 1920 * 0.9};
    const Pane dialog = open_dialog({.size = panel, .veil = 0});
    dialog.image("interface/frame_var2.jpg", {.width = panel.width, .height = panel.height})->swallow_touches();
    // Counted from the panel's middle and outside the scaled part: 486 - 70 = 416 to the right and
    // 864 - 70 = 794 up.
    add_close_button(dialog, {panel.width / 2 - 70, -panel.height / 2 + 70}, "interface/army/close.png");
    pane = dialog.part({.scale = 0.86});
  }

  pane.image("interface/alliance/background.png", {.y = -610, .width = 380, .height = 380});
  game.flag.create({.gr = pane.group, .hex = card.flag, .y = -620, .height = 300});
  if (may_edit_card(card)) {
    press(pane.image("interface/alliance/feather_edit_btn.png", {.x = 200, .y = -520, .name = "flag_edit"}), [this] {
      close();
      // The constructor is given card_ itself, the object this window draws from, and not the
      // parameters of this opening.
      game.SCENES.show(&svcFlagConstructor::create, card_);
    });
  }

  pane.image("interface/player/title_background.png", {.y = -400, .width = 860, .height = 100});
  pane.label(Mirror(game).figure("(" + card.alias + ") " + card.name),
             {.y = -402, .size = 44, .color = colors::gold, .room = 800, .font = font_title});
  draw_figures(pane.part({.y = -230}));
  draw_motto(pane.part({.y = 200}));
  draw_buttons(pane.part({.y = 640}), card_view(game.CONFIG, card));

  // The way to the top list is there but hidden, and takes no taps.
  press(pane.image("interface/alliance/top.png", {.x = 440, .y = -760, .visible = false, .name = "top"}),
        [this] { open_top_alliances(game); });

  // The dialog has no such frame, so code that looks for the frame's parts must allow for their
  // absence.
  if (full_screen) add_frame({.title = game.TEXTS("obj_alliance.alliance_title")});
}

// The alliance list can still be open when this card goes. Its hide_edit is then taken back; a
// list that is not showing is left alone.
void svcAllianceMain::hide() {
  if (auto& browser = game.SCENES.get<svcAllianceSelect>(); browser.showed()) browser.hide_edit(false);
}

// Changes the card along with the label, so that a later reader of card_ finds the new tax. Before
// draw_figures has run there is no label, and the card alone is changed.
void svcAllianceMain::show_tax(double taxes) {
  card_->taxes = taxes;
  if (GUI.taxes) GUI.taxes->set_text(tax_text(game, taxes));
}

void svcAllianceMain::draw_figures(const Pane& pane) {
  const AllianceCard& card = *card_;
  pane.image("interface/alliance/form_alliance_fg.png", {.width = 1000, .height = 240});
  // Places an icon with its text to the right, around a column middle x. For x = -250 the icon is
  // at -440 and the text runs from -390 to at most -80, clear of the second column, whose icon is
  // at 60. The label is returned so that the tax can be kept for show_tax.
  const auto figure = [&](const char* icon, const std::string& text, double x, double y) {
    pane.image(std::string("interface/alliance/") + icon, {.x = x - 190, .y = y, .fit_height = 70});
    return pane.label(text, {.x = x - 140, .y = y, .size = 38, .room = 310, .align = Align::left});
  };
  // A card without a leader takes the name from the player's own alliance. A card of another
  // alliance therefore has to bring its leader, as open_alliance_by_id makes sure.
  const std::string leader = card.leader.value_or(game.CONFIG.alliance.leader);
  figure("leader.png", leader, -250, -50);
  figure("cross_swords.png", ci_norm(card.total_force), 250, -50);
  GUI.taxes = figure("taxes.png", tax_text(game, card.taxes), -250, 50);
  figure("numbers.png", fraction(std::to_string(card.cur_members), std::to_string(card.total_members), " / "), 250, 50);
}

void svcAllianceMain::draw_motto(const Pane& pane) {
  const AllianceCard& card = *card_;
  pane.image("interface/player/name_background.png", {.y = -245, .width = 560, .height = 84});
  pane.label(game.TEXTS("obj_alliance.deviz"), {.y = -247, .size = 40, .color = colors::gold, .room = 500});
  // GUI.motto_edit is set only here, for a card that may be edited. The editing methods use it
  // without a check, and its press is their way in.
  if (may_edit_card(card)) {
    GUI.motto_edit = pane.image("interface/alliance/feather_edit_btn.png",
                                {.x = 340, .y = -247, .fit_height = 90, .name = "motto_edit"});
    press(GUI.motto_edit, [this] { edit_motto(); });
  }
  pane.image("interface/alliance/frame_description.jpg",
             {.y = 0, .width = motto_frame.width, .height = motto_frame.height});
  // The view is 940 wide. The text starts at 10 and is 920 wide, so it ends at 930, inside the
  // view, and a long motto scrolls downward.
  const auto view = game.scrollView.create(
      {.gr = pane.group, .width = (motto_frame.width - 60), .height = (motto_frame.height - 50), .x = 0, .y = 0});
  const bool rtl = game.TEXTS.language() == Language::far;
  GUI.motto = view->content()->add_text(
      card.deviz.value_or(lorem_ipsum(motto_length)),
      {.size = 36, .color = motto_color, .width = motto_frame.width - 80, .align = rtl ? Align::right : Align::left},
      {.x = 10, .y = 10, .anchor = anchor::top_left});
}

void svcAllianceMain::draw_buttons(const Pane& pane, CardView view) {
  const auto rows = card_buttons(view);
  const double big = view == CardView::enemy ? 1.2 : 1;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const auto& buttons = rows[row];
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      // A lone button stands in the middle and a pair at -240 and 240, which leaves 50 between two
      // of 430. A row is meant for two at most, since a third would land on the second.
      const double x = buttons.size() == 1 ? 0 : (i == 0 ? -240 : 240);
      // Centres the rows on the pane, 140 apart: two rows lie at -70 and 70, three at -140, 0 and
      // 140.
      const double y = (static_cast<double>(row) - (rows.size() - 1) / 2.0) * 140;
      const Pane spot = pane.part({.x = x, .y = y});
      const auto picture =
          spot.image("interface/button_blue.png",
                     {.width = button_size.width * big, .height = button_size.height, .name = name_of(buttons[i])});
      spot.label(caption(game, buttons[i]),
                 {.y = -2, .size = 38, .room = button_size.width * big - 40, .font = font_title});
      // The button is captured by value, because rows is gone by the time of the press.
      press(picture, [this, button = buttons[i]] { act(button); });
    }
  }
}

void svcAllianceMain::act(CardButton button) {
  switch (button) {
    case CardButton::members: return open_members();
    case CardButton::battle_log: return open_battle_log();
    case CardButton::settings: return game.SCENES.show(&svcAllianceSettings::create, card_);
    case CardButton::science: return open_science();
    case CardButton::store: return open_store();
    case CardButton::join: return ask_to_join(game, card_->id);
  }
}

void svcAllianceMain::open_members() {
  Request request = game.cgi.clan.list_request;
  request.url = card_->id;
  // order_click is held by the handler for as long as the call is under way. opening marks this
  // showing of the card, so that a late reply can be told from one that is still wanted.
  game.api.cgi_perform(request, [this, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance7");
    // If the card was closed meanwhile, the member list must not open by itself.
    if (!opening.alive()) return;
    const bool own = card_->id == game.CONFIG.alliance.id;
    // The rank counts only in the player's own alliance. Elsewhere, and for a code without a rank,
    // the viewer is free, and member_entries and member_buttons then give no requests and no
    // powers over members.
    const Rank viewer = own ? get_alliance_right(game.CONFIG).value_or(Rank::free) : Rank::free;
    const MemberRoll roll{.profiles = reply.value<std::vector<MemberProfile>>("profiles"),
                          .permission = reply.value<Table<Id, int>>("permission"),
                          .requests = reply.value<std::vector<JoinRequest>>("requests")};
    game.SCENES.show(&svcAllianceMembers::create,
                     {.members = member_entries(roll, viewer, own), .owna = own, .ownr = viewer});
  });
}

void svcAllianceMain::open_battle_log() {
  // The request goes out as it stands, without the card's id, unlike those for the members and the
  // science.
  game.api.cgi_perform(game.cgi.clan.get_battle_log, [this, busy = order_click.hold()](const Reply& reply) {
    if (!reply.ok()) return game.MINI_TIPS.show(game.TEXTS("reg.msg", 7));
    if (!reply.succeeded()) {
      constexpr int no_battles = 17;
      // Error 17 has a message of its own. Other refusals share one text, and a call that failed
      // has another.
      if (reply.error() == no_battles) return toast_error(game, "error_clan");
      return game.MINI_TIPS.show(game.TEXTS("reg.msg", 5));
    }
    game.SCENES.show<svcAllianceBattleLog>(reply.value<BattleLog>("blog"));
  });
}

void svcAllianceMain::open_science() {
  Request request = game.cgi.clan.get_science_info;
  request.body["clan_id"] = card_->id;
  game.api.cgi_perform(request, [this, busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) {
      // The failure is worded by whose science was asked for: for the player's own alliance it
      // counts as a connection error, for another it gets the science message.
      if (card_->id == game.CONFIG.user_info.profile.alliance) return toast_error(game, "connect");
      return toast(game, game.TEXTS("obj_alliance.error_science"));
    }
    // A reply that cannot be read gives an empty record, so the window still opens. The three
    // guild fields are then filled from the card, over anything the reply had in them, and unknown
    // gold counts as 0.
    ScienceRecord science = read_as<ScienceRecord>(reply.json).value_or(ScienceRecord{});
    science.guild_id = card_->id;
    science.guild_name = "(" + card_->alias + ") " + card_->name;
    science.guild_gold = card_->gold.value_or(0);
    game.SCENES.show<svcAllianceScience>(science);
  });
}

void svcAllianceMain::open_store() {
  game.api.cgi_perform(game.cgi.clan.get_science_store, [this, busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "cannot_be_performed");
    game.SCENES.show<svcAllianceStore>(read_as<AllianceStore>(reply.json).value_or(AllianceStore{}));
  });
}

// Opens the editor above the card. What is hidden or held here is undone in end_motto_editing, so
// a step added to one needs its counterpart in the other.
void svcAllianceMain::edit_motto() {
  // Kept because the card's text changes with the typing, and cancel_motto needs the old one.
  remembered_motto_ = GUI.motto->text();
  GUI.motto_edit->set_visible(false);
  // Looked up by name, and it may be absent, as in the dialog form of the card.
  if (const auto back = GR->find("back")) back->set_visible(false);
  order_exit.hold(scope);
  // The veil, the box and the buttons share this group, so removing it takes down the whole
  // editor. The veil also keeps touches from the card below.
  GUI.editor = GR->add_group();
  GUI.editor->add_rect({FULL_W, FULL_H}, {.fill = rgb(0x000000, 0.8)}, {.x = centerX, .y = centerY})->swallow_touches();
  const Pane pane = Pane::window(game, GUI.editor, {1080, 1920});
  pane.rect({940, 640}, {.fill = rgb(0x10141e, 0.9), .stroke = motto_color, .stroke_width = 3, .corner_radius = 12},
            {.y = -220});
  GUI.motto_box = game.INPUT_TEXT.create({.id = "motto",
                                          .gr = pane.group,
                                          .text = remembered_motto_,
                                          .hint = TextInput::Hint{game.TEXTS("obj_alliance.ph1")},
                                          .x = 0,
                                          .y = -220,
                                          .width = 900,
                                          .height = 600,
                                          .size = 36,
                                          .color = motto_color,
                                          .is_multiline = true,
                                          .max_symbols = motto_length,
                                          // The card's motto follows the box as it is typed.
                                          .on_edited = [this](const std::string& text) { GUI.motto->set_text(text); }});
  const auto add = [&](const char* picture, const char* text, double x, Action action, const char* name) {
    const Pane spot = pane.part({.x = x, .y = 220});
    press(spot.image(picture, {.width = 400, .height = 116, .name = name}), std::move(action));
    spot.label(game.TEXTS("obj_alliance", text), {.size = 38, .room = 360, .font = font_title});
  };
  // The cancel only closes the editor and the apply keeps the motto: the family's slate and green.
  add(
      "interface/btn_cancel.png", "btn_cancel", -220, [this] { cancel_motto(); }, "motto_cancel");
  add(
      "interface/btn_player_info.png", "btn_apply", 220, [this] { send_motto(); }, "motto_apply");
  // Opens the box for typing at once, if it could be made.
  if (GUI.motto_box) game.INPUT_TEXT.show_input("motto");
}

// With the editor open, the back key cancels the editing and leaves the card standing. While an
// order is under way it does not cancel, so the motto is not put back just before the reply
// applies it.
void svcAllianceMain::back_key() {
  if (!GUI.editor || !order_click.free()) return back();
  cancel_motto();
}

// Typing has already changed the card's motto through on_edited, so closing the editor alone would
// leave unsent text on the card.
void svcAllianceMain::cancel_motto() {
  GUI.motto->set_text(remembered_motto_);
  end_motto_editing();
}

// Shared by the cancel and the successful send. It needs an open editor, as GUI.editor is used
// without a check, and the input is put away before the group that holds its box. Without the
// release at the end, the exit order taken in edit_motto would stay held.
void svcAllianceMain::end_motto_editing() {
  game.INPUT_TEXT.hide_input();
  GUI.editor->remove();
  GUI.motto_edit->set_visible(true);
  if (const auto back = GR->find("back")) back->set_visible(true);
  order_exit.release(scope);
}

void svcAllianceMain::send_motto() {
  // Without a box there is nothing typed, and the motto from before the editing is sent.
  const std::string motto = GUI.motto_box ? GUI.motto_box->text() : remembered_motto_;
  Request request = game.cgi.clan.change_motto;
  request.body["motto"] = motto;
  game.api.cgi_perform(request, [this, motto, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    // After a failure the editor stays open with its text, so the player can try again or cancel.
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance6");
    // The config and the card are updated even if the window has been closed, since the server has
    // accepted the motto. From the check of opening on, the steps touch the window's own nodes and
    // need it to be there.
    game.CONFIG.alliance = reply.value<Alliance>("clan");
    game.DATA.save();
    card_->deviz = motto;
    if (!opening.alive()) return;
    game.SCENES.show(&svcNotice::complete, {.msg = game.TEXTS("obj_alliance.cmp2"), .block = true});
    GUI.motto->set_text(motto);
    end_motto_editing();
  });
}

}  // namespace brisolt
