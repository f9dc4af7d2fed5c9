#pragma once

#include <optional>
#include <vector>

#include "alliance/rules/alliance_store.h"
#include "ui/kit/lazy_rows.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/window.h"

namespace brisolt {

/// Items for the donation points that the player earns by giving to the alliance's science; one bought a press.
class svcAllianceStore final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_STORE;
  using Params = AllianceStore;
  using Window::Window;

  void show(const Params& params);

 private:
  void hide() override;
  void draw_good(const Handle<Group>& row, const StoreGood& good);
  void buy(const StoreGood& good);
  void celebrate(ItemId item);
  void show_points();

  Amount points_ = 0;
  std::vector<StoreGood> goods_;
  std::optional<LazyRows> rows_;

  struct {
    Handle<ShadowedText> points;
  } GUI;
};

}  // namespace brisolt
