#pragma once

#include <array>
#include <string>

#include "core/state/table.h"
#include "profile/rules/throne_record.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The throne of the realm: which alliance holds it and for how long, and the five titles with their holders. A member
/// of the holding alliance names the emperor first and then the lesser titles; everything else is the server's.
class svcThrone final : public Window {
 public:
  static constexpr Scene key = Scene::THRONE;
  using Window::Window;

  void show();

  /// Shows the throne's fort on the world map.
  static void jump_to_fort(Game& game);
  /// The jump, and then the screen closes.
  void teleport_fort();

  const std::optional<ThroneRecord>& record() const { return record_; }

 private:
  struct Slot {
    Handle<Image> button;
    Handle<Image> emblem;
    Handle<Image> plate;
    Handle<ShadowedText> name;
    Handle<Image> avatar;
  };

  void draw_slots();
  void draw_info_panel();
  void refresh();
  void reopen();
  void choose(int title);
  void set_throne_title(int title);
  void select(const Handle<Group>& row, Id member, const std::string& nickname);
  void confirm(int title);
  void send(int title);
  void fade(const Handle<>& node, bool in, Action then = {});
  void close_panel();

  Pane body_;
  std::optional<ThroneRecord> record_;
  std::array<Slot, title_count> slots_;
  Handle<Group> info_panel_;
  Handle<Group> panel_;
  Handle<Group> rows_;
  Handle<Group> assign_button_;
  ThroneMembers candidates_;
  Id chosen_ = 0;
  std::string chosen_name_;
};

}  // namespace brisolt
