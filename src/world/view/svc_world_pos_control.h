#pragma once

#include "core/component.h"
#include "core/state/world_state.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The bar that names the cell in the centre of the map, and the dialog behind it that goes to another. Both go with
/// the group that they are put into.
class svcWorldPosControl final : public Component {
 public:
  struct Params {
    Handle<Group> gr;  ///< It lies at the screen's origin.
    double fontSize = 30;
  };

  using Component::Component;

  /// The bar, for the caller to place.
  Handle<Group> new_(const Params& params);
  void setPos(CellPos cell);

  /// Does nothing while a dialog is up.
  void show_input_pos(CellPos start);
  bool showed() const { return static_cast<bool>(dialog_); }

 private:
  void draw_dialog(const Handle<Group>& panel, CellPos start);
  void close_dialog();

  CellPos cur_pos;
  Handle<Group> parent_;
  Handle<Text> text_;
  Handle<Group> dialog_;  ///< The veil, and the window on it.
  Handle<Group> window_;
};

}  // namespace brisolt
