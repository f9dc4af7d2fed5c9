#pragma once

#include <deque>
#include <string>

#include "core/component.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Json;
struct Touch;

/// The developers' console on the screen: a button that can be dragged anywhere and that shows or hides the last
/// messages, newest first, each with the time at which it came. A developer build starts it with the setting
/// `debug_log`; it keeps messages only while `is_debug` is set.
class svcDebug final : public Component {
 public:
  static constexpr std::size_t log_length = 25;

  using Component::Component;

  /// Builds the button and the hidden log, which stay above everything else.
  void new_();
  void print(const std::string& text);
  /// A record is written out as a tree, one field a line, with its tokens and credentials masked.
  void print(const Json& value);
  void visible_log(bool shown);

  const std::deque<std::string>& entries() const { return log_; }
  bool log_visible() const;
  Handle<Image> button() const { return button_; }

 private:
  void on_button(const Touch& touch);
  void place_log();
  void redraw();

  std::deque<std::string> log_;  ///< Oldest first.
  Handle<Group> gr_;
  Handle<Image> button_;
  Handle<Group> log_group_;
  Handle<ScrollView> list_;
  Point grabbed_at_;
  bool dragged_ = false;
};

}  // namespace brisolt
