#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/time/tween.h"

namespace brisolt {

/// A tween as the scheduler keeps it.
class TweenState {
 public:
  /// It ends with its owner and with its node, whichever of them it has.
  TweenState(const Clock& clock, std::optional<Lifetime> owner, std::optional<Handle<>> node, Motion motion);

  bool alive() const;
  bool moves(const Node& node) const { return node_ && node_->get() == &node; }
  const std::string& tag() const { return motion_.tag; }

  void step(Millis now);
  void cancel();
  void pause();
  void resume();

 private:
  /// One property of the node on its way.
  struct Track {
    void (Node::*set)(double);
    double from;
    double to;
  };

  void lay_tracks(const Node& node);
  bool ends_by(Millis elapsed) const;
  double progress_at(Millis elapsed) const;

  const Clock& clock_;
  std::optional<Lifetime> owner_;
  std::optional<Handle<>> node_;
  Motion motion_;
  std::vector<Track> tracks_;
  Millis begin_;
  std::optional<Millis> paused_at_;
  bool begun_ = false;
  bool over_ = false;
};

}  // namespace brisolt
