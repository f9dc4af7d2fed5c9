#pragma once

#include <optional>
#include <string>

#include "core/component.h"
#include "core/state/table.h"
#include "ui/kit/pane.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {

struct PlayerCard;

/// The second tab of a player card: the avatar or photo, the levels, the statistics and the tournament medals.
class CardInfoTab final : public Component {
 public:
  using Component::Component;

  /// Built hidden with the card. `level` is the one that the card shows.
  void build(const Pane& body, const PlayerCard& card, const std::string& level);
  /// Renews the avatar and the name plate, each time the tab is picked.
  void renew(const PlayerCard& card, int skin, const std::string& nickname);
  void set_visible(bool visible);
  Handle<ScrollView> scroll() const { return scroll_; }

 private:
  void row(const Pane& pane, double y, const std::string& label, const std::string& value) const;
  void medal_row(const Pane& pane, double y, int achievement, const std::string& tournament, Amount count) const;

  Handle<Group> tab_;
  Handle<ScrollView> scroll_;
  Pane pane_;
  Handle<Group> avatar_;
  Handle<ShadowedText> name_;
};

/// What a level or a statistic shows: the short form for statistics, the number itself for levels, "0'" when missing.
std::string statistic_text(std::optional<Amount> value, bool short_form);

}  // namespace brisolt
