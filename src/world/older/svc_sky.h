#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/component.h"
#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"
#include "world/older/svc_main.h"

namespace brisolt {

/// What the older map screen has overhead: flights of clouds and of an eagle that drift with the map, falling snow
/// under an icy glaze, a bonus that flies up from the middle of the screen, and a wind that turns on a timer of its
/// own. Only the older map screen uses it, through its companions (`bind_to`).
class svcSky final : public Component {
 public:
  /// A range of whole numbers, both ends included.
  struct Range {
    int from = 0;
    int to = 0;
  };
  struct Settings {
    std::vector<std::string> res{"gold", "ruby", "food", "cotton", "wood", "ore_1"};
    Range countRes{3, 7};
    Range wind{100, 150};  ///< Seconds between turns of the wind.
    bool rndWindDir = true;
    Millis anim = 1500;  ///< A flight's fade-in and fade-out.
    Range hitchTime{3, 6};
    int image = 4;
    Range clouds_time{38, 50};
    Range clouds{3, 8};
    Range clouds_size{5, 7};  ///< In ten-thousandths of the screen's height.
    double scatter = 0.65;
    Range birds_size{7, 9};
    Range birds_time{22, 30};
  };
  struct Companions {
    /// The older top panel shows these amounts until it is next refreshed.
    std::function<void(const Resources&)> update_top_panel;
  };

  explicit svcSky(Game& owner);
  ~svcSky() override;

  void bind(Companions companions) { companions_ = std::move(companions); }
  /// Fills the older screen's sky hooks with this sky.
  void bind_to(svcMain::Companions& screen);

  void showCloud();
  void showBird();
  void getBonus();
  void start_snow();
  void stop_snow();
  void clearSky();
  void hide() { clearSky(); }
  /// Brings a running flight to the front of the map.
  void to_front();

  const Settings& settings() const { return settings_; }
  int dirWind() const { return dirWind_; }
  bool showed() const { return showed_; }
  bool orderClouds() const { return orderClouds_; }
  bool orderBirds() const { return orderBirds_; }
  bool work_snow() const { return work_snow_; }
  bool is_stop_snow() const { return is_stop_snow_; }
  Handle<Group> grClouds() const { return grClouds_; }
  Handle<Group> grBirds() const { return grBirds_; }
  Handle<Group> bonus() const { return bGroup_; }

 private:
  int draw(Range range) const;
  void turn_wind();
  void add_flake();
  void end_snow();

  Settings settings_;
  Companions companions_;
  int dirWind_ = 1;
  bool showed_ = false;
  bool orderClouds_ = true;
  bool orderBirds_ = true;
  bool work_snow_ = false;
  bool is_stop_snow_ = false;
  Handle<Group> grClouds_;
  Handle<Group> grBirds_;
  Handle<Sprite> bird_;
  std::vector<Timer> timers_;  ///< The eagle's.
  Handle<Group> bGroup_;
  Handle<Group> snow_gr_;
  Handle<Group> ice_gr_;
  Handle<Image> ice_;
  Timer timer_snowing_;
  Timer wind_;
  Timer ice_fade_;
};

}  // namespace brisolt
