#pragma once

#include <optional>
#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class TextInput;

/// Five letters under a scribble, for a human to type again. It is drawn into a group of the caller's.
class svcCaptcha final : public Component {
 public:
  struct Params {
    Handle<Group> group;
    std::optional<double> x;  ///< The centre.
    std::optional<double> y;
  };
  using Component::Component;

  /// Ignored while it is shown.
  void show(const Params& params);
  /// Draws a new code.
  void refresh();
  /// Whether the code has been typed.
  bool check() const;
  void hide();

 private:
  void draw_input(double y);
  void draw_noise();
  void draw_letters();

  std::string check_val;
  Handle<Group> GR;
  Handle<Group> puzzle_;
  Handle<TextInput> input_;
};

}  // namespace brisolt
