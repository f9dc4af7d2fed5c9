#pragma once

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// Clouds that drift across the screen, batch after batch, while the map is left alone.
class Clouds final : public Component {
 public:
  Clouds(Game& owner, const Handle<Group>& parent);

  /// Fades out those that are there, and has the next ones wait.
  void timer_start_clouds();
  /// Clears the sky at once, until the next `timer_start_clouds`.
  void stop();

 private:
  struct Course {
    bool leftwards = false;
    double from_y = 0;
    double to_y = 0;
  };

  void rendering_cloud();
  void add_cloud(const Course& course, bool is_last);
  void delete_clouds();

  Handle<Group> GR_CLOUDS;
  Timer timer_cloud;
  Tween fade_;
};

}  // namespace brisolt
