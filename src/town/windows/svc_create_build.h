#pragma once

#include <vector>

#include "town/rules/creation_list.h"
#include "ui/kit/window.h"

namespace brisolt {

class Pane;

/// The choice of a building for an empty slot.
class svcCreateBuild final : public Window {
 public:
  static constexpr Scene key = Scene::CREATE_BUILD;
  using Row = CreationRow;
  using Window::Window;

  void show_wnd(const int& slot);
  /// Asks whether to build that kind on the row's slot, or proposes the military centre that it needs first.
  /// It reads the row's type, name and slot, and needs no opening.
  void show_buy(const Row& row);
  std::vector<Row> get_list(int slot) const;

  /// The buttons go by the number of their row, counted from 1. A row that is not available has none.
  struct {
    Table<int, Handle<Image>> btn_build;
    Table<int, Handle<Image>> btn_info;
    Handle<Sprite> fire;
  } GUI;

 private:
  void draw_row(const Pane& pane, const Row& row, int number);
  void draw_notes(const Pane& pane, const Row& row);
  void draw_buttons(const Pane& pane, const Row& row, int number);
  void highlight(const Handle<Image>& button);
  void propose_military_center_for(const Row& row);
};

}  // namespace brisolt
