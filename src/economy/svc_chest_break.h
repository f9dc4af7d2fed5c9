#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/state/table.h"
#include "economy/rules/lock_board.h"
#include "ui/kit/window.h"

namespace brisolt {

struct Reply;

/// The lock-picking game that opens a chest. The pick goes in below the board and must reach one of the exits at the
/// top; each dead end that it meets damages it, and the damage sets the chance that the lock gives at the end.
class svcChestBreak final : public Window {
 public:
  static constexpr Scene key = Scene::CHEST_BREAK;
  using Window::Window;

  /// Opens the game on the chest with that item id.
  void create(const int& id);

  /// An accepted tap, for the tutorial.
  struct Tap {
    int k = 0;  ///< Row, from 1 at the top.
    int i = 0;  ///< Column, from 1 at the left.
    bool is_block = false;
  };
  std::vector<Tap> log;

  const LockBoard& board() const { return board_; }
  /// The pin's sprite, for pointing at it. Empty off the board or while the game is closed.
  Handle<Sprite> pin(int row, int column) const;

  /// While held, the on-screen back button ignores touches. The tutorial holds it, as it does `order_click`.
  InputLock order_back{session()};

  int chest_id = 0;
  int mode = 3;
  int integrity = 0;  ///< The damage: how often a dead end was hit.
  bool is_exit = false;
  Handle<Image> indicator;  ///< The damage dial's needle.

 private:
  static constexpr int side = LockBoard::side;
  enum class State { lock, unlock };
  struct Segment {
    Handle<Sprite> spr;
    State state = State::lock;
  };
  struct Pin {
    Handle<Sprite> spr;
    State state = State::lock;
    bool block = false;
  };

  void hide() override;

  Point pin_at(int row, int column) const;
  void draw_board();
  void draw_lock();
  void gen_pole();
  void start_animation();
  void work_node(int row, int column);
  void work_trail(Segment* segment);
  Segment* trail_between(std::pair<int, int> from, std::pair<int, int> to);
  void lock_node();
  void work_target(int row, int column);
  void fix_trail(int row, int column);
  void work_tile(int row, int column);
  void work_indicator();
  void work_gear(int column);
  void complete(bool result);
  void completed(bool result, const Reply& reply);
  void show_loot();
  void get_msg(const std::string& text, std::optional<Color> color = {});
  void func_back();
  void anm_blink();
  void play_moving_sound();
  bool opened(int row, int column) const;

  Segment* gor(int row, int j);
  Segment* vert(int r, int column);

  LockBoard board_;
  std::array<std::array<Pin, side>, side> node_{};
  std::array<std::array<Handle<Sprite>, side>, side> block_{};
  std::array<std::array<Segment, side - 1>, side> trail_gor_{};
  std::array<std::array<Segment, side>, side + 1> trail_vert_{};
  std::array<std::array<Handle<Image>, side - 1>, side + 1> around_{};
  std::optional<std::pair<int, int>> cash_;
  bool move_order = false;
  ItemCounts loot_items_;
  Resources loot_res_;
  double pitch_ = 0;

  struct {
    Handle<Group> board;
    Handle<Group> pick_group;
    Handle<Image> pick;
    Handle<Image> back;
    Handle<Image> lock;
    std::array<Handle<Image>, 2> fingers;
    std::array<Handle<Image>, 3> elements;
    Handle<Sprite> sphere;
    Handle<Sprite> star;
    Handle<Group> message;
    Handle<Group> loot;
  } GUI;
};

}  // namespace brisolt
