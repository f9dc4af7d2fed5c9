/*
 * Draws a lair with its title, state icon, alliance mark and countdown, and follows it through
 * idle, siege and open. `new_lair` makes no drawing for the unseen state. The constructor and
 * `update` both go through `enter`, which sets the icon and blanks the countdown; `update` then
 * writes the time left and sounds the horn.
 */
#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "data/texts.h"
#include "world/objects/drawers.h"
#include "world/objects/marks.h"

namespace brisolt {
namespace {

enum class LairState { IDLE = 10, SIEGE = 20, OPEN = 30, UNSEEN = 40 };

/// The horn sounds at each of the siege's last minutes.
constexpr Seconds warned_minutes = 5;

LairState state_of(const MapObject& lair) { return static_cast<LairState>(lair.state); }

class Lair final : public ObjectDrawing {
 public:
  Lair(Field& shared, const MapObject& lair);

  void update(const MapObject& lair) override;

 private:
  void enter(LairState state, const MapObject& lair);
  void sound_horn() const { field.play("map/siege_lair.mp3", Channel::other); }

  Title title_;
  Handle<Image> state_icon_;
  AllianceMark mark_;
  Title countdown_;
  LairState state_;
};

Lair::Lair(Field& shared, const MapObject& lair)
    : ObjectDrawing(shared, lair),
      title_(gr, {0, 0.4 * cell_h}, game.TEXTS("builds.lair")),
      state_icon_(gr->add_image("", {.y = -0.55 * cell_h, .scale = 0.0012 * cell_w})),
      mark_(game, gr, {{-0.28 * cell_w, -0.4 * cell_h}, {-0.28 * cell_w, -0.1 * cell_h}, 0.22 * cell_w}),
      countdown_(gr, {0, 0.2 * cell_h}),
      state_(state_of(lair)) {
  add_building(gr, "building/lair/kind1.png")->to_back();
  title_.add_badge("markers", lair.level.value_or(0), 0.082 * cell_w);
  set_hit_area({0.8 * cell_w, 0.6 * cell_w});
  set_menu(MenuType::lair, lair);
  // `enter` leaves the mark alone for an open lair, so that the mark of a siege stays on when the
  // lair opens. A lair first drawn open therefore gets its mark here.
  if (state_ == LairState::OPEN) mark_.show(lair.flag, lair.alias);
  enter(state_, lair);
  fade_in();
}

void Lair::update(const MapObject& lair) {
  const LairState state = state_of(lair);
  if (state == LairState::UNSEEN) return;

  const Seconds left = lair.siege_time - game.now();
  const bool is_last_minutes = left > 0 && left <= warned_minutes * seconds_per_minute;
  // Sounds with 300, 240, 180, 120 and 60 seconds left; 360 is beyond the last five minutes, and 0
  // is ruled out by `left > 0`.
  if (is_last_minutes && left % seconds_per_minute == 0) sound_horn();

  if (state != state_) {
    if (state == LairState::SIEGE) sound_horn();
    enter(state, lair);
  }
  // Has to follow `enter`, which blanks the countdown; the other way round, the first update of a
  // siege would show no time.
  if (state == LairState::SIEGE && lair.siege_time > 0) countdown_.show(time2str(left), tag_color(game, lair.alias));
}

void Lair::enter(LairState state, const MapObject& lair) {
  state_ = state;
  switch (state) {
    case LairState::IDLE:
      state_icon_->set_picture("");
      mark_.show(std::nullopt, "");
      break;
    case LairState::SIEGE:
      state_icon_->set_picture("interface/state_icons/st_siege.png");
      // `AllianceMark` rewrites its tag only when the flag's code changes. Clearing it first makes
      // the next call count as a change, so the tag is written anew even under the same flag.
      mark_.show(std::nullopt, "");
      mark_.show(lair.flag, lair.alias);
      break;
    case LairState::OPEN: state_icon_->set_picture("interface/state_icons/st_open.png"); break;
    default: return;
  }
  countdown_.show("");
}

}  // namespace

std::unique_ptr<ObjectDrawing> new_lair(Field& field, const MapObject& object, Entrance) {
  if (state_of(object) == LairState::UNSEEN) return nullptr;
  return std::make_unique<Lair>(field, object);
}

}  // namespace brisolt
