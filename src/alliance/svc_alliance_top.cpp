/*
 * Fetches the leading alliances and shows them as a ranked list, with the player's own alliance in
 * a line at the foot. The list is requested before the window opens, so create() draws from
 * complete data and asks for nothing. Touching a row puts an info button on it, and touching that
 * button opens the alliance's card in a window above.
 */
#include "alliance/svc_alliance_top.h"

#include "alliance/rules/alliance_card.h"
#include "alliance/svc_alliance_main.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/pane.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Size bar_size{1000, 120};
// With bars 120 high, a row takes 138 before scaling, which leaves 18 between bars.
constexpr double row_pitch = 1.15;  ///< In bar heights.

}  // namespace

// Opens the window only after the list has arrived; on failure a toast is shown and the present
// scene stays. The `then` action runs on success alone, just before the window is shown, and may
// be empty.
void open_top_alliances(Game& game, Action then) {
  game.api.cgi_perform(game.cgi.clan.top, [&game, then = std::move(then)](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance5");
    if (then) then();
    game.SCENES.show(&svcAllianceTop::create, {.list = reply.value<std::vector<Alliance>>("top")});
  });
}

// The heights are worked out first, because the list must fill what is left between the headings
// and the footer.
void svcAllianceTop::create(const Params& params) {
  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY})->swallow_touches();
  const double scale = Pane::full_screen_scale(game);
  const double headings_y = SAFE_Y + _H * 0.16;
  const double list_top = headings_y + _H * 0.03;
  const double footer_top = FULL_H - SAFE_Y - _H * 0.09;

  const Pane head(game, GR->add_group({.x = centerX, .y = headings_y, .scale = scale}));
  head.label(game.TEXTS("obj_alliance.top.capt2"), {.y = -70, .size = 40, .color = colors::gold, .font = font_title});
  head.label(game.TEXTS("obj_alliance.top.rank"), {.x = -440, .size = 32, .align = Align::left});
  head.label(game.TEXTS("obj_alliance.top.name"), {.x = -120, .size = 32});
  head.label(game.TEXTS("obj_alliance.top.power"), {.x = 440, .size = 32, .align = Align::right});

  const auto list = game.scrollView.create(
      {.gr = GR, .width = _W, .height = footer_top - list_top - _H * 0.01, .x = centerX, .top = list_top});
  const double pitch = bar_size.height * row_pitch * scale;
  // Copied because tag_the_untagged() changes the entries and params is const.
  std::vector<Alliance> rows = params.list;
  tag_the_untagged(rows);
  // Rows are centred half a pitch down: at scale 1 the first three lie at 69, 207 and 345, and the
  // scroll height is 414. The rank is the place in the list as received, counted from 1; nothing
  // is sorted here.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    draw_row(list->content()->add_group({.x = _W / 2, .y = pitch * (static_cast<double>(i) + 0.5), .scale = scale}),
             i + 1, rows[i]);
  }
  list->set_scroll_size({_W, pitch * static_cast<double>(rows.size())});

  // A player without an alliance has no id above 0 and gets an empty footer.
  if (const Alliance& own = game.CONFIG.alliance; own.id > 0) {
    const Pane foot(game, GR->add_group({.x = centerX, .y = footer_top + _H * 0.045, .scale = scale}));
    foot.label(Mirror(game).figure("(" + own.alias + ") " + own.name),
               {.x = -460, .size = 38, .color = colors::gold, .room = 600, .align = Align::left});
    foot.image("interface/alliance/cross_swords.png", {.x = 260, .fit_height = 64});
    foot.label(ci_norm(own.power), {.x = 460, .size = 38, .align = Align::right});
  }
  add_frame({.title = game.TEXTS("obj_alliance.top.capt"), .sep = list_top, .sep2 = footer_top});
}

void svcAllianceTop::draw_row(const Handle<Group>& row, std::size_t rank, const Alliance& alliance) {
  const Pane pane(game, row);
  const auto bar =
      pane.image("interface/alliance/ratings.png",
                 {.width = bar_size.width, .height = bar_size.height, .name = "row_" + std::to_string(rank)});
  // The alliance is captured by copy, since the vector it comes from ends with create().
  on_touch_down(bar, [this, row, alliance] { show_info(row, alliance); });
  pane.label(std::to_string(rank), {.x = -440, .size = 40, .color = colors::gold, .align = Align::left});
  // The flag is not placed by the pane, so its x has to be mirrored by hand to stay in line with
  // the labels.
  game.flag.create({.gr = row, .hex = alliance.flag, .x = pane.mirrored({.x = -320}).x, .height = 100});
  pane.label(Mirror(game).figure("(" + alliance.alias + ") " + alliance.name),
             {.x = -250, .size = 34, .room = 460, .align = Align::left});
  pane.label(ci_norm(alliance.power), {.x = 330, .size = 36, .align = Align::right});
}

// Removes the button from the row touched before, so one row at a time carries it. The button is
// 102 wide around 430 and spans 379 to 481, clear of the power figure that ends at 330.
void svcAllianceTop::show_info(const Handle<Group>& row, const Alliance& alliance) {
  if (info_) info_->remove();
  const Pane pane(game, row);
  const double side = bar_size.height * 0.85;
  info_ = pane.image("interface/alliance/btn_info.png", {.x = 430, .width = side, .height = side, .name = "info"});
  on_touch_down(info_, [this, alliance] {
    // The card is made as for an outsider, whichever alliance was touched. Type and leader are set
    // afterwards, so they replace what card_of() filled in.
    AllianceCard card = card_of(alliance, codes::outsider);
    card.type = AllianceCard::Type::windowed;
    card.leader = alliance.leader;  // The record's own, not the viewer's alliance's.
    game.SCENES.show(&svcAllianceMain::create, card);
  });
}

}  // namespace brisolt
