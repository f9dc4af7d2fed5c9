/*
 * Shows the form for founding an alliance and sends the order. create builds the flag editor, the
 * two text fields and the buttons; found reads them, checks them locally, sends the request and,
 * on success, stores the new alliance and opens its card. The flag is kept in flag_ between
 * openings, while the editor lives only as long as the window is shown.
 */
#include "alliance/svc_alliance_create.h"

#include "alliance/rules/alliance_card.h"
#include "alliance/rules/founding.h"
#include "alliance/svc_alliance_main.h"
#include "alliance/svc_alliance_select.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "panels/svc_res.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Color field_color = rgb(0xd8d8d8);
constexpr Color hint_grey = rgb(0x9a9a9a);
constexpr Size field_size{864, 77};  ///< 0.8 of the width, 0.04 of the height.

}  // namespace

void svcAllianceCreate::create(const Params&) {
  // The picture above is half transparent, so the solid black keeps the window below from showing
  // through, and it also stops touches from reaching that window.
  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY})->swallow_touches();
  GR->add_image("interface/alliance/alliance_main_scene_v2.jpg",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H, .alpha = 0.5});
  // From here on, places are in units of a 1080 by 1920 design, counted from its middle: y = -770
  // is near the top.
  const Pane pane = Pane::window(game, GR, {1080, 1920});

  pane.label(game.TEXTS("obj_alliance.create.flag"),
             {.y = -770, .size = 40, .color = colors::gold, .font = font_title});
  create_flag(pane.part({.y = -420}));

  pane.label(game.TEXTS("obj_alliance.create.capt1"), {.y = 120, .size = 38, .color = colors::gold});
  GUI.name = add_field(pane.part({.y = 200}), "alliance_name", game.TEXTS("obj_alliance.create.ph1"), false);
  pane.label(game.TEXTS("obj_alliance.create.capt2"), {.y = 350, .size = 38, .color = colors::gold});
  GUI.tag = add_field(pane.part({.y = 430}), "alliance_tag", game.TEXTS("obj_alliance.create.ph2"), true);
  pane.label(game.TEXTS("obj_alliance.create.capt3"), {.y = 510, .size = 30, .color = hint_grey, .room = 900});

  const auto add_button = [&](const char* picture, const char* text, double x, const char* name, Action action) {
    const Pane spot = pane.part({.x = x, .y = 740});
    on_touch_down(spot.image(picture, {.width = 440, .height = 120, .name = name}), std::move(action));
    spot.label(game.TEXTS("obj_alliance.create", text), {.size = 38, .room = 400, .font = font_title});
  };
  add_button("interface/btn_player_info.png", "btn1", -250, "found", [this] { found(); });
  add_button("interface/btn_player_info2.png", "btn2", 250, "to_list", [this] { back_to_list(); });

  // The frame takes screen positions, so the design offsets are scaled by hand. The separators at
  // 60, 290 and 610 fall between the flag and the name, the name and the tag, and the hint and the
  // buttons.
  const double unit = pane.group->scale().x;
  add_frame({.title = game.TEXTS("obj_alliance.create.capt"),
             .sep = centerY + 60 * unit,
             .sep2 = centerY + 290 * unit,
             .sep3 = centerY + 610 * unit});
}

// Drops the editor with the window's contents. flag_ stays, and create_flag builds a new editor
// from it at the next opening.
void svcAllianceCreate::hide() { editor_.reset(); }

void svcAllianceCreate::create_flag(const Pane& pane) {
  pane.image("interface/alliance/background.png", {.y = -130, .fit_width = 853, .fit_height = 400});
  // founding_flag has to be a code that parse_flag_code can read, since the result is dereferenced
  // at once.
  editor_.emplace(game, pane, FlagEditor::Host::creation, FlagChoice::from(flag_, *parse_flag_code(founding_flag)).code,
                  nullptr);
}

// The two kinds of field are limited in different ways: a name by its length, name_longest, and a
// tag by may_type_tag, with no max_symbols given. The input is 40 by 10 units smaller than its
// picture, which leaves a border around the text.
Handle<TextInput> svcAllianceCreate::add_field(const Pane& pane, const std::string& id, const std::string& hint,
                                               bool is_tag) {
  pane.image("interface/bg_edit.png", {.width = field_size.width, .height = field_size.height});
  return game.INPUT_TEXT.create({.id = id,
                                 .gr = pane.group,
                                 .text = "",
                                 .hint = TextInput::Hint{hint, hint_grey},
                                 .x = 0,
                                 .y = 0,
                                 .width = field_size.width - 40,
                                 .height = field_size.height - 10,
                                 .align = Align::center,
                                 .size = 48,
                                 .color = field_color,
                                 .inputType = Keyboard::email,
                                 .max_symbols = is_tag ? std::nullopt : std::optional(name_longest),
                                 .accepts = is_tag ? std::function<bool(std::string_view)>(may_type_tag) : nullptr});
}

void svcAllianceCreate::found() {
  // The reply handler below holds order_click, so a second tap while an order is on its way does
  // nothing.
  if (!order_click.free()) return;
  // Stored before the checks, so that a refused attempt keeps the flag too.
  flag_ = editor_->code().hex();
  const std::string name = GUI.name ? GUI.name->text() : "";
  const std::string tag = GUI.tag ? GUI.tag->text() : "";
  // The fault is the key of its own message under obj_alliance.create. Nothing is sent while there
  // is one.
  if (const auto fault = founding_fault(flag_, name, tag, game.CONFIG.res.of("gold"))) {
    return game.SCENES.show(
        &svcNotice::error,
        {.msg = game.TEXTS("obj_alliance.create", *fault), .close_at_first_touch = true, .block = true});
  }
  Request request = game.cgi.clan.create;
  request.body["flag"] = flag_;
  request.body["motto"] = "";
  request.body["alias"] = tag;
  request.url = name;
  game.api.cgi_perform(request, [this, busy = order_click.hold()](const Reply& reply) {
    // The first test is for a call that failed, the second for a server that answered with a
    // refusal, whose error number picks the message.
    if (!reply.ok()) return toast_error(game, "connect");
    if (!reply.succeeded()) return toast_error(game, founding_refusal(reply.error()));
    // The player may have left the window while waiting. The alliance exists by now, so the steps
    // below run either way and only the closing depends on it.
    if (showed()) close();
    Config& config = game.CONFIG;
    config.alliance = reply.value<Alliance>("clan");
    // The chat, the map and the special tasks read the profile's.
    config.user_info.profile.alliance = config.alliance.id;
    game.SCENES.get<svcRes>().update(reply.value<Resources>("resources"));
    game.DATA.save();
    // own_card reads the config, so it has to come after the new alliance is stored there. The
    // leader is set from the profile, as the founder is the player.
    AllianceCard card = own_card(config);
    card.leader = config.user_info.profile.nickName;
    game.SCENES.show(&svcAllianceMain::create, card);
  });
}

void svcAllianceCreate::back_to_list() {
  close();
  game.SCENES.show(&svcAllianceSelect::create, {});
}

}  // namespace brisolt
