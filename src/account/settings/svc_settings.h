#pragma once

#include <optional>
#include <string>

#include "account/settings/google_binding.h"
#include "account/settings/team_section.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The settings: help, communities, sound, language, the account and the team, down one list.
class svcSettings final : public Window {
 public:
  static constexpr Scene key = Scene::SETTINGS;
  explicit svcSettings(Game& owner) : Window(owner), binding_(owner) {}

  void create();

  struct {
    Handle<ScrollView> scroll;
  } GUI;

 private:
  void hide() override;

  void draw_sections();
  /// Gives a group whose origin is the centre of the heading. `height` is a share of `_H`, from the top of the list.
  Handle<Group> add_section(const std::string& caption, double height);
  void draw_account_section(const Handle<Group>& section);
  void log_out();
  void copy_login();

  GoogleBinding binding_;  ///< Its replies count after the screen has closed, too.
  std::optional<TeamSection> team_;
};

}  // namespace brisolt
