#pragma once

#include <string>

#include "core/component.h"
#include "core/protocol/reply.h"
#include "engine/base/color.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The ticker: the server's announcements pass through a thin bar near the top of the screen.
/// It lies in the bottom panel and goes with it; what comes while that is closed is dropped.
class svcSystemMessages final : public Component {
 public:
  using Component::Component;

  /// Takes a "system_message" push.
  void new_(const Reply& push);

  Handle<Group> GR;

 private:
  void open_bar();
  void keep_clear_of_armies();
  /// Fades the bar out if no line is left.
  void check_remove();

  void announce_restart(Seconds end_time);
  void announce_mine(const std::string& text, Color color, int passes);
  /// Sends a line through the bar after those that wait already.
  Handle<Text> queue_line(const std::string& text, Color color, Action on_passed);

  Handle<Group> STORY;  ///< The lines that pass or wait.
};

}  // namespace brisolt
