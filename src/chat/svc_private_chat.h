#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/protocol/reply.h"
#include "core/state/record.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/window.h"

namespace brisolt {

class TextInput;

/// One private dialog: speech bubbles in time order, the player's own on the right, and a field to write more.
class svcPrivateChat final : public Window {
 public:
  static constexpr Scene key = Scene::PRIVATE_CHAT;
  using Window::Window;

  struct Params {
    int skin = 1;
    std::optional<std::string> alias;  ///< The partner's alliance tag.
    std::string nickname;
    Id ido = 0;                    ///< The partner.
    std::optional<Reply> dialogs;  ///< The dialog as the opener fetched it.
  };
  void show(const Params& params);
  void hide() override;

  /// Whether it shows the dialog with that player.
  bool CompareID(Id partner) const;
  /// Fetches the dialog and adds what is new.
  void UpdateMsgFromServer();

  /// The label over a bubble: the clock time within a day, else how long ago.
  static std::string GetTime(const Game& game, Seconds time);

  struct Entry {
    Seconds time = 0;
    std::string msg;
    bool mine = false;
  };
  const std::vector<Entry>& entries() const { return array; }

 private:
  void AddDialogs(const Reply& record, bool noscroll);
  void ReDrawDialogs(bool noscroll);
  void send();

  Id ido = 0;
  std::set<Seconds> Dialogs;
  std::vector<Entry> array;
  Handle<Group> group;
  Handle<ScrollView> scroll;
  Handle<TextInput> text_field;
  double list_top_ = 0;
};

}  // namespace brisolt
