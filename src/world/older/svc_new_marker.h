#pragma once

#include "core/state/world_state.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The older map screen's two steps to a new bookmark on the device: a small menu (a new bookmark, or cancel) over the
/// tapped cell, and the form with its name and type. The older ring menu opens the menu; the menu opens the form.
class svcNewMarker final : public Window {
 public:
  static constexpr Scene key = Scene::NEW_MARKER;
  struct Params {
    int x = 0;  ///< The cell's column and row.
    int y = 0;
  };
  struct Displayed {
    bool menu = false;
    bool form = false;
  };
  using Window::Window;

  void menu(const Params& params);
  void form();

  const Displayed& displayed() const { return displayed_; }
  int type() const { return type_; }

 private:
  void hide() override { displayed_ = {}; }
  void add_line(double y, const std::string& icon, const std::string& text, const std::string& name, Action action);
  void draw_types(const Handle<Group>& panel, double y);
  void confirm();

  CellPos cell_;
  int type_ = 1;  ///< Kept between openings.
  Displayed displayed_;
  Handle<TextField> field_;
  Handle<Group> types_;
};

}  // namespace brisolt
