#pragma once

#include <memory>
#include <optional>

#include "alliance/flag_editor.h"
#include "alliance/rules/alliance_card.h"
#include "ui/kit/window.h"

namespace brisolt {

/// Composes a new flag for the player's alliance and pays for it. However it closes, but for a logout, the alliance
/// card opens again from its record, with the new flag if one was saved.
class svcFlagConstructor final : public Window {
 public:
  static constexpr Scene key = Scene::FLAG_CONSTRUCTOR;
  using Window::Window;

  using Params = std::shared_ptr<AllianceCard>;
  void create(const Params& card);

 private:
  void hide() override;
  void check_save();
  void save();

  Params card_;
  FlagCode start_;
  std::optional<FlagEditor> editor_;
  bool may_save_ = false;

  struct {
    Handle<Group> save;
  } GUI;
};

}  // namespace brisolt
