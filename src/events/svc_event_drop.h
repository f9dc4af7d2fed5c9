#pragma once

#include <array>
#include <set>

#include "engine/input/input_lock.h"
#include "engine/scene/nodes_fwd.h"
#include "events/rules/drop_event.h"
#include "ui/kit/window.h"

namespace brisolt {

struct Reply;

/// The drop board: bottles are poured into three columns, and each column opens its gifts at 25, 50 and 100.
class svcEventDrop final : public Window {
 public:
  static constexpr Scene key = Scene::EVENT_DROP;
  using Window::Window;

  enum class Tab { event, desc };

  void show();

  /// Remembered from one opening to the next.
  Tab select_tab = Tab::event;
  /// Held while a pour is on its way and while a gift opens or flies.
  InputLock order_act{session()};

 private:
  struct Cell {
    Handle<Image> gift;
    Handle<Sprite> door;
    InputLock::Token opening;  ///< Held from the moment the cell starts to open until its gift has flown.
  };
  struct Column {
    Amount cur = 0;
    Handle<Text> label;
    Handle<Image> vessel;
    Handle<Image> liquid;
    Handle<Sprite> splash;
    Handle<Image> pour;
    std::array<Cell, drop::cells> cells;  ///< Cell 1, the gift at 100, is the highest.
  };

  void find_item();
  bool is_gift(int id) const;
  bool can_pour(int column) const;
  void check_get_gift();
  void open_cell(int column, int cell);
  void anim_get(int column, int cell);
  void check_progress(int column);
  void use(int column);
  void used(const Reply& reply);
  void draw_tabs();
  void draw_event();
  void draw_desc();
  void check_tab(Tab tab);

  std::array<Column, drop::columns> row_;
  Amount count_bottle_ = 0;
  /// The gifts claimed during this opening: each is asked for once, whatever the answer.
  std::set<int> asked_;
  struct TabLook {
    Handle<Image> face;
    Handle<Text> title;
  };
  std::array<TabLook, 2> tabs_;
  Handle<Group> event_, desc_;
  Handle<Text> bottles_;
};

}  // namespace brisolt
