#pragma once

#include <memory>
#include <optional>

#include "core/protocol/reply.h"
#include "core/screen.h"
#include "core/state/table.h"

namespace brisolt {

/// The top panel: resources, power, the player's avatar, the throne and the alarm at the screen's edges.
/// It stays open from loading until logout.
class svcRes final : public Screen {
 public:
  static constexpr Scene key = Scene::UP_PANEL;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };

  explicit svcRes(Game& owner);
  ~svcRes() override;

  void show(const Params& params);
  /// Raises the panel and its alarm.
  void toFront();

  /// Stores the amounts in `CONFIG`, and shows them if the panel is open.
  void update(const Resources& res);
  void get_power();
  void update_power(Amount new_power);
  void update_avatar();

  /// Shows who holds the throne, from a push with `flag`, `alias` and `time`.
  void throne_msg(const Reply& message);
  void hide_throne_msg();
  /// Flashes the screen's edges.
  void alarm_army_func();

  /// Absent until the server has first told it.
  std::optional<Amount> power;
  /// While false, the avatar and the VIP badge ignore presses.
  InputLock order_click{session()};
  Handle<Group> GR_ALARM;
  struct {
    Handle<Image> rect;   ///< The background.
    Handle<Image> frame;  ///< The avatar's.
    Handle<Image> body_power;
    Handle<Text> txt_power;
  } GUI;

 private:
  struct Pieces;

  void hide() override;
  void add_background();
  void add_throne_button();
  void add_power_plate();

  std::unique_ptr<Pieces> pieces_;  ///< While the panel is open.
};

}  // namespace brisolt
