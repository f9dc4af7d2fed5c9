#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/chat_panel_place.h"
#include "chat/chat_queue.h"
#include "chat/rules/chat_rules.h"
#include "core/component.h"
#include "core/state/record.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"
#include "engine/time/timer.h"

namespace brisolt {

enum class ChatRoom;
class ChatStrip;
class ChatTab;
class TextInput;
struct Request;

/// The main and the alliance chat: a strip with the last line, which opens into a panel. It polls the server through a
/// queue of its own every two seconds while it is built, and keeps no copy of the rooms on the device.
class svcNewChat final : public Component {
 public:
  static constexpr std::size_t max_message = 100;
  static constexpr Millis poll_period = 2000;
  static constexpr Millis recheck_period = 100;
  static constexpr Millis scroll_time = 300;

  /// Where the panel goes; what is missing takes the usual place.
  using Geometry = ChatGeometry;
  using Placed = ChatPlaced;

  /// A line on its way to the server. It is never drawn: the line comes back through polling, as to everybody.
  struct PendingMessage {
    std::string channel;
    std::int64_t date = 0;  ///< Seconds.
    std::string message;    ///< Base64.
    int level = 0;
    int avatar = 0;
    std::string name;
    bool temporary = true;  ///< Until the server confirms it.
  };

  explicit svcNewChat(Game& owner);
  ~svcNewChat() override;

  /// Builds the strip, for the caller to place.
  Handle<Group> createInterface(const Handle<Group>& parent);
  /// Builds the panel and starts to poll.
  void create(const Geometry& p = {});
  /// Opens the panel, or collapses it to the strip.
  void visible(bool open);
  void crutch_on_off(bool open) { visible(open); }
  /// Tears it all down. Harmless when it is not up.
  void hide();
  bool showed() const { return showed_; }
  bool visibled() const { return visibled_; }

  void clear(ChatRoom room);
  /// Makes the room the current one.
  void callback_button(ChatRoom room);
  /// `message` is base64 already.
  void send_message(const std::string& message, ChatRoom chat_type, std::shared_ptr<PendingMessage> data);
  /// Brings the newest line of the room into view.
  void down_scroll(std::optional<ChatRoom> room = {});
  /// Fetches a report shared in the chat and opens it. Without an id, or when the server has none, a toast says so.
  void public_report(Id id);

  /// What a room holds, oldest first, for tests and the gallery.
  std::vector<ChatLine> lines(ChatRoom room) const;
  int not_read(ChatRoom room) const;
  double list_height(ChatRoom room) const;

  /// Held by the town tutorial while a chapter runs: taps on the strip do nothing.
  InputLock order_click{session()};

  /// The panel, and its place.
  Handle<Group> GR;
  Placed papams;

 private:
  struct Row {
    ChatLine params;
    Handle<Group> view;
    double height = 0;
  };
  struct Room {
    std::vector<Row> contents;
    double height = 0;
    int not_read = 0;
    bool order_teleport = true;
    Handle<ScrollView> scroll;
    Handle<Group> group;
    std::unique_ptr<ChatTab> button;
  };

  Room& room_of(ChatRoom room) { return views[static_cast<std::size_t>(room)]; }
  const Room& room_of(ChatRoom room) const { return views[static_cast<std::size_t>(room)]; }

  void update();
  void get_message_all_by_key(ChatRoom room);
  void get_message_timespeak_by_key(ChatRoom room, std::int64_t date);
  void fetch(ChatRoom room, const std::string& url, bool draw_all);
  void getRequserMessage(const std::string& body, ChatRoom room, bool draw_all);
  void add_message(ChatLine record);
  void lay_out(Room& room);

  void createChatContent(ChatRoom room);
  void create_tabs();
  void create_input();
  void submit(const std::string& text);
  void go_to(const MapLink& link);
  void open_online_list();

  std::string url_of(const Request& request, const std::string& query = "") const;
  ChatQueue::Entry entry_of(std::string url) const;

  ChatQueue network_control;
  std::array<Room, 2> views;
  std::array<bool, 2> flagUse{true, true};  ///< The room's last fetch has ended.
  Timer timer_update_1, timer_update_2;
  std::unique_ptr<ChatStrip> interface;
  Handle<Group> GR_INTERFACE;
  Handle<TextInput> text_field;
  Handle<Image> online_button;
  bool showed_ = true;
  bool visibled_ = false;
  bool is_work = false;
};

}  // namespace brisolt
