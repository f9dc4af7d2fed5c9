/*
 * Draws the flag editor's controls into a pane and keeps them in step with a FlagChoice. The
 * constructor builds the labels, the five rows and the random button, then calls refresh, which
 * needs the handles that draw_row has stored. A press changes the choice first, then refresh
 * repaints the bars, names and preview from it, and last the owner's callback runs. The host
 * decides the positions, and whether the canvas and emblem rows show the chosen option's name or a
 * fixed heading.
 */
#include "alliance/flag_editor.h"

#include "core/game.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_flag.h"

namespace brisolt {
namespace {

constexpr double arrow_x = 380;
constexpr Size bar_size{420, 60};

std::size_t index_of(FlagPart part) { return static_cast<std::size_t>(part); }

// The entries of `rows` must follow the order of FlagPart, canvas first and zoom last, because
// index_of picks them.
struct Layout {
  double flag_height;  ///< Of the preview, in the pane's pixels.
  double preview_y;
  std::array<double, 5> rows;
  double random_x, random_y;
  std::string random_picture;
  double arrow = 104;
};

Layout layout_of(FlagEditor::Host host) {
  if (host == FlagEditor::Host::constructor) {
    // No arrow size is given here, so the default of 104 holds. The creation form passes 74, as
    // its rows lie only 80 apart and arrows of 104 would overlap.
    return {470, -520, {-120, -20, 170, 270, 370}, 300, -700, "interface/random.png"};
  }
  return {330, -130, {110, 190, 270, 350, 430}, 300, -250, "interface/btn_thing_exch.png", 74};
}

}  // namespace

// The first refresh does not run `changed`, so an owner that needs the starting flag reads code()
// itself. The press handlers hold `this`: the editor must stay at its address for as long as its
// buttons can be pressed.
FlagEditor::FlagEditor(Game& game, const Pane& pane, Host host, const FlagCode& start, std::function<void()> changed)
    : game_(game), pane_(pane), host_(host), choice_{start}, changed_(std::move(changed)) {
  const Layout layout = layout_of(host);
  preview_ = pane_.group->add_group();
  if (host == Host::constructor) {
    pane_.label(game_.TEXTS("obj_constructor.canvas_title"),
                {.y = layout.rows[0] - 80, .size = 40, .color = colors::gold, .font = font_title});
    pane_.label(game_.TEXTS("obj_constructor.emblem_title"),
                {.y = layout.rows[2] - 80, .size = 40, .color = colors::gold, .font = font_title});
  }
  for (const FlagPart part :
       {FlagPart::canvas, FlagPart::canvas_color, FlagPart::emblem, FlagPart::emblem_color, FlagPart::zoom}) {
    draw_row(part, layout.rows.at(index_of(part)));
  }
  on_touch_down(pane_.image(layout.random_picture, {.x = layout.random_x, .y = layout.random_y, .name = "random"}),
                [this] { shuffle(); });
  refresh();
}

// Each row fills one slot: a colour's in bars_, any other part's in names_. The same slot of the
// other array stays unset, so refresh must look up each part in its own array.
void FlagEditor::draw_row(FlagPart part, double y) {
  const double arrow_size = layout_of(host_).arrow;
  for (const int direction : {-1, 1}) {
    const Pane spot = pane_.part({.x = direction * arrow_x, .y = y});
    const auto arrow =
        spot.group->add<Button>({.picture = "interface/def_arrow.png",
                                 .pressed_picture = "interface/over_arrow.png",
                                 .size = Size{arrow_size, arrow_size},
                                 .on_release = [this, part, direction] { step(part, direction); }},
                                {.name = fmt::format("arrow_{}_{}", index_of(part), direction > 0 ? "next" : "back")});
    // The picture points forward; the back arrow is its mirror image, also in a mirrored layout.
    const bool points_left = (direction < 0) != (spot.mirrored({.x = 1}).x < 0);
    // When the layout is mirrored, the test holds for direction 1 and fails for -1, so the two
    // arrows swap pictures.
    if (points_left) arrow->set_scale({-1, 1});
  }
  const bool is_color = part == FlagPart::canvas_color || part == FlagPart::emblem_color;
  if (is_color) {
    bars_.at(index_of(part)) =
        pane_.rect(bar_size, {.fill = white, .stroke = white, .stroke_width = 4, .corner_radius = 8}, {.y = y});
    return;
  }
  // These headings are written once and only recoloured later. The other labels start empty, and
  // refresh gives them their option's name.
  const bool heading_in_row = host_ == Host::creation && part != FlagPart::zoom;
  const std::string heading = heading_in_row ? game_.TEXTS(part == FlagPart::canvas ? "obj_constructor.canvas_title"
                                                                                    : "obj_constructor.emblem_title")
                                             : "";
  names_.at(index_of(part)) = pane_.label(heading, {.y = y, .size = 40, .room = 560, .font = font_title});
}

void FlagEditor::step(FlagPart part, int direction) {
  choice_.step(part, direction);
  refresh();
  if (changed_) changed_();
}

void FlagEditor::shuffle() {
  choice_.draw_at_random(game_.engine.random);
  refresh();
  if (changed_) changed_();
}

// Codes count from 1 and the lists from 0, hence each minus 1: canvas 1 reads entry 0. A value
// outside its list makes at() throw.
void FlagEditor::refresh() {
  const FlagCode& code = choice_.code;
  const Color canvas = flag_colors.at(static_cast<std::size_t>(code.canvas_color - 1));
  const Color emblem = flag_colors.at(static_cast<std::size_t>(code.emblem_color - 1));
  bars_[index_of(FlagPart::canvas_color)]->set_color(canvas);
  bars_[index_of(FlagPart::emblem_color)]->set_color(emblem);

  const auto canvases = game_.flag.getCanvas();
  const auto emblems = game_.flag.getEmblem();
  const auto zooms = game_.flag.getZoom();
  if (host_ == Host::constructor) {
    names_[index_of(FlagPart::canvas)]->set_text(canvases.at(static_cast<std::size_t>(code.canvas - 1)).name);
    names_[index_of(FlagPart::emblem)]->set_text(emblems.at(static_cast<std::size_t>(code.emblem - 1)).name);
  }
  names_[index_of(FlagPart::canvas)]->set_text_color(canvas);
  names_[index_of(FlagPart::emblem)]->set_text_color(emblem);
  names_[index_of(FlagPart::zoom)]->set_text(zooms.at(static_cast<std::size_t>(code.zoom - 1)).name);

  // The group is used again for each flag, so without the clear the earlier drawings would pile up
  // in it.
  preview_->clear();
  const Layout layout = layout_of(host_);
  game_.flag.create({.gr = preview_, .hex = code.hex(), .y = layout.preview_y, .height = layout.flag_height});
}

}  // namespace brisolt
