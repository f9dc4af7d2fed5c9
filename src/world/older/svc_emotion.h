#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"

namespace brisolt {

/// The ring of six faces that the older map screen's ring menu opens on one of the player's armies or the castle: a
/// tap on a face sends it, and the faces and fireworks that the server reports play on that screen's map. Nothing in
/// the game opens it.
class svcEmotion final : public Component {
 public:
  /// Faces are 1 to 6; fireworks are 101 and above.
  static constexpr int faces = 6;
  static constexpr int fireworks = 101;

  /// The map object that the ring surrounds. Where `x` or `y` is 0, `_x` or `_y` stands in.
  struct Object {
    std::optional<double> x;
    double y = 0;
    double _x = 0;
    double _y = 0;
  };
  struct Open {
    Object obj;
    bool city = false;  ///< The player's own castle, rather than the selected army.
  };
  struct Play {
    int type = 1;
    double x = 0;  ///< A map point.
    double y = 0;
    int loop = 1;
  };
  struct Companions {
    /// Whether the older map objects may open the castle's ring: not while this ring is open or a face is shown.
    std::function<void(bool)> check_main_town;
    /// The ring menu is to ignore the opening that the end of the choosing touch would cause.
    std::function<void()> crutch_emotion;
  };

  using Component::Component;

  void bind(Companions companions) { companions_ = std::move(companions); }

  void create(const Open& params);
  /// Plays what the server reports, only while the older map screen is shown.
  void show(const Play& params);
  void hide();

  bool showed() const { return showed_; }
  Handle<Group> ring() const { return GR; }

 private:
  void check_main_town(bool may);

  Companions companions_;
  bool showed_ = false;
  bool city_ = false;
  Handle<Group> GR;
  Timer front_;
};

}  // namespace brisolt
