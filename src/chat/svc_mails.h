#pragma once

#include "core/screen.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The post office: how many dialogs, reward mails and reports wait, and the way to each list.
class svcMails final : public Window {
 public:
  static constexpr Scene key = Scene::MAILS;
  using Window::Window;

  void show();
  /// Redraws the counters, while the hub is open.
  void refresh();
  /// Fetches the newest scout reports and stores them.
  void get_scout_info();

  struct {
    Handle<Image> btn_dialogs, btn_reward, btn_battles, btn_activity, btn_scout;
    Handle<Text> dialogs, count_reward, battles, activity, scout;
  } GUI;

 private:
  Handle<Text> add_button(const char* name, const char* title_key, double y, Handle<Image>& button);
  void open_rewards();
  void open_scout();
};

}  // namespace brisolt
