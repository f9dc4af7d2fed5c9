#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/state/items.h"
#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"
#include "ui/kit/window.h"

namespace brisolt {

struct Reply;
class ShadowedText;

/// The Halloween cauldron: three ingredients are brewed into points, the players are ranked by them, and once the
/// night is over each may claim a prize once.
class svcEventHalloween final : public Window {
 public:
  static constexpr Scene key = Scene::EVENT_HALLOWEEN;
  using Window::Window;

  /// A row of the rating.
  struct Rating {
    Id id = 0;
    std::string name;
    Amount points = 0;
    Amount reward = 0;  ///< Above 0 once this player's prize has been handed out.

    void fields(auto& field) {
      field("id", id);
      field("name", name);
      field("points", points);
      field("reward", reward);
    }
  };

  /// What the prize brought, for the card.
  struct Prize {
    ItemCounts items;
    Resources resources;
    Table<ThingId, Amount> things;
  };

  void show();

  static constexpr Millis bg_time = 30000;
  static constexpr Millis vamp_lady_time = 3500;

 private:
  void hide() override;
  void draw_background();
  void draw_figure();
  void draw_cauldron();
  void draw_buttons();
  void draw_exit();
  void get_info();
  void set_mix();
  void mixed(const Reply& reply);
  void get_reward();
  void rewarded(const Reply& reply);
  void check_bottle();
  void refresh();
  void show_points();
  void set_anim_point(double point);
  void set_anim_bottle(const std::map<ItemId, Amount>& used);
  void set_anim_kotel();
  void create_button_get_reward();
  void show_desc();
  void show_rait();
  void show_msg(const Prize& prize);
  void bg_music();
  /// These controls act as a touch begins on them, with a click unless the action makes its own sounds.
  void on_begin(const Handle<>& node, Action action, bool click = true);
  /// Grows the node a tenth above its resting scale and back, however many pulses overlap.
  void pulse(const Handle<>& node, Scale rest, Millis up = 100, Millis back = 50);
  /// Unfolds a full-screen sheet over the cauldron, with its exit and its title (a text key of the event) at
  /// `title_y` of the screen's height below the safe top.
  Handle<Group> open_overlay(const std::string& picture, const std::string& name, const std::string& title,
                             double title_y);
  /// The sheet's scrolled table, whose top edge stands at `top`.
  Handle<ScrollView> add_table_view(const Handle<Group>& overlay, double top, Size size) const;
  void close_overlay(const Handle<Group>& overlay, const Handle<>& exit);
  bool own_prize_taken() const;

  double point_count_ = 0;
  double old_point_ = 0;
  std::vector<Rating> ratings_;
  bool click_reward_ = false;
  Timer timer_anim_point_, timer_dos_, timer_to_end_;

  Handle<Group> cauldron_, buttons_, reward_, column_, points_, flights_, overlays_;
  Handle<ShadowedText> mix_label_;
  Handle<Image> kotel_;
  Handle<Text> point_label_, point_text_;
  Scale kotel_scale_;
  std::array<Handle<Image>, 3> icons_;
  std::array<Scale, 3> icon_scale_;
  std::array<Handle<Text>, 3> counts_;
  Handle<Text> time_left_;
  int flights_made_ = 0;
};

}  // namespace brisolt
