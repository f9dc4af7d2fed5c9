#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/component.h"
#include "core/state/record.h"
#include "core/state/world_state.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"
#include "world/rules/lib_world.h"

namespace brisolt {

/// The older map screen's ring menu, on a tapped cell or on one of the screen's map objects: the same orders as the
/// live rings, with the older screen's buttons, its local bookmarks, and a message box where a request fails. The game
/// never opens it.
class svcMapMenu final : public Component {
 public:
  enum class Type { plan, army, npc, city, mini_mine, minion_big_mine, big_mine, ruin, fort, minion_fort };

  /// What the menu is opened on, as the older map screen describes it.
  struct Target {
    struct Info {
      Id id = 0;  ///< What an attack aims at.
      Id owner = 0;
      int level = 0;
      int p = 0;  ///< Above 0 while a castle is shielded.
    };
    struct Collect {
      Amount count = -1;  ///< Below 0 for a mine without a stock to show.
      std::string res;
    };

    Type type = Type::plan;
    std::array<int, 4> ma{};  ///< A cell's four places, 1 where an army may stand.
    int seg = 0;              ///< A cell's value in the grid.
    Segment scr;              ///< A cell: the touch that opened the menu.
    /// In map pixels; where `x` or `y` is 0, `_x` or `_y` stands in.
    double x = 0;
    double y = 0;
    double _x = 0;
    double _y = 0;
    Handle<Group> GR;  ///< The object's own drawing, which the menu then rides on.
    Info info;
    bool enemy = false;
    bool guild = false;  ///< The other player is in the player's alliance.
    int kind = 0;        ///< Of an NPC.
    std::string state;   ///< Of the player's own army: "IDLE", "GATHERING", "ESCAPE", "BACK_HOME" ...
    Collect collect;
    bool is_free = false;  ///< A mine that nobody holds.
    bool done = false;     ///< A big mine that can be taken.

    Point position() const { return {x != 0 ? x : _x, y != 0 ? y : _y}; }
  };

  struct Companions {
    /// Where the older screen's monsters are drawn, in map pixels.
    std::function<std::vector<Point>()> monsters;
  };

  using Component::Component;

  void bind(Companions companions) { companions_ = std::move(companions); }

  void show(const Target& p);
  /// At once with `flash`, else after a fade.
  void hide(bool flash = false);
  bool showed() const { return showed_; }
  Handle<Group> ring() const { return GR; }

  /// False when a monster stands within a quarter of a cell of one of the four places of the cell under that point.
  bool check_npc_area(double x, double y) const;

  /// Set by the ring of faces, so that the end of the touch that chose a face opens nothing.
  bool crutch_emotion = false;
  bool army = false;  ///< The menu of an army is open.
  Id num_army = 0;

 private:
  struct Button {
    std::string id;
    std::string picture;
    Point slot;
    std::function<void()> action;
    bool at_once = false;  ///< The menu goes without fading.
    bool closes = true;
  };

  std::vector<Button> buttons_of(const Target& p);
  std::vector<Button> plan_buttons(const Target& p);
  std::vector<Button> own_army_buttons(const Target& p);
  std::vector<Button> city_buttons(const Target& p);
  void add_highlight(const Target& p, const Handle<Group>& menu);
  void add_stock(const Target& p, double side);
  void teleport(Point at, CellPos cell);
  void use_teleport(Point at, CellPos cell);
  void buy_teleport(Point at, CellPos cell);
  void fireworks();
  void check_morale();
  void explore(const Target& p, bool my_city);
  void mine_loot(const Target& p);
  void message(const std::string& text_key);
  void new_marker(CellPos cell);

  Companions companions_;
  Handle<Group> GR;
  Target target_;
  bool showed_ = false;
  bool block_ = false;
  bool is_block_ = false;
  Timer front_;
};

}  // namespace brisolt
