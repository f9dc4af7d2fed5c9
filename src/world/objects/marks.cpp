/*
 * Builds the small parts that map objects wear: titles with badges, alliance flags and tags,
 * countdowns and dots. Owners call `show` with the current values, and several parts compare these
 * with what they last showed to avoid needless work. `AllianceMark` joins an `AllianceFlag` and a
 * `Title`, and lets the flag's answer decide whether the tag is rewritten. Alliance colours and
 * the selected army are read from the game's configuration at the time of the call.
 */
#include "world/objects/marks.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/state/config.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_flag.h"
#include "world/objects/map_look.h"
#include "world/rules/danger.h"
#include "world/rules/object_kinds.h"

namespace brisolt {

// Walks the tree depth first and appends to `titles` without clearing it. A title's own children
// are not searched.
void collect_titles(const Group& group, std::vector<Handle<>>& titles) {
  for (const auto& child : group.nodes()) {
    if (child->name() == title_name) {
      titles.emplace_back(*child);
    } else if (const Group* inner = child->as_group()) {
      collect_titles(*inner, titles);
    }
  }
}
namespace {

constexpr double title_plate_height = 1.25 * font_size_title;
constexpr double title_plate_margin = 0.7 * font_size_title;
constexpr double dot_outline = 0.01 * cell_h;

TextStyle title_style() { return {.font = map_font, .size = font_size_title}; }

Handle<> add_dot(const Handle<Group>& parent, double radius, Color color, Point place) {
  // The outline adds half its width on either side: a radius of 0.06 cell heights gives a picture
  // 0.13 cell heights wide.
  const double side = 2 * radius + dot_outline;
  const auto dot = parent->add_image("markers/dot.png", {.x = place.x, .y = place.y, .width = side, .height = side});
  dot->set_color(color);
  return dot;
}

}  // namespace

Title::Title(const Handle<Group>& parent, Point place, const std::string& text)
    : gr_(parent->add_group({.x = place.x, .y = place.y, .visible = false, .name = std::string(title_name)})),
      plate_(gr_->add_image("markers/title_plate.png")),
      text_(gr_->add_text("", title_style())) {
  // An empty text equals the initial `shown_`, so the group stays hidden, as it was created, until
  // a real text comes.
  show(text);
}

void Title::show(const std::string& text, Color color) {
  // Set before the early return, so that the same text can still change colour.
  text_->set_color(color);
  if (text == shown_) return;
  shown_ = text;
  text_->set_text(text);
  // `width()` measures the text node, so the new text must be in it before the plate is sized.
  plate_->set_size({width() + 2 * title_plate_margin, title_plate_height});
  gr_->set_visible(!text.empty());
}

void Title::add_badge(std::string_view folder, int level, double side) {
  // The place is worked out once: a text 100 wide puts the badge's middle at -55 less 0.05 cell
  // widths. A later text does not move it, and each call adds another badge. Levels outside 0 to
  // `highest_badge_level` take the nearest end.
  gr_->add_image(fmt::format("{}/{}.png", folder, std::clamp(level, 0, highest_badge_level)),
                 {.x = -0.55 * width() - 0.05 * cell_w, .width = side, .height = side});
}

void create_level(Title& title, int level) { title.add_badge("interface/npc_lvl", level, 0.1 * cell_w); }

bool AllianceFlag::show(const std::optional<std::string>& code, Point place) {
  const bool is_new = code != code_;
  if (is_new) {
    code_ = code;
    if (flag_) flag_->remove();
    if (code) flag_ = game_.flag.create({.gr = parent_, .hex = *code, .width = width_});
  }
  // Done even when the code is unchanged, so a flag can move without being built again.
  if (flag_) flag_->set_position(place);
  return is_new;
}

void AllianceFlag::show(const MapObject& object, Point place) {
  show(object.has_flag() ? object.flag : std::nullopt, place);
}

AllianceMark::AllianceMark(Game& game, const Handle<Group>& parent, const Layout& layout)
    : game_(game),
      flag_place_(layout.flag),
      flag_(game, parent->add_group(), layout.flag_width),
      tag_(parent, layout.tag) {}

void AllianceMark::show(const std::optional<std::string>& code, const std::string& alias) {
  // A new alias under an unchanged code stops here and leaves the old tag. A caller that needs the
  // tag rewritten has to clear the mark first.
  if (!flag_.show(code, flag_place_)) return;
  tag_.show(code && !alias.empty() ? fmt::format("({})", alias) : "", tag_color(game_, alias));
}

void AllianceMark::show(const MapObject& object) {
  show(object.has_flag() && !object.alias.empty() ? object.flag : std::nullopt, object.alias);
}

CountdownPlate::CountdownPlate(Game& game, const Handle<Group>& parent, Kind kind, Point place)
    : game_(game), gr_(parent->add_group({.x = place.x, .y = place.y, .visible = false})) {
  gr_->add_image(fmt::format("interface/war_mine/{}_fg.png", kind == Kind::siege ? "siege" : "freeze"),
                 {.scale = 0.0015 * cell_w});
  // Rounded down to whole units: a height of 1200 gives a shadow offset of 2, and one below 500
  // gives none.
  const double shadow = std::floor(game.metrics._H * 0.002);
  time_ = gr_->add<ShadowedText>({.style = title_style(), .offset = {shadow, shadow}});
}

void CountdownPlate::show(Seconds end, const std::string& alias) {
  gr_->set_visible(end > 0);
  if (end <= 0) return;
  time_->set_text(time2str(end - game_.now()));
  time_->set_text_color(tag_color(game_, alias));
}

DangerMark::DangerMark(Game& game, const Handle<Group>& parent, double radius)
    : game_(game), dot_(add_dot(parent, radius, white, {0.2 * cell_w, -0.2 * cell_h})) {}

void DangerMark::show(Amount foe_power) {
  const Army* selected = game_.CONFIG.arms.selected();
  // The classes count from 1 and the colours from 0, hence the 1 taken off. With no army selected,
  // or none with a known power, the foe is measured against 0.
  dot_->set_color(DANGER_COLOR[danger_class(foe_power, selected ? selected->power.value_or(0) : 0) - 1]);
}

void GroupMarks::show(int count) {
  // The number of children serves as the memory of the last count, so nothing but dots may be
  // added to this group.
  if (count == gr_->child_count()) return;
  gr_->clear();
  for (int mark = 1; mark <= count; ++mark) {
    // Three marks lie at 0.15, 0.3 and 0.45 cell heights above the middle.
    add_dot(gr_, 0.052 * cell_h, rgb(0xff0000), {-0.18 * cell_w, -0.15 * cell_h * mark});
  }
}

}  // namespace brisolt
