#pragma once

#include <span>
#include <string>

#include "core/state/building.h"
#include "town/rules/production.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

class Button;
struct Reply;

/// Orders cloth or metal from a workshop.
class svcOrderMaterials final : public Window {
 public:
  static constexpr Scene key = Scene::ORDER_MATERIALS;
  using Params = Building;
  using Window::Window;

  void show(const Params& building);

 private:
  void draw_tier_picker(const Pane& pane);
  void draw_steps(const Pane& pane);
  void draw_totals(const Pane& pane);
  Handle<Button> add_button(const Pane& window, const std::string& name, const std::string& color, Action action);

  const WorkshopTier& tier() const { return tiers_[select_tab]; }
  bool is_tier_open() const { return bld.level >= tier().min_level; }
  Amount get_expenses(Amount quantity) const { return quantity * tier().raw_per_unit; }

  void turn_tier(int by);
  void check_tab();
  /// Adds the step to the quantity. False once that has reached its bound.
  bool refresh(Amount step);
  void order();
  void take_order(const Reply& reply, const std::string& product, Amount quantity);

  Building bld;
  std::span<const WorkshopTier> tiers_;
  int select_tab = 0;  ///< Counted from 0.
  double speed = 0;
  Amount capacity = 0;
  Amount quantity_ = 0;  ///< Only ever what the short number form can show.
  bool awaits_reply_ = false;

  struct {
    Handle<Image> product;
    Handle<Group> lock;
    Handle<ShadowedText> lock_level;
    Handle<ShadowedText> count;
    Handle<ShadowedText> expense;
    Handle<ShadowedText> time;
    Handle<Button> order;
    Handle<Button> cancel;
  } GUI;
};

}  // namespace brisolt
