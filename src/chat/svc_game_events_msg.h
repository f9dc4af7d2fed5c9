#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "chat/rules/reward_mails.h"
#include "core/protocol/reply.h"
#include "engine/base/color.h"
#include "engine/base/lifetime.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The system mails that pay out tournament rewards and tell of achievements, each with its take button until taken,
/// and below them the buttons that take every reward at once and clear the list.
class svcGameEventsMsg final : public Window {
 public:
  static constexpr Scene key = Scene::GAME_EVENTS_MSG;
  static constexpr Millis rise_time = 1000;
  using Window::Window;

  struct Params {
    Reply response;  ///< To `get_mails`, whole.
  };
  void show(const Params& params);

  /// Puts a list of mails into the scroll view, in place of the one there.
  void GetContentScroll(const std::vector<RewardMail>& mails);
  /// What the list shows, in order.
  const std::vector<RewardMail>& mails() const { return mails_; }

  /// Held while a take-all request is on its way; it outlives the screen.
  InputLock take_all_flag{session()};
  /// Held while a clear request is on its way.
  InputLock clear_flag{session()};

  struct {
    Handle<ScrollView> scroll;
    Handle<Group> content;
    Handle<Image> take_all, remove;
    Handle<Text> take_all_text;
  } GUI;

 protected:
  void hide() override;

 private:
  struct Drawn {
    Handle<Group> panel, rewards;
    Handle<Image> button;
    Handle<Text> button_text;
  };

  static std::vector<RewardMail> mails_of(const Json& reply);
  void draw_mail(const RewardMail& mail, double y, double height);
  void add_line(const Handle<Group>& panel, double y, const std::string& plain, const std::string& value,
                Color value_color);
  void take(const RewardMail& mail);
  void taken(std::int64_t id);
  void take_all();
  void clear();

  std::vector<RewardMail> mails_;
  std::map<std::int64_t, Drawn> drawn_;
  /// The mails whose take request is on its way.
  std::map<std::int64_t, Lifetime> taking_;
};

}  // namespace brisolt
