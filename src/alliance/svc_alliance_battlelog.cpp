/*
 * Draws the alliance's battles as a scrolling list of four-cell rows and takes the player to a
 * battle's place on the map. show lays out the list and calls draw_row for each battle, oldest
 * first, and the eye at the end of a row leads to go_to. Sizes are shares of the screen, and
 * horizontal places pass through Mirror, so that a row can be laid out in reading order.
 */
#include "alliance/svc_alliance_battlelog.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/fitting.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

constexpr Color victory_color = rgb(0xe7c449);
constexpr Color defeat_color = rgb(0xd10303);
constexpr Color friend_color = rgb(0x7cba63);
constexpr Color foe_color = rgb(0xcb3030);
// They add up to 0.9, which together with the margin of 0.05 on either side fills the width. A
// changed share has to be made up for in another.
constexpr std::array cell_shares{0.18, 0.48, 0.16, 0.08};  ///< Of the screen's width.
constexpr double row_share = 0.055;                        ///< Of the screen's height.

}  // namespace

void svcAllianceBattleLog::show(const Params& params) {
  GR->add_image("interface/alliance/battlelog_background.jpg",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double title_height = _H * 0.07;
  const double top = SAFE_Y + title_height;
  const auto list =
      game.scrollView.create({.gr = GR, .width = _W, .height = FULL_H - top - SAFE_Y, .x = centerX, .top = top});
  const auto battles = oldest_first(params.events);
  // Counts from 1 because a row is placed by its middle: the first one lies a full row height
  // below the top of the content.
  for (std::size_t n = 1; n <= battles.size(); ++n) {
    draw_row(list->content()->add_group({.y = _H * row_share * static_cast<double>(n)}), battles[n - 1]);
  }
  // The half row covers the lower half of the last row, and 0.08 is room below it. Ten battles
  // take 0.055 * 10.5 + 0.08 = 0.6575 of the height.
  const double rows_height = _H * row_share * (static_cast<double>(battles.size()) + 0.5) + _H * 0.08;
  list->set_scroll_size({_W, rows_height});
  // The newest battles are at the bottom, so a long log opens there. A log that fits stays at the
  // top.
  if (rows_height > list->size().height) list->scroll_to_end();

  GR->add_image("interface/title.jpg",
                {.x = centerX, .y = SAFE_Y, .width = FULL_W, .height = title_height, .anchor = anchor::top});
  add_frame({.title = game.TEXTS("alliance_battlelog.caption"), .hide_bg_frame = true});
}

void svcAllianceBattleLog::draw_row(const Handle<Group>& row, const AllianceBattle& battle) {
  const Mirror mirror(game);
  // The one word picks both the bar pictures and the text key.
  const std::string outcome = battle.won() ? "vic" : "def";
  const double height = _H * row_share * 0.92;
  double left = _W * 0.05;  // The cells take 0.9 of the width, in the middle.
  std::array<Handle<Group>, 4> cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const double width = _W * cell_shares[i];
    // The cell's middle is mirrored while left goes on counting in reading order. On a width of
    // 1000 the first cell runs from 50 to 230 with its middle at 140, and the second starts at
    // 230.
    const double x = mirror.x(left + width / 2, _W);
    left += width;
    cells[i] = row->add_group({.x = x});
    cells[i]->add_image(fmt::format("interface/alliance/bar_{}{}.jpg", outcome, i + 1),
                        {.width = width, .height = height});
  }
  const auto fit = [&](const Handle<>& node, std::size_t cell) {
    set_frame_size(node, _W * cell_shares[cell] * 0.9, height);
  };
  const double size = _H * 0.019;

  fit(cells[0]->add_text(game.TEXTS("alliance_battlelog", outcome),
                         {.font = font_title, .size = size, .color = battle.won() ? victory_color : defeat_color}),
      0);

  const auto line = cells[1]->add_group();
  const std::array<std::pair<std::string, Color>, 3> words{
      {{battle.att, battle.attacked() ? friend_color : foe_color},
       {game.TEXTS("alliance_battlelog", battle.type == 1 ? "city" : "other"), white},
       {battle.def, battle.attacked() ? foe_color : friend_color}}};
  // The words are added first and placed in a second pass, since the line can be centred only once
  // their widths are known.
  double at = 0;
  std::vector<Handle<Text>> texts;
  for (const auto& [text, color] : words) {
    const auto shown = line->add_text(text, {.size = size, .color = color}, {.anchor = anchor::left});
    texts.push_back(shown);
    at += shown->width() + _W * 0.01;
  }
  // Laid out from the reading side, then centred in the cell.
  double x = -(at - _W * 0.01) / 2;
  // For widths of 100, 50 and 100 with gaps of 10, at ends at 280. The gap after the last word is
  // taken off, so x starts at -135 and the line ends at 135.
  for (const auto& shown : texts) {
    // The words are anchored at the left, but it is the middle that has to be mirrored. Half the
    // width is added before and taken off after, or a mirrored word would be out by its own width.
    shown->set_position({mirror.offset(x + shown->width() / 2) - shown->width() / 2, 0});
    x += shown->width() + _W * 0.01;
  }
  fit(line, 1);

  fit(cells[2]->add_text(battle_age(game.now() - battle.date, game.TEXTS.language() == Language::far),
                         {.size = size, .color = white}),
      2);

  const auto eye = cells[3]->add_image("interface/alliance/eye.png",
                                       {.fit_height = _H * 0.03, .name = fmt::format("eye_{}_{}", battle.x, battle.y)});
  // The battle is copied into the action, because the press comes long after show and its local
  // list are gone.
  on_press(game, eye, {.action = [this, battle] { go_to(battle); }, .sound = "", .slop = 5.0 / Pane::design_height});
}

// The battle belongs to the action of the pressed row, so it is read in full before close. The
// windows that may cover the map are hidden afterwards, and the lower panel changes to its map
// mode only when the town was showing.
void svcAllianceBattleLog::go_to(const AllianceBattle& battle) {
  game.SCENES.get<svcWorld>().teleport({.x = static_cast<double>(battle.x),
                                        .y = static_cast<double>(battle.y),
                                        .is_segment = true,
                                        .is_refresh = true,
                                        .is_save = true});
  close();
  if (game.SCENES.is_showed(Scene::ALLIANCE_MAIN)) game.SCENES.hide(Scene::ALLIANCE_MAIN);
  if (game.SCENES.is_showed(Scene::TOWN)) {
    game.SCENES.hide(Scene::TOWN);
    game.SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
  }
}

}  // namespace brisolt
