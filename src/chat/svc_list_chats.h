#pragma once

#include <cstdint>
#include <string>

#include "core/state/record.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"
#include "ui/kit/window.h"

namespace brisolt {

class Texts;

/// The list of private dialogs, newest first.
class svcListChats final : public Window {
 public:
  static constexpr Scene key = Scene::LIST_CHATS;
  static constexpr Millis tap_lock_time = 3000;
  using Window::Window;

  void show();
  void hide() override;
  /// Rebuilds the list from `prm_dialogs`, while it is open.
  void UpdateListChats();

  /// How long ago a moment of the server's clock was, in words.
  static std::string GetTimeMsg(const Game& game, Seconds time);

 private:
  /// One dialog, from every column of `prm_dialogs` that has it.
  struct Row {
    Id id = 0;
    Amount unread = 0;
    Seconds time = 0;
    std::string nickname;
    int skin = 1;
    std::string mails;
    Id who = 0;
    std::string alias;
    std::string avatars;
  };

  void CreateListMessage();
  void CreateBlockChat(const Row& row, double y);
  /// A row, or with `greys` its delete button, which turns grey while pressed.
  void on_row(const Handle<>& node, std::function<void()> action, bool greys = false);
  void remove_dialog(Id id);
  void open_dialog_with(const Row& row);
  std::string avatar_of(const Row& row) const;

  Handle<ScrollView> scroll;
  Handle<Group> chats_group;
  /// Taps wait this long after a delete or an opening, also when the list has closed meanwhile.
  Timer touchEnable;
};

}  // namespace brisolt
