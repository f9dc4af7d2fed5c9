#pragma once

// The two tabs of the tasks window. Only the window's own files include this.

#include <map>
#include <string>
#include <vector>

#include "core/component.h"
#include "economy/rewards/svc_event_center.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/tween.h"

namespace brisolt {

/// The day's tasks: a bar of ten marks with the chests at 6, 8 and 10 above it, and the list.
class svcEventCenter::DailyTab final : public Component {
 public:
  DailyTab(Game& owner, svcEventCenter& window, Handle<Group> gr);

  enum class Chest { unavailable, available, received };

  /// Chests and list, from the state as it is.
  void refresh();
  /// Works out the chests' states and draws them.
  void refresh_gifts();
  /// Sizes the bar's filler by the finished tasks.
  void check_progress(int finished);
  /// Opens a chest's popup, or only closes it.
  void show_gift_info(int chest, bool close = false);
  /// Plays the opening of a chest that was just taken, then floats its reward up.
  void open_chest(int chest);
  /// The chest's reward, rising from it; `clear` only removes the last one.
  void anim_res(int chest, bool clear = false);

  Chest state_of(int chest) const { return chests_.at(chest).state; }

 private:
  struct DrawnChest {
    Handle<Image> img;
    Handle<Sprite> anim;
    Chest state = Chest::unavailable;
  };

  static std::string chest_picture(Chest state);
  void draw_bar();
  void draw_list();
  /// The picture and amount of the first resource that the chest gives, if the server has told it.
  std::optional<std::pair<std::string, Amount>> reward_of(int chest) const;

  svcEventCenter& window_;
  Handle<Group> gr_;
  Handle<Group> list_gr_;
  Handle<Image> filler_;
  double bar_width_ = 0;
  std::map<int, DrawnChest> chests_;
  Handle<Group> popup_;
  Handle<Group> floating_;
};

/// The chain: the tasks in hand, then those whose reward was taken, each section folding away.
class svcEventCenter::SpecialTab final : public Component {
 public:
  SpecialTab(Game& owner, svcEventCenter& window, Handle<Group> gr);

  void refresh();
  void clear_tab();
  void check_minimize();

 private:
  struct Section {
    Handle<Group> gr;
    Handle<Image> toggle;
    std::vector<Handle<Group>> rows;
    double header_height = 0;
  };

  void draw_section(Section& section, bool active);
  void draw_row(Section& section, const SpecialTask& task, int number, bool active);
  void draw_rewards(const Handle<Group>& row, const TaskDefinition& def, const std::string& prefix);

  svcEventCenter& window_;
  Handle<Group> gr_;
  Handle<ScrollView> scroll_;
  Section active_;
  Section complete_;
};

}  // namespace brisolt
