#include "art/kit/catalogue.h"
#include "art/kit/effects.h"
#include "art/kit/figures/view.h"
#include "art/world/bestiary.h"
#include "art/world/squad.h"
#include "data/animations/animations.h"
#include "world/rules/area.h"

namespace brisolt::art {
namespace {

using namespace figures;

constexpr double kFightHeading = 120;
constexpr double kOutline = 1.5;

std::string key_of(int kind, const char* sheet) { return "battle.npc_" + std::to_string(kind) + "." + sheet; }

/// What the monster covers in the course of an action, in pixels at this scale, from its feet.
Box reach_of(const Monster& monster, Action action, View view) {
  Point low, high;
  for (const double phase : {0.125, 0.375, 0.625, 0.875}) {
    Model model;
    add_monster(model, monster, {action, phase});
    const Box box = bounds(model, view);
    low = {std::min(low.x, box.x), std::min(low.y, box.y)};
    high = {std::max(high.x, box.right()), std::max(high.y, box.bottom())};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Long bodies look best from the side; faces, wings and companions from the front.
double idle_heading(const Monster& monster) {
  if (const auto* beast = std::get_if<Beast>(&monster))
    return beast->wings == Wings::none && beast->heads == 1 ? 122 : 148;
  return std::holds_alternative<Rider>(monster) || std::holds_alternative<Crawler>(monster) ? 130 : 160;
}

/// As large as fits, but so that a man is no taller than a giant, and low in the frame because its name hangs under
/// that.
View idle_view(int kind) {
  const Animation& sheet = *find_animation(key_of(kind, "idle"));
  const Box room = Box{0, 0, 1.0 * sheet.width, 1.0 * sheet.height}.inset(0.06 * sheet.width, 10).moved({-8, -4});
  const auto& monster = bestiary()[kind - 1];
  const auto* person = std::get_if<Person>(&monster);
  const bool small = (person != nullptr && person->bulk < 1.25) || std::holds_alternative<Slime>(monster);
  const double largest = sheet.width * (small ? 0.28 : 0.35);
  const Box reach = reach_of(monster, Action::idle, {.scale = largest, .heading = idle_heading(monster)});
  const double fit = std::min({1.0, room.w / reach.w, room.h / reach.h});
  return {.at = {room.center().x - fit * reach.center().x, room.bottom() - fit * reach.bottom()},
          .scale = largest * fit,
          .heading = idle_heading(monster),
          .outline = kOutline};
}

/// Map pixels to a pixel of the battle sheet. The map enlarges some kinds.
double battle_zoom(int kind, int width) {
  const double shrink = kind >= 9 && kind <= 11 ? 0.85 : kind == 2 || kind == 3 ? 0.8 : kind == 13 ? 0.88 : 1;
  return width / (AREA.width * shrink);
}

/// The map hides the army beside these kinds, so their sheets show the soldiers too.
bool shows_soldiers(int kind) { return kind == 16 || kind == 18 || kind == 19; }

/// The size it has when idle if that fits, level with the army and drawn back from it.
View battle_view(int kind, Box frame) {
  constexpr double ground_offset = 36, front = 38;  // Map pixels.
  const double zoom = battle_zoom(kind, static_cast<int>(frame.w));
  const double scale = idle_view(kind).scale * find_animation(key_of(kind, "idle"))->width / AREA.width / zoom;
  const Box reach = reach_of(bestiary()[kind - 1], Action::fight, {.scale = scale, .heading = kFightHeading});
  const double ground = frame.center().y + ground_offset / zoom;
  const double right = frame.center().x + (shows_soldiers(kind) ? 0 : front) / zoom;
  const double fit = std::min({1.0, (right - 6) / reach.w, (ground - 8) / -reach.y});
  return {
      .at = {right - fit * reach.right(), ground}, .scale = scale * fit, .heading = kFightHeading, .outline = kOutline};
}

void paint_monster(Canvas& canvas, int kind, Motion motion, const View& view) {
  Model model;
  add_monster(model, bestiary()[kind - 1], motion);
  draw(canvas, model, view);
}

void paint_battle(Canvas& canvas, int kind, Motion motion) {
  const View view = battle_view(kind, canvas.box());
  paint_monster(canvas, kind, motion, view);
  if (const double blow = motion.blow(); blow > 0.5)
    sparkle(canvas, {canvas.box().center().x + 26, view.at.y - 44}, 26 * blow);
  if (!shows_soldiers(kind)) return;
  Model soldiers;
  add_squad(soldiers, {}, motion);
  draw(canvas, soldiers, {.at = {0.69 * canvas.width(), view.at.y - 8}, .scale = 33, .heading = 260});
}

}  // namespace

void declare_world_monsters(Catalogue& catalogue) {
  for (int kind = 1; kind <= std::ssize(bestiary()); ++kind) {
    catalogue.sheet(key_of(kind, "idle"), [kind](Canvas& canvas, Frame frame) {
      paint_monster(canvas, kind, {Action::idle, frame.phase()}, idle_view(kind));
    });
    catalogue.sheet(key_of(kind, "battle"), [kind](Canvas& canvas, Frame frame) {
      paint_battle(canvas, kind, {Action::fight, frame.phase()});
    });
  }
}

}  // namespace brisolt::art
