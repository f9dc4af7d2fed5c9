#pragma once

#include "world/objects/marks.h"
#include "world/objects/object_drawing.h"

namespace brisolt {

/// What armies, rebels and caravans have in common: a figure that stands or walks, with a title under it.
/// One drawing either stands or walks; going from one to the other takes a new one.
class Traveller : public ObjectDrawing {
 public:
  bool is_moving() const override { return is_walking_; }

 protected:
  struct Setup {
    bool is_walking = false;
    bool fades_in = false;  ///< As it does anyway when it comes out of a battle.
    bool has_low_title = is_walking;
  };

  Traveller(Field& shared, const MapObject& object, const Setup& setup);

  void stand(std::string_view sprite = "idle");
  /// Shows the walking figure of that sprite set. Its legs keep their rhythm unless it turns.
  void face(std::string_view set, const Facing& facing);
  /// Ends whatever the group was doing, a fade-out included, and walks on from where it is.
  void walk_to(Point goal, Millis time, Action on_arrival, std::function<void(double)> on_step = {});
  /// Ends the drawing, unless a walk begins meanwhile.
  void fade_away(Action on_gone = {});
  void play_footsteps() const { field.play("map/moving_1.mp3", Channel::effect); }

  Handle<Sprite> figure;
  Title title;
  int state;  ///< The code that is drawn.

 private:
  void show_figure(const std::string& animation, const Placement& placement);

  bool is_walking_;
  std::string animation_;
  Tween walk_;
  Tween fade_out_;
};

}  // namespace brisolt
