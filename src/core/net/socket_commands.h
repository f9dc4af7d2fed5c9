#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/component.h"
#include "core/state/record.h"

namespace brisolt {

/// The orders that go out over the socket. Each is queued; an `army` that is left out is the selected one.
class SocketCommands final : public Component {
 public:
  using Army = std::optional<Id>;

  struct Move {
    double x = 10;  ///< Map units.
    double y = 10;
    Army army;
  };
  struct Attack {
    std::optional<Id> attack;  ///< The target.
    Army army;
    bool no_msg = false;  ///< Does not ask first when the order would end the castle's protection.
  };
  struct Zone {
    double x = 10;  ///< The centre of the view; the box around it reaches 100 each way unless it is given.
    double y = 10;
    std::optional<double> x1;
    std::optional<double> y1;
    std::optional<double> x2;
    std::optional<double> y2;
  };
  struct Emotion {
    Army army;
    bool city = false;  ///< Over the castle instead.
    bool fire = false;  ///< Fireworks instead.
    int emotion = 0;
  };

  using Component::Component;

  void move(const Move& order);
  void moveToAttack(const Attack& order);
  void attackNpcDyn(Id target, Army army = {});
  void moveToAttackCity(Id castle);
  void moveToReinforce(Id castle);
  void moveToHome(Army army = {});
  void getArmy(Army army = {});
  void gathering(Army army = {});
  void moveToGathering(Id group, Army army = {});
  void quitGroup(Army army = {});
  void lookArmy(Army army = {});
  void lookCity(Army army = {});
  void getCity(Army army = {});
  void scrollTo(const Zone& zone);
  void emotion(const Emotion& order);

  void get_main_chat();
  void send_to_main(const std::string& message);
  void get_alliance_chat();
  void send_to_alliance(const std::string& message);
  /// Told of each line that has gone to the alliance's room, for the tasks that count them. The game sets it when it
  /// is put together.
  std::function<void(const std::string& message)> on_sent_to_alliance;
  void count_online();
  void get_by_name_list();

 private:
  JsonObject for_army(Army army) const;
  void send(std::string_view action, const JsonObject& data);
  void send_unless_protected(const std::string& action, const JsonObject& data);
};

/// A command as it goes on the wire.
std::string command_text(std::string_view action, const JsonObject& data);

}  // namespace brisolt
