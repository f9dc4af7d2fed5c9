#pragma once

#include <array>
#include <optional>

#include "core/load_step.h"
#include "core/state/table.h"
#include "engine/input/input_lock.h"
#include "engine/scene/nodes_fwd.h"
#include "events/rules/new_year_tree.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The New Year tree, which the player decorates with a star, two strings of lights and four toys, and under which
/// a box waits once all seven hang. The decorations are kept on the device alone.
class svcNewYearTree final : public Window {
 public:
  static constexpr Scene key = Scene::NEW_YEAR_TREE;
  using Window::Window;

  void show();

  /// Gives a new tree its empty slots.
  void set_slots_server(const LoadStep& step = {});
  /// Hangs an event good that the player holds on the tree: in that slot, or in one of its kind. True when it was hung.
  bool attach_item(ItemId id, std::optional<int> slot = {});
  void detach_item(int slot);
  /// Whether all seven slots hold something.
  bool go_to_gift() const;

 private:
  struct Slot {
    Handle<Group> group;
    Handle<Image> box;
    Handle<Image> icon;
    Handle<Image> clear;
    Handle<Image> change;
  };

  void hide() override;
  void draw_tree();
  void draw_slot(int slot);
  void refresh();
  void press_slot(int slot);
  void press_change(int slot);
  void hide_slot_buttons();
  void show_select_item(int slot);
  void hide_select_item();
  void claim();
  void start_snow();
  void flake();
  void check_salute();
  void save() const;

  InputLock claiming_{session()};
  std::array<Slot, new_year::slot_count + 1> slots_;  ///< By slot number; 0 is unused.
  std::array<Handle<Image>, new_year::slot_count + 1> overlays_;
  Handle<Group> tree_, snow_, panel_;
  Handle<Sprite> salute_;
};

/// The rules of the New Year event, with the table of what the box may hold.
class svcNewYearTreeInfo final : public Window {
 public:
  static constexpr Scene key = Scene::NEW_YEAR_TREE_INFO;
  using Window::Window;

  void show();
};

}  // namespace brisolt
