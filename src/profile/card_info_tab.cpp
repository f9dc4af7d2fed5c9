/*
 * Lays out the tab of levels, statistics and medals once and afterwards changes only its header.
 * The build method creates a hidden group with an empty avatar holder, an empty name plate, two
 * fixed level rows and a scrolled column below them. The other methods work on handles that build
 * fills, so it must run first; renew then puts in the picture and the name. Within the column a
 * single y, the centre of the next item, is carried from section to section.
 */
#include "profile/card_info_tab.h"

#include <cmath>

#include <fmt/format.h>

#include "account/lib_avatar_manager.h"
#include "account/lib_avatars.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/widgets/scroll_view.h"
#include "profile/rules/player_card.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_scroll.h"

namespace brisolt {
namespace {

constexpr double row_width = 960;
constexpr double row_pitch = 86;
constexpr double title_pitch = 96;
constexpr double medal_pitch = 190;
// The scrolled area spans y -300 to 560, which makes it 860 high with its centre at 130. The
// separator, centred 20 above the top and 40 high, ends exactly at -300.
constexpr double scroll_top = -300;
constexpr double scroll_bottom = 560;
/// The avatar's frame and the name plate stand between the tab's upper border and the level rows, clear of both.
constexpr double header_y = -610;
constexpr double avatar_frame = 200;
constexpr double avatar_side = 170;
constexpr Color medal_ink = rgb(0x3c2410);
constexpr Color medal_title = rgb(0x7a1c10);

// Pairs the text key of a row with the card's statistic, since the two often differ: the row
// labelled by "attack_city" shows "siege".
struct StatisticRow {
  const char* label;
  const char* field;
};
constexpr StatisticRow combat_rows[] = {{"power", "power"},       {"battles", "battles"}, {"attack_city", "siege"},
                                        {"victory", "victory"},   {"damage", "damage"},   {"robbery", "robGold"},
                                        {"kill_npc", "killedNpc"}};
constexpr StatisticRow peace_rows[] = {{"made", "produced"}, {"sold", "sold"}, {"collect", "gathered"}};

}  // namespace

// A known zero is still a number: with the long form it gives "0", while only a missing value
// gives "0'".
std::string statistic_text(std::optional<Amount> value, bool short_form) {
  if (!value) return "0'";
  return short_form ? ci_norm(*value) : std::to_string(*value);
}

void CardInfoTab::build(const Pane& body, const PlayerCard& card, const std::string& level) {
  tab_ = body.group->add_group({.visible = false, .name = "info_tab"});
  pane_ = Pane(game, tab_);
  pane_.image("interface/fr_avatar.png", {.x = -330, .y = header_y, .width = avatar_frame, .height = avatar_frame});
  // A holder of its own lets renew swap the avatar without touching the frame.
  avatar_ = tab_->add_group();
  pane_.image("interface/player/name_background.png", {.x = 130, .y = header_y, .width = 600, .height = 110});
  name_ = pane_.label(
      "", {.x = 130, .y = header_y - 2, .size = 44, .color = colors::gold, .room = 540, .font = font_title});

  row(pane_, -450, game.TEXTS("playerInfo.info.lvl_player"), level);
  row(pane_, -450 + row_pitch, game.TEXTS("playerInfo.info.lvl_city"), statistic_text(card.level_castle, false));
  pane_.image("interface/frame/sep.png", {.y = scroll_top - 20, .width = row_width + 40, .height = 40});

  // The tab is a child of the body's group and shares its scale, so a height meant in outer units
  // is divided by that scale: at 0.5 the number passed on doubles. A scale of zero or below counts
  // as 1, which keeps the division valid.
  const double scale = body.group->scale().x > 0 ? body.group->scale().x : 1;
  const double scroll_height = std::floor(1.4 * _H) / scale;
  scroll_ = game.scrollView.create({.gr = tab_,
                                    .width = row_width + 40,
                                    .height = scroll_bottom - scroll_top,
                                    .x = 0,
                                    .y = (scroll_top + scroll_bottom) / 2,
                                    .sHeight = scroll_height,
                                    .friction = 0.6});
  // Shifted by half the scroll's width, so that x 0 is the middle of a row here just as it is in
  // the fixed rows above.
  const auto content = scroll_->content()->add_group({.x = (row_width + 40) / 2, .name = "statistics"});
  const Pane rows(game, content);
  double y = title_pitch / 2;
  const auto section = [&](const char* key) {
    rows.label(game.TEXTS("playerInfo.info", key),
               {.y = y, .size = 42, .color = colors::gold, .room = row_width, .font = font_title});
    // Moves from the title's centre to the centre of the first row, half of each height: 48 + 43 =
    // 91. With the first title at 48, the first row stands at 139.
    y += (title_pitch + row_pitch) / 2;
  };
  section("combat");
  for (const auto& [label, field] : combat_rows) {
    row(rows, y, game.TEXTS("playerInfo.info", label), statistic_text(card.value(field), true));
    y += row_pitch;
  }
  // The loop leaves y at the centre of a further row, and a title is taller, so half the
  // difference is added. After seven combat rows y is 139 + 7 * 86 = 741, and the next title
  // stands at 746.
  y += (title_pitch - row_pitch) / 2;
  section("peace");
  for (const auto& [label, field] : peace_rows) {
    row(rows, y, game.TEXTS("playerInfo.info", label), statistic_text(card.value(field), true));
    y += row_pitch;
  }
  y += (title_pitch - row_pitch) / 2;
  section("achivement");
  // The same correction for the taller medal rows: (190 - 86) / 2 = 52.
  y += (medal_pitch - row_pitch) / 2;
  // Ids are tried from 1 upwards until one is absent or empty, so they must be consecutive: a gap
  // at 4 would hide 5 and later ones. A medal that the card doesn't have is still listed, with
  // count 0.
  for (int id = 1;; ++id) {
    const auto tournament = game.CONFIG.achievements.get(id);
    if (!tournament || tournament->empty()) break;
    const auto count = card.achievements.find(id);
    medal_row(rows, y, id, *tournament, count == card.achievements.end() ? 0 : count->second);
    y += medal_pitch;
  }
}

// Label and value can't run into each other: the label may take 576 from x -450, up to 126, and
// the value 288 back from 450, down to 162.
void CardInfoTab::row(const Pane& pane, double y, const std::string& label, const std::string& value) const {
  pane.image("interface/player/text_line.png", {.y = y, .width = row_width, .height = row_pitch - 8});
  pane.label(label, {.x = -row_width / 2 + 30, .y = y, .size = 36, .room = row_width * 0.6, .align = Align::left});
  // The pane mirrors this for a right-to-left reader, whose values stand left-aligned at the left end.
  pane.label(value, {.x = row_width / 2 - 30,
                     .y = y,
                     .size = 38,
                     .color = colors::gold,
                     .room = row_width * 0.3,
                     .align = Align::right});
}

void CardInfoTab::medal_row(const Pane& pane, double y, int achievement, const std::string& tournament,
                            Amount count) const {
  const Pane medal = pane.part({.y = y, .name = fmt::format("medal_{}", achievement)});
  medal.image("interface/achievements/background_tour_achieve.jpg", {.width = row_width, .height = medal_pitch - 12});
  // A count of 0 selects the shaded picture. If the tournament's name yields no picture, the texts
  // keep their places beside the gap.
  if (const auto picture = medal_picture(tournament, count > 0)) {
    medal.image(*picture, {.x = -row_width / 2 + 100, .fit_height = medal_pitch - 30});
  }
  const double left = -row_width / 2 + 200;
  medal.ink(game.TEXTS("playerInfo.info.tours_medal_info"),
            {.x = left, .y = -50, .size = 32, .color = medal_ink, .room = row_width - 240, .align = Align::left});
  medal.ink("'" + game.TEXTS("tournament_name", tournament) + "'", {.x = left,
                                                                    .y = -6,
                                                                    .size = 38,
                                                                    .color = medal_title,
                                                                    .room = row_width - 240,
                                                                    .align = Align::left,
                                                                    .font = font_title});
  medal.ink(game.TEXTS("tournament_name.quantity") + std::to_string(count), {.x = -row_width / 2 + 200,
                                                                             .y = 44,
                                                                             .size = 32,
                                                                             .color = medal_ink,
                                                                             .room = row_width - 240,
                                                                             .align = Align::left});
}

void CardInfoTab::renew(const PlayerCard& card, int skin, const std::string& nickname) {
  // Emptied first, or each renewal would add another image on top of the last one.
  avatar_->clear();
  // An uploaded photo stands in for the skin's avatar, also on a card that names no skin.
  std::string picture;
  if (skin >= 0) {
    picture = game.AVATARS.picture_of(card.u_ava, skin);
  } else if (const auto photo = game.avatarMANAGER.photo(card.u_ava)) {
    picture = *photo;
  } else {
    // The photo isn't at hand yet, so it is handed over for adding and a placeholder shows
    // meanwhile. This image isn't replaced from here later; the next renew looks for the photo
    // again.
    game.AVATARS.addNewFromImage(card.u_ava);
    picture = "skins/avatar_no_data.png";
  }
  // The image is added to the group directly and not through the pane, so the mirroring for
  // right-to-left readers has to be applied by hand.
  avatar_->add_image(picture, pane_.mirrored({.x = -330, .y = header_y, .width = avatar_side, .height = avatar_side}));
  name_->set_text(nickname);
}

void CardInfoTab::set_visible(bool visible) { tab_->set_visible(visible); }

}  // namespace brisolt
