#pragma once

#include <functional>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The older map screen's go-to dialog: the player types a column and a row, and the dialog stores the cell in the
/// screen's position (`pos` of `CONFIG`), kept half a screen from the world's edges, and calls back. It moves no map
/// itself, and its caller opens and closes it in turn.
class svcMapPos final : public Component {
 public:
  struct Params {
    std::function<void(bool)> event;  ///< Gets true once a chosen cell has been stored.
  };

  using Component::Component;
  ~svcMapPos() override;

  void show(const Params& params);
  void hide();
  bool showed() const;

 private:
  Handle<TextField> add_field(double x, double y, int axis_bound, bool is_x);
  void go();

  Params params_;
  Handle<Group> GR;
  Handle<TextField> field_x_;
  Handle<TextField> field_y_;
};

}  // namespace brisolt
