/*
 * Lays markers for forts, big mines, their holders and the viewed cell over one picture of the
 * world. Each kind has a group of its own, and the group added later draws over the earlier ones,
 * so the player's marker is on top. Forts, mines and holders are drawn only while their group is
 * empty; after that a refresh just passes through `settle`, which applies the switch from `CONFIG`
 * and undoes the zoom. A tap on a site's frame goes to the callback given at construction.
 */
#include "world/view/overview/overview_chart.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_flag.h"
#include "world/rules/unik_builds.h"
#include "world/rules/view_geometry.h"

namespace brisolt {
namespace {

constexpr Color own_tag_color = rgb(0xffff00);

// A null, an empty string and "0" all mean that nobody is there.
bool names_somebody(const std::string* entry) { return entry && !entry->empty() && *entry != "0"; }

}  // namespace

OverviewChart::OverviewChart(Game& owner, const Handle<Group>& layer, std::function<void(CellPos)> on_site_tap)
    : Component(owner), layer_(layer), on_site_tap_(std::move(on_site_tap)), side_(_H * 0.06) {
  const double square = FULL_H - SAFE_Y;
  MAP.main =
      layer->add_image("interface/gmap.jpg", {.fit_width = square, .fit_height = square, .anchor = anchor::top_left});
  // At the smallest zoom the mines and their flags touch the names of the forts, which must stay readable.
  for (Handle<Group>* markers : {&MAP.mine, &MAP.holders, &MAP.fort, &MAP.player}) *markers = layer->add_group();
}

Size OverviewChart::size() const { return MAP.main->bounds().size(); }

// The picture's own scale turns the point into units of the layer: at a scale of 0.5, (400, 300)
// becomes (200, 150). The zoom is left out, because the markers are children of the zoomed layer.
Point OverviewChart::get_pos(CellPos cell) const { return overview_point(cell.x, cell.y) * MAP.main->scale().x; }

bool OverviewChart::has_player() const { return MAP.player->child_count() > 0; }

// Unlike the sites, this marker is drawn anew each time, since its cell can change. It also turns
// `has_player` true.
void OverviewChart::refresh_player(CellPos cell) {
  MAP.player->clear();
  add_marker(MAP.player, cell)->add_image("interface/here.png", {.width = _H * 0.07, .height = _H * 0.07});
  settle(MAP.player, true);
}

void OverviewChart::refresh_forts() {
  if (MAP.fort->child_count() == 0) {
    for (const FortSite& fort : ar_fort) {
      const auto picture = fmt::format("interface/marker/{}_{}.png", fort.type, fort.color);
      const auto marker = add_site(MAP.fort, {fort.x, fort.y}, picture, fmt::format("fort_{}", fort.key));
      add_label(marker, game.TEXTS("forts", fort.key), {.size = side_ * 0.375}, {0, side_ * 0.7});
    }
  }
  // The switch is read on each refresh, so toggling it needs no redrawing.
  settle(MAP.fort, game.CONFIG.gworld.show_fort);
}

void OverviewChart::refresh_mine() {
  if (MAP.mine->child_count() == 0) {
    for (const BigMineSite& mine : ar_mining) {
      const auto name = fmt::format("big_mine_{}", mine.number);
      add_site(MAP.mine, {mine.x, mine.y}, "interface/marker/gm_frame_mines.png", name)
          ->add_image(fmt::format("raw/{}.png", mine.res),
                      {.y = side_ * -0.06, .width = _H * 0.045, .height = _H * 0.045});
    }
  }
  settle(MAP.mine, game.CONFIG.gworld.show_mine);
}

// Without rows no tag is added and the group stays empty, so a later call with the server's answer
// still draws them. Once there is a tag, the rows are no longer read.
void OverviewChart::refresh_mine_allians(const MineHolders& holders) {
  if (MAP.holders->child_count() == 0) {
    for (int number = 1; const BigMineSite& mine : ar_mining) {
      const std::string* flag = holders.flags.get(number);
      // The rows are keyed by the place in `ar_mining`, counted from 1, not by `mine.number`. The
      // step to the next number belongs in this second lookup, so that flag and alias come from
      // the same row.
      const std::string* alias = holders.alias.get(number++);
      if (names_somebody(flag) && names_somebody(alias)) add_holder({mine.x, mine.y}, *flag, *alias);
    }
  }
  settle(MAP.holders, game.CONFIG.gworld.show_mine);
}

Handle<Group> OverviewChart::add_marker(const Handle<Group>& markers, CellPos cell) const {
  const auto [x, y] = get_pos(cell);
  return markers->add_group({.x = x, .y = y});
}

Handle<Group> OverviewChart::add_site(const Handle<Group>& markers, CellPos cell, const std::string& picture,
                                      std::string name) {
  auto marker = add_marker(markers, cell);
  const auto frame = marker->add_image(picture, {.width = side_, .height = side_, .name = std::move(name)});
  // A copy of the callback, since a jump closes the screen and this chart with it.
  frame->on_tap([on_tap = on_site_tap_, cell](const Tap&) {
    on_tap(cell);
    return true;
  });
  return marker;
}

void OverviewChart::add_holder(CellPos cell, const std::string& flag, const std::string& alias) {
  const auto marker = add_marker(MAP.holders, cell);
  game.flag.create({.gr = marker, .hex = flag, .x = side_ / 2, .y = side_ * -0.6, .scale = side_ * 0.0038});
  const Color color = alias == game.CONFIG.alliance.alias ? own_tag_color : white;
  add_label(marker, "(" + alias + ")", {.size = side_ * 0.345, .color = color}, {side_ / 2, side_ * 0.1});
}

void OverviewChart::add_label(const Handle<Group>& marker, const std::string& text, const TextStyle& style,
                              Point place) const {
  const double offset = std::floor(side_ * 0.035);
  const auto label =
      marker->add<ShadowedText>({.text = text, .style = style, .offset = {offset, offset}}, {place.x, place.y});
  // White letters would be lost on the snow.
  const Size plate{label->width() + style.size / 2, style.size * 1.15};
  marker->add_rect(plate, {.fill = black.with_alpha(0.35), .corner_radius = style.size / 3}, {place.x, place.y});
  // The plate is measured from the label and so is added after it; without this it would cover the
  // text.
  label->to_front();
}

void OverviewChart::settle(const Handle<Group>& markers, bool visible) const {
  markers->set_visible(visible);
  // At a zoom of 2 each marker gets a scale of 0.5 and keeps its size on the screen. Nothing here
  // follows the zoom by itself, so a refresh is due after each change. Hidden groups are sized
  // too, ready to be shown.
  for (const Handle<>& marker : markers->children()) marker->set_scale(1 / layer_->scale().x);
}

}  // namespace brisolt
