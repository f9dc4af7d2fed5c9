/*
 * Registers the chat and mail scenes. Most first write the needed state to CONFIG, then lay a
 * prepared server reply on the wire under the name of its call, and only then show the screen,
 * which has to find both in place. room turns a list of Said lines into such a reply, and fill
 * supplies both rooms of the live chat. The older chat is separate: socket_chat builds it by hand
 * and feeds it lines directly.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <tuple>

#include "chat/rules/chat_rules.h"
#include "chat/svc_chat.h"
#include "chat/svc_list_chats.h"
#include "chat/svc_mails.h"
#include "chat/svc_new_chat.h"
#include "chat/svc_private_chat.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "drive/gallery.h"

namespace brisolt::drive {
namespace {

// One chat line before it becomes JSON. The defaults let a line name only what it needs.
// Designated initialisers must follow the order of these fields, so moving one breaks the rooms
// below.
struct Said {
  std::string nm;
  std::string text;
  int lvl = 1;
  std::string ali;
  int vlvl = 0;
  bool vact = false;
  std::string type;
};

/// A room's reply, a minute apart from 12:00 on.
std::string room(const std::string& key, const std::vector<Said>& lines) {
  std::vector<std::string> rows;
  // Milliseconds since the epoch, at noon UTC; a clock in another time zone shows another hour.
  std::int64_t date = 1'750'075'200'000;
  for (const Said& line : lines) {
    // The row count is read before the new row is added: the first line gets ava 1 and uid 7, the
    // fifth ava 1 again and uid 11. The uid thus follows the position and not the name, and
    // Ketil's two lines carry 9 and 11. json_string brings its own quotes, and the base64 text
    // needs no escaping between plain ones. The type is put in as it is, so it must hold no quotes
    // or backslashes.
    rows.push_back(fmt::format(
        R"({{"date":{},"time":{},"nm":{},"msg":"{}","ava":{},"uid":{},"lvl":{},"ali":{},"vlvl":{},"vact":{},"type":"{}"}})",
        date, date, json_string(line.nm), b64(line.text), rows.size() % 4 + 1, rows.size() + 7, line.lvl,
        json_string(line.ali), line.vlvl, line.vact, line.type));
    date += 60'000;
  }
  return fmt::format(R"({{"success":1,"{}":[{}]}})", key, fmt::join(rows, ","));
}

// Mixes left-to-right and right-to-left writing, coordinates in several spellings, and lines with
// and without an alliance. chat_strip_persian takes the line at index 1, so the order matters.
const std::vector<Said> main_room = {
    {.nm = "Ярослава",
     .text = "Всем привет! Кто идёт на логово у 120:480?",
     .lvl = 14,
     .ali = "ЖУК",
     .vlvl = 7,
     .vact = true},
    {.nm = "Darius",
     .text = "سلام دوستان، فردا حمله می‌کنیم",
     .lvl = 22,
     .ali = "PRS",
     .vlvl = 12,
     .vact = true},
    {.nm = "Ketil", .text = "BR#4521", .lvl = 9},
    {.nm = "Mira",
     .text = "Meet at x:7 y:1, bring the catapults and plenty of food for the road.",
     .lvl = 5,
     .vlvl = 2},
    {.nm = "Ketil", .text = "Thanks!", .lvl = 2, .ali = "NRD"},
    {.nm = "Admin", .text = "Only you can read this line.", .type = "pmsg"},
};

const std::vector<Said> alliance_room = {
    {.nm = "Ярослава", .text = "Казна пополнена, можно учить науку.", .lvl = 14, .ali = "ЖУК", .vlvl = 7, .vact = true},
    {.nm = "Olek", .text = "Идём на 12,30 вечером", .lvl = 8, .ali = "ЖУК"},
};

void fill(Client& player, Game& game) {
  // Both replies are laid before the wait, during which the game asks for its rooms by itself.
  // Callers set CONFIG.chat_room beforehand, and either room then has its lines.
  player.wire.reply("chat.get_main", room("main", main_room));
  player.wire.reply("chat.get_alliance", room("alliance", alliance_room));
  player.wait(2500);
  (void)game;
}

/// The older chat, as a build that loads it in place of the live chat would show it.
svcChat& socket_chat(Client& player, Game& game) {
  // Static, because the chat has to outlive this call: the scene goes on showing it, and the
  // caller gets a reference to it. On a later call emplace destroys the former chat before it
  // builds the new one, so an earlier reference must not be kept.
  static std::optional<svcChat> chat;
  chat.emplace(game);
  game.chat.visible(false);
  chat->create();
  const Seconds now = game.now();
  // Each line is encoded, wrapped with its sender, written out as JSON and parsed again, so
  // get_message receives parsed JSON as it would for a message that came as text. The calls below
  // go from the oldest line to the newest.
  const auto hear = [&](const SocketChatLine& line, Id sender, const std::string& name) {
    chat->get_message(
        Json::parse(JsonObject().set("message", encode(line)).set("name", name).set("sender", sender).to_json()));
  };
  hear({.msg = "Кто идёт на 12:30?", .time = now - 600, .level = 12, .skin = 2}, 7, "Ярослава");
  hear({.msg = "سلام! من می‌آیم", .time = now - 420, .level = 5, .skin = 3}, 9, "Darius");
  hear({.msg = "Bring the catapults, the walls there are thick.", .time = now - 300, .level = 20, .skin = 4}, 11,
       "Ketil");
  // The private line names the player as its target, by id and nickname, where the three before it
  // leave the target empty.
  hear({.msg = "Only for you: x:7 y:1",
        .type = "pmsg",
        .time = now - 60,
        .target = game.CONFIG.user_info.profile.userId,
        .target_name = game.CONFIG.user_info.profile.nickName},
       13, "Mira");
  chat->visible(true);
  player.wait(500);
  return *chat;
}

}  // namespace

void gallery_chat(Gallery& gallery) {
  constexpr Setup once{.changes_state = true};
  // The nickname stands over the run of blanks that leads its message.
  const Setup strip{.changes_state = true, .overlaps = {"strip_nick"}};
  // The older chat stands on the screen's leading edge, fixed, and the town scrolls under it. Its top lies at an eighth
  // of the screen's height whatever the insets, and a notch's inset brings the top panel's lower row down to it.
  // No doors for the monkey: the older chat stands outside the registry, where its way back cannot see it.
  const Setup socket{
      .changes_state = true, .overlaps = {"town_map>socket_chat", "UP_PANEL>socket_chat"}, .door = false};
  gallery.scene("chat_panel", once, [](Client& player, Game& game) {
    game.CONFIG.chat_room = ChatRoom::main;
    fill(player, game);
    game.chat.visible(true);
  });
  gallery.scene("chat_alliance", once, [](Client& player, Game& game) {
    game.CONFIG.chat_room = ChatRoom::alliance;
    // The room's button is called as well as the setting, so that the chat itself switches rooms
    // before the replies come.
    game.chat.callback_button(ChatRoom::alliance);
    fill(player, game);
    game.chat.visible(true);
  });
  gallery.scene("chat_strip", strip, [](Client& player, Game& game) {
    game.CONFIG.chat_room = ChatRoom::main;
    fill(player, game);
    // With the panel put away, what remains is the strip with the latest talk.
    game.chat.visible(false);
  });
  gallery.scene("mail_hub", once, [](Client& player, Game& game) {
    game.CONFIG.prm_dialogs.unread = {{7, 2}, {9, 3}};
    game.CONFIG.indicator.mail_reward = 4;
    // The content is JSON inside a JSON string, which is why its quotes stay escaped even in a raw
    // literal.
    player.wire.reply(
        "scout.get_event_scout",
        R"({"success":1,"battles":[{"date":1750000000,"content":"{\"action\":\"burglary\",\"result\":\"success\"}"}]})");
    game.SCENES.show<svcMails>();
    player.wait(500);
  });
  gallery.scene("dialog_list", once, [](Client&, Game& game) {
    const Seconds now = game.now();
    // These maps run in parallel, so each partner's id needs an entry in all of them. The last to
    // write, 11 at 30 seconds ago, is not the first listed, and the who of that dialogue is 1 and
    // not the partner's id.
    game.CONFIG.prm_dialogs = {.unread = {{7, 3}, {9, 0}, {11, 0}},
                               .time = {{7, now - 120}, {9, now - 3 * 86'400}, {11, now - 30}},
                               .nickname = {{7, "Ярослава"}, {9, "Darius"}, {11, "Mira"}},
                               .skin = {{7, 2}, {9, 3}, {11, 4}},
                               .mails = {{7, "Жду подкрепление у 120:480"},
                                         {9, "سلام! فردا می‌بینمت"},
                                         {11, "See you at the fort"}},
                               .who = {{7, 7}, {9, 9}, {11, 1}},
                               .alias = {{7, "ЖУК"}, {9, "0"}, {11, "OAK"}}};
    game.SCENES.show<svcListChats>();
  });
  gallery.scene("dialog_list_empty", once, [](Client&, Game& game) {
    game.CONFIG.prm_dialogs = {};
    game.SCENES.show<svcListChats>();
  });
  gallery.scene("private_chat", once, [](Client& player, Game& game) {
    const Seconds now = game.now();
    const Id me = game.CONFIG.user_info.id;
    constexpr Id partner = 424242;
    const std::vector<std::tuple<Seconds, Id, std::string>> lines = {
        {now - 3 * 86'400, partner, "Привет! Поможешь с обороной?"},
        {now - 3 * 86'400 + 40, me, "Конечно, пришлю два отряда."},
        {now - 600, partner, "سلام! فردا ساعت ۹ حمله می‌کنیم، آماده باش."},
        {now - 120, me, "Ready. I will bring the catapults and all the cavalry we have left after the last siege."},
    };
    std::vector<std::string> texts, who;
    // The reply holds two objects with the same keys, the times: 999400 would lead to the text in
    // one and to the sender in the other. Two lines in the same second would collide, which is why
    // the second stands 40 seconds after the first.
    for (const auto& [time, sender, text] : lines) {
      texts.push_back(fmt::format(R"("{}":{})", time, json_string(text)));
      who.push_back(fmt::format(R"("{}":{})", time, sender));
    }
    const std::string dialog =
        fmt::format(R"({{"success":1,"mails":{{{}}},"who":{{{}}}}})", fmt::join(texts, ","), fmt::join(who, ","));
    player.wire.reply("mails.get_dialog", dialog);
    game.SCENES.show<svcPrivateChat>({.skin = 3, .alias = "ЖУК", .nickname = "Ярослава", .ido = partner});
    player.wait(500);
  });
  gallery.scene("reward_mails", once, [](Client& player, Game& game) {
    // Matches the mails below that are not yet taken, ids 1, 2 and 5. Changing a taken flag means
    // changing this count too.
    game.CONFIG.indicator.mail_reward = 3;
    game.CONFIG.achievements = {"spring_cup", "harvest_siege", "winter_crown"};
    // The mails differ in kind: places and finals, taken and untaken, one with ach_map in place of
    // rss_map, whose tourName is among the achievements set above, and one for a cup that is not
    // among them.
    player.wire.reply("mails.get_mails", R"({"success":1,"sysmails":{"mails":[
        {"id":1,"message":"tour_builder-3","rss_map":{"gold":25000,"ruby":10},"taken":false},
        {"id":2,"message":"clan_tour_clan_war-final-1","rss_map":{"gold":1500000,"ruby":100},"taken":false},
        {"id":3,"message":"tour_hunter-final-2","rss_map":{"ruby":40},"taken":true},
        {"id":4,"message":"achievement_spring","ach_map":{"1":1},"tourName":"spring_cup","taken":true},
        {"id":5,"message":"no_such_cup-2","rss_map":{"gold":900},"taken":false}]}})");
    game.SCENES.show<svcMails>();
    player.wait(300);
    player.tap_node("btn_reward");
    player.wait(500);
  });
  gallery.scene("reward_mails_empty", once, [](Client& player, Game& game) {
    game.CONFIG.indicator.mail_reward = 0;
    player.wire.reply("mails.get_mails", R"({"success":1})");
    game.SCENES.show<svcMails>();
    player.wait(300);
    player.tap_node("btn_reward");
    player.wait(500);
  });
  gallery.scene("chat_user_list", once, [](Client& player, Game&) {
    // Names lead to ids and ids to positions. Mira, with id 15, has no position, so the list also
    // meets a player whose place is not given.
    player.wire.push(R"({"action":"get_by_name_list","success":1,
        "online":{"Ярослава":7,"Darius":9,"سارا":11,"Ketil":13,"Mira":15},
        "position":{"7":{"x":51120,"y":59040},"9":{"x":12780,"y":1476},"11":{"x":204480,"y":236160},
                    "13":{"x":88608,"y":123000}}})");
    player.wait(500);
  });
  gallery.scene("socket_chat", socket, [](Client& player, Game& game) { socket_chat(player, game); });
  gallery.scene("socket_chat_menu", socket, [](Client& player, Game& game) {
    socket_chat(player, game);
    player.tap_node("socket_line_menu");
    player.wait(300);
  });
  gallery.scene("socket_chat_private", socket, [](Client& player, Game& game) {
    socket_chat(player, game);
    player.tap_node("socket_answer");
    player.wait(300);
  });
  gallery.scene("chat_strip_persian", strip, [](Client& player, Game& game) {
    game.CONFIG.chat_room = ChatRoom::main;
    // The single line is now the first in its room, so it gets uid 7 here and not the 8 it has in
    // the full room.
    player.wire.reply("chat.get_main", room("main", {main_room[1]}));
    player.wait(2500);
    game.chat.visible(false);
  });
}

}  // namespace brisolt::drive
