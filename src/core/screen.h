#pragma once

#include "core/component.h"
#include "core/scene.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

enum class Layer : std::uint8_t;

/// The base of everything that `SCENES` opens. A screen names its key as `static constexpr Scene key`, and has `show`
/// and perhaps further entry functions, each with one parameter or none.
///
/// Before an entry function runs, the screen has an empty `GR` on top of the stage and a fresh `scope`. Both go when it
/// closes, with all that was put into them. The object itself stays, so its other members survive until next time.
class Screen : public Component {
 public:
  explicit Screen(Game& owner);

  bool showed() const { return opening().alive(); }
  /// What the back key does while this screen is on top: it closes, unless the screen has a way out of its own.
  virtual void back() { close(); }
  /// What the hardware back key does: the same as `back`, but for a screen that the key may leave past its own locks.
  virtual void back_key() { back(); }
  /// Whether `GR` lies over the cards (`Layer::boxes`) rather than among the other screens: a box that asks, whose
  /// buttons a card that came up meanwhile would otherwise cover, and what the player must see through first. Such a
  /// screen stays on top of the registry's list while it is open, over the screens that open meanwhile.
  virtual bool over_cards() const { return false; }
  /// Alive until this opening ends. A reply that may come late asks it before drawing.
  Lifetime opening() const { return scope.lifetime(); }

  Handle<Group> GR;

 protected:
  /// Closes this screen through the registry.
  void close();
  /// Runs a button's action and then closes, unless the action has closed this opening itself.
  void close_after(const Action& action);
  /// Brings `GR` in front of the other screens' groups, as a window does once a late reply has drawn it, but only
  /// while no other screen has opened over it meanwhile (a box, which lies above them all, does not count): one that
  /// has stays under it, so that what is seen on top is what the back key and the way back to the town meet. Says
  /// whether it came forward.
  bool come_forward();

  /// For what the screen left outside `GR` and `scope`. It runs only for a screen that was open, which by now counts
  /// as closed, and while its nodes can still be read.
  virtual void hide() {}

 private:
  friend class libScenes;
  void begin_opening(Layer layer);
  void end_opening();

  Scene key_{};
};

}  // namespace brisolt
