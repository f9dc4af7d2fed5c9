/*
 * Shows the listed servers as touchable rows and stores the one that is accepted. Rows and servers
 * share their index: draw_row() takes the next server by the number of rows so far, and choose()
 * and accept() use the same number. Touching a row only marks it; the address and the options
 * change when the accept button is pressed.
 */
#include "account/title/svc_select_server.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_player.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/text_button.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

constexpr Amount chosen_priority = 10'000'000;
constexpr Color teal = rgb(0x1a9c9c);
constexpr Color dark_teal = rgb(0x0a5054);
constexpr Color dark_red = rgb(0x8c1410);
constexpr ButtonLook accept_look{"interface/login_btn.png", ""};

}  // namespace

void svcSelectServer::show() {
  const auto& servers = game.TMP_SERVER_LIST;
  // With no servers there is nothing to index, so the window closes before any row or button is
  // made.
  if (servers.empty()) return close();

  add_backdrop();
  const Size size{_W * 0.85, _H * 0.5};
  const auto box = GR->add_group({.x = centerX, .y = centerY});
  // Touches on the box stop here and do not reach what lies behind it.
  box->add_image("interface/msg_box_large.png", {.width = size.width, .height = size.height})->swallow_touches();
  box->add_text(game.TEXTS("select_server"), {.font = font_title, .size = _H * 0.027, .color = black},
                {.y = size.height * -0.39});
  press(box->add_image("interface/btn_thing_clear.png",
                       {.x = size.width * 0.47, .y = size.height * -0.47, .fit_height = _H * 0.05, .name = "close"}),
        [this] { back(); });

  draw_list(box, {size.width * 0.84, size.height * 0.6});
  accept_ = add_text_button(game, box,
                            {accept_look, game.TEXTS("guild.accept"), {_H * 0.2, _H * 0.056}, [this] { accept(); }},
                            {.y = size.height * 0.37});

  const auto in_use = std::ranges::find(servers, game.OPTIONS.server_ip);
  // An address that is not in the list falls back to the first row.
  current_ = in_use == servers.end() ? 0 : static_cast<std::size_t>(in_use - servers.begin());
  // Needs both the rows and the accept button, so it comes after they are drawn.
  choose(current_);
}

void svcSelectServer::draw_list(const Handle<Group>& box, Size size) {
  RowList list(
      game.scrollView.create({.gr = box, .width = size.width, .height = size.height, .x = 0, .y = _H * -0.005}),
      _H * 0.005);
  const Size row{size.width * 0.98, _H * 0.05};
  // The rows are counted from zero at each showing, since their number picks the server and ends
  // the loop below.
  rows_.clear();
  while (rows_.size() < game.TMP_SERVER_LIST.size()) draw_row(list.add_row(row.height), row);
}

void svcSelectServer::draw_row(const Handle<Group>& row, Size size) {
  const auto plate = row->add_rect(size, {.corner_radius = _H * 0.005}, {.name = game.TMP_SERVER_LIST[rows_.size()]});
  // The index is copied before the row is added at the end, so the first row holds 0.
  on_touch_down(plate, [this, index = rows_.size()] { choose(index); });

  const double left = size.width / -2;
  row->add_image("interface/report_2.png", {.x = left + size.height * 0.6, .fit_height = size.height * 0.85});
  const auto caption =
      row->add_text("kingdom", {.size = _H * 0.023}, {.x = left + size.height * 1.3, .anchor = anchor::left});
  const double ping_x = size.width / 2 - size.height * 0.7;
  // Written as it stands in every language, so its colon stays after it in Persian too.
  row->add_text(Mirror(game).figure("ping:"), {.size = _H * 0.015, .color = black},
                {.x = ping_x, .y = size.height * -0.2});
  row->add_text("off", {.size = _H * 0.015, .color = dark_red}, {.x = ping_x, .y = size.height * 0.2});
  rows_.push_back({plate, caption});
}

// The index must be that of a drawn row. Every row is repainted, which also clears the mark from
// the one chosen before.
void svcSelectServer::choose(std::size_t index) {
  chosen_ = index;
  for (const Row& row : rows_) {
    const bool chosen = &row == &rows_[index];
    row.plate->set_color(chosen ? grey(0.5).with_alpha(0.2) : black.with_alpha(0.3));
    // A width of 0 takes the outline away.
    row.plate->set_stroke(teal, chosen ? _H * 0.002 : 0);
    row.caption->set_color(chosen ? dark_teal : white);
  }
  // The button appears only for a change: with row 1 in use, touching row 2 shows it and touching
  // row 1 hides it again.
  accept_->set_visible(chosen_ != current_);
}

void svcSelectServer::accept() {
  // Sets the address for the running game and the one in the options together, so that they agree.
  game.ip_addr = game.OPTIONS.server_ip = game.TMP_SERVER_LIST[chosen_];
  game.OPTIONS.server_priority = chosen_priority;
  game.DATA.save_options();
  close();
}

}  // namespace brisolt
