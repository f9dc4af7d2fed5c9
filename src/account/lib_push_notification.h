#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/component.h"
#include "engine/device/services.h"

namespace brisolt {

struct Building;

/// Calls the player back while the game is in the background.
class libPushNotification final : public Component {
 public:
  explicit libPushNotification(Game& owner);

  /// A reminder in three to six hours.
  void go_bait();
  /// A message for the end of each training, and of each construction or upgrade.
  void go_recruting();
  void go_create_upgrade();
  void cancel_all();

  /// For a notification that the player has tapped.
  void listener(const Notification& tapped);

 private:
  /// The name of the building kind `start_alert`, if one is given, leads the text.
  void start(const std::string& id, Seconds delay, std::string_view start_alert = {});
  void start_at_end_of(const Building& building, const std::string& id, std::string_view start_alert = {});
  void cancel(const std::string& id);
  Notifications& service() const;

  std::map<std::string, Notifications::Ticket> cash;  ///< The latest of each id.
};

}  // namespace brisolt
