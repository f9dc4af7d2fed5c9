#pragma once

#include <array>
#include <optional>

#include "core/component.h"
#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"
#include "panels/rules/shown_resources.h"

namespace brisolt {

/// Two rows of four resources. The gold leads to the shop.
class ResourceCounters final : public Component {
 public:
  ResourceCounters(Game& owner, const Handle<Group>& parent, const Bounds& background);

  /// Shows those of the amounts that have a counter.
  void show(const Resources& amounts);

 private:
  struct Counter {
    Handle<Image> plate;
    Handle<Image> icon;
    Handle<Text> amount;
  };

  void add_plates(const Handle<Group>& parent, const Bounds& background);
  void add_amounts(const Handle<Group>& parent);
  void link_to_shop(const Handle<Group>& parent, const Counter& gold);
  void show_tier();
  std::optional<int> castle_level() const;
  double icon_width() const { return FULL_W * (IS_IPAD ? 0.06 : 0.075); }
  double amount_width() const { return icon_width() * 1.5; }

  ShownResources keys_;
  std::array<Counter, std::tuple_size_v<ShownResources>> counters_;
  Timer res_update_;
};

}  // namespace brisolt
