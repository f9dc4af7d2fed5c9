#pragma once

#include <optional>
#include <vector>

#include "core/component.h"
#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"

namespace brisolt {

struct Gains;

/// The gifts for reaching a level, and the card that shows them a few seconds later.
class svcGiftLevel final : public Component {
 public:
  using Component::Component;

  /// The gift of a level has this plus the level as its id.
  static constexpr int gift_id_base = 100;
  static constexpr Millis card_delay = 5500;
  static constexpr Millis catch_up_period = 800;
  static constexpr Millis reveal_period = 600;

  /// Claims the gift; its card shows `custom_level`, or else the level that the experience is working towards.
  void get_gift(int id, std::optional<int> custom_level = {});
  /// Claims the gifts that were missed, one after another.
  void check_old_level();
  /// Ends the catching up, and drops the cards that wait to be shown.
  void cancel_timers();
  /// Nothing while a card is up.
  void show_msg(int level, const Gains& gains);
  void hide();
  bool showed() const { return static_cast<bool>(GR); }

  /// The card, while it is up.
  Handle<Group> GR;

 private:
  struct Entry {
    std::string picture;
    Amount count = 0;
  };
  void place(const Entry& entry, Point at, bool item);
  void reveal_resources();
  void reveal_end();

  Timer timer;
  std::vector<Timer> card_delays_;
  Timer reveal_;
  std::vector<Entry> items_;
  std::vector<Entry> resources_;
  Handle<Group> card_;
  std::vector<Handle<>> last_parts_;  ///< The strip, the skill line and the button, which come last.
  int walk_level_ = 0;
  int walk_step_ = 0;
};

}  // namespace brisolt
