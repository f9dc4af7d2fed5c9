#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/chat_panel_place.h"
#include "core/component.h"
#include "core/state/json.h"
#include "core/state/record.h"
#include "engine/base/geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

enum class ChatRoom;
class ChatTab;
class TextInput;
struct MapLink;

/// A line of the older chat, as it is drawn, sent and received.
struct SocketChatLine {
  std::string msg;
  std::string type = "msg";  ///< "msg", "pmsg" for a private line, "pos_msg" for one that is never drawn.
  std::string room = "main";
  Seconds time = 0;
  Id alliance = 0;
  std::optional<std::string> pos;  ///< The sender's home cell, unless it is the usual one.
  int level = 1;                   ///< Of the sender's castle.
  int skin = 1;
  Id id = 0;
  std::string name;
  std::optional<Id> target;  ///< Private lines: to whom.
  std::optional<std::string> target_name;

  void fields(auto& field) {
    field("msg", msg);
    field("type", type);
    field("room", room);
    field("time", time);
    field("alliance", alliance);
    field("pos", pos);
    field("level", level);
    field("skin", skin);
    field("id", id);
    field("name", name);
    field("target", target);
    field("target_name", target_name);
  }
};

/// Base64 of the line's JSON, and back; what is not JSON reads as a line without a text.
std::string encode(const SocketChatLine& line);
SocketChatLine decode_socket_line(std::string_view text);

class svcChatMsgMenu;
class svcChatPM;

/// The older chat: the same two rooms as the live chat, carried over the socket, with a menu on each line of another
/// player and a prompt for private lines. Once built its panel stays; it is moved off the screen when folded.
class svcChat final : public Component {
 public:
  static constexpr Millis poll_period = 30'000;
  static constexpr Millis first_poll = 2000;
  static constexpr Millis scroll_time = 300;
  static constexpr std::size_t longest_input = 1000;

  using Geometry = ChatGeometry;
  using Placed = ChatPlaced;

  explicit svcChat(Game& owner);
  ~svcChat() override;

  /// Builds the panel, once.
  void create(const Geometry& p = {});
  void visible(bool open);
  /// Shows or hides the text field, while the chat is up.
  void crutch_on_off(bool open);
  /// Only marks the chat as down: the panel and its polling stay.
  void hide();
  bool showed() const { return showed_; }
  bool visibled() const { return visibled_; }

  void send_message(const SocketChatLine& p);
  /// One line from the socket: {`message` (encoded, or an object holding it as `message`), `name`, `sender`}.
  void get_message(const Json& p);
  /// Draws the newest line of the room.
  void add_message(ChatRoom room);
  /// Shows the unread counters on the tabs.
  void check_count();
  /// Makes the room the current one, or tells a player without an alliance that he has none.
  void select_room(ChatRoom room);
  /// What the player typed into the panel's field.
  void submit(const std::string& text);

  const std::vector<SocketChatLine>& lines(ChatRoom room) const;
  int num_no_read = 0;  ///< For a chat button of the bottom panel.
  int not_read(ChatRoom room) const;
  svcChatMsgMenu& menu() const { return *menu_; }
  svcChatPM& prompt() const { return *pm_; }

  Handle<Group> GR;
  Placed papams;

 private:
  struct Room {
    std::vector<SocketChatLine> list;
    double top = 0;
    int not_read = 0;
    Handle<ScrollView> scroll;
    Handle<Group> group;
    std::unique_ptr<ChatTab> tab;
  };
  Room& room_of(ChatRoom room) { return rooms_[static_cast<std::size_t>(room)]; }
  const Room& room_of(ChatRoom room) const { return rooms_[static_cast<std::size_t>(room)]; }
  ChatRoom other_room() const;

  void poll();
  void draw_standard(Room& room, const SocketChatLine& line);
  void draw_private(Room& room, const SocketChatLine& line);
  /// The go-to button of a line that names a cell, at the right end of the header; gives where the header's room ends.
  double add_link(const Handle<Group>& row, const std::string& text, double right, double header, bool standard);
  void go_to(const MapLink& link);
  SocketChatLine own_line(std::string text, std::string type) const;

  std::array<Room, 2> rooms_;
  Handle<TextInput> text_field;
  Handle<Image> online_button;
  std::unique_ptr<svcChatMsgMenu> menu_;
  std::unique_ptr<svcChatPM> pm_;
  bool showed_ = false;
  bool visibled_ = false;

  friend class svcChatPM;
};

/// The menu of another player's line in the older chat.
class svcChatMsgMenu final : public Component {
 public:
  explicit svcChatMsgMenu(Game& owner, svcChat& chat) : Component(owner), chat_(chat) {}

  struct Params {
    std::string name;
    Id id = 0;
    std::vector<std::string> menu;  ///< Item keys: "private", "close".
  };
  void show(const Params& p);
  void hide();
  bool showed() const { return static_cast<bool>(GR); }

  Handle<Group> GR;

 private:
  svcChat& chat_;
};

/// The prompt for a private line of the older chat.
class svcChatPM final : public Component {
 public:
  static constexpr std::size_t longest = 200;
  explicit svcChatPM(Game& owner, svcChat& chat) : Component(owner), chat_(chat) {}

  struct Params {
    Id id = 0;
    std::string name;
  };
  void show(const Params& p);
  void send(Id id, const std::string& text);
  void hide();
  bool showed() const { return static_cast<bool>(GR); }

  Handle<Group> GR;
  Handle<TextInput> field;

 private:
  svcChat& chat_;
  Params to_;
};

}  // namespace brisolt
