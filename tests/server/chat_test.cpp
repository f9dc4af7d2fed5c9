#include <fmt/format.h>

#include <cctype>

#include "chat/rules/chat_rules.h"
#include "server/server_fixture.h"

namespace brisolt::server {
namespace {

class ChatPaths : public ServerTest {
 protected:
  /// The live chat puts its fields in the query, and sends no body.
  Reply post(const Guest& guest, const Request& request, const std::string& query = "") {
    const auto [status, text] = exchange({"POST", request.path() + query, guest.did, ""});
    return {status == 200 ? Json::parse(text) : Json()};
  }

  Reply say(const Guest& guest, const Request& request, const std::string& text) {
    return post(guest, request, "?message=" + percent_encoded(b64(text)));
  }

  static std::string percent_encoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) out += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return out;
  }

  Guest& anna = join("anna");
  Guest& boris = join("boris");
};

TEST_F(ChatPaths, AReportIsReadByItsOwnerAndByThoseWhoCanReadWhereItsLinkWasPosted) {
  Guest& clara = join("clara");
  player(clara).profile.alliance = 0;
  ASSERT_EQ(player(anna).profile.alliance, player(boris).profile.alliance);
  const Id id = world().last_report = 900;
  player(anna).reports.push_back({.id = id, .type = 1, .content = "{}"});
  const auto reads = [&](const Guest& guest) { return ask(guest.did, cgi.chat.get_report, {}, id); };
  const auto missing = ask(anna.did, cgi.chat.get_report, {}, id + 1).json;
  ASSERT_FALSE(Reply{missing}.succeeded());

  EXPECT_TRUE(reads(anna).succeeded());
  for (const Guest* other : {&boris, &clara}) EXPECT_EQ(reads(*other).json, missing);
  // Another report's link, whose digits begin with these, or a figure beside a link, shows nothing.
  ASSERT_TRUE(say(anna, cgi.chat.send_main, "BR#9001 at 900").succeeded());
  EXPECT_EQ(reads(clara).json, missing);

  ASSERT_TRUE(say(anna, cgi.chat.send_alliance, "BR#900").succeeded());
  EXPECT_TRUE(reads(boris).succeeded());
  EXPECT_EQ(reads(clara).json, missing);
  // Nor can one who has left the alliance read its room.
  ASSERT_TRUE(ask(boris.did, cgi.clan.leave).succeeded());
  EXPECT_EQ(reads(boris).json, missing);
  // A dialog shows it to its two sides, until one deletes it.
  ASSERT_TRUE(ask(anna.did, cgi.mails.send_mail, {{"ido", clara.id}, {"text", "BR#900"}}).succeeded());
  EXPECT_TRUE(reads(clara).succeeded());
  ask(clara.did, cgi.mails.delete_, {{"ido", anna.id}});
  EXPECT_EQ(reads(clara).json, missing);
  // The main room shows it to all.
  ASSERT_TRUE(say(boris, cgi.chat.send_main, "BR#900").succeeded());
  EXPECT_TRUE(reads(clara).succeeded());
}

TEST_F(ChatPaths, LinesReachEveryoneInOrderWithDatesOfTheirOwn) {
  EXPECT_TRUE(post(anna, cgi.chat.get_main).get<bool>("empty").value_or(false));
  ASSERT_TRUE(say(anna, cgi.chat.send_main, "go 120:480").succeeded());
  ASSERT_TRUE(say(boris, cgi.chat.send_main, "Привет + مرحبا").succeeded());

  const Reply all = post(boris, cgi.chat.get_main);
  const auto lines = all.json["main"].elements();
  ASSERT_EQ(lines.size(), 2);
  const ChatLine first = read_chat_line(lines[0]);
  const ChatLine second = read_chat_line(lines[1]);
  EXPECT_EQ(chat_text(first.msg), "go 120:480");
  EXPECT_EQ(first.nm, player(anna).profile.nickName);
  EXPECT_EQ(chat_text(second.msg), "Привет + مرحبا");
  EXPECT_LT(first.date, second.date);

  const Reply since = post(anna, cgi.chat.get_main_last, fmt::format("?time={}", second.date));
  ASSERT_EQ(since.json["main"].size(), 1);
  EXPECT_EQ(read_chat_line(since.json["main"].elements()[0]).date, second.date);
}

TEST_F(ChatPaths, TheAllianceRoomAnswersThoseWithoutOneAndRefusesTheirLines) {
  player(anna).profile.alliance = 0;
  EXPECT_FALSE(say(anna, cgi.chat.send_alliance, "hello").succeeded());
  const Reply reply = post(anna, cgi.chat.get_alliance);
  EXPECT_TRUE(reply.succeeded());
  EXPECT_TRUE(reply.get<bool>("empty").value_or(false));
  EXPECT_FALSE(post(anna, cgi.chat.send_main).succeeded());  // No message at all.
}

TEST_F(ChatPaths, TheSocketTellsWhoIsOnlineAndCarriesTheOlderChatsRooms) {
  command(anna, "get_by_name_list", JsonObject().set("message", "message").set("int", 10));
  run(200);
  const Reply online = anna.last("get_by_name_list");
  ASSERT_TRUE(online.succeeded());
  EXPECT_EQ(online.json["online"][player(boris).profile.nickName].number(), boris.id);
  const Json place = online.json["position"][std::to_string(boris.id)];
  EXPECT_EQ(place["x"].number(), player(boris).castle.x);
  EXPECT_EQ(place["y"].number(), player(boris).castle.y);

  player(boris).profile.alliance = 0;
  for (int line = 1; line <= 12; ++line)
    command(anna, "send_to_main", JsonObject().set("message", b64(std::to_string(line))));
  command(boris, "send_to_alliance", JsonObject().set("message", b64("lost")));
  command(boris, "get_main_chat", JsonObject().set("message", "message").set("int", 10));
  command(boris, "get_alliance_chat", JsonObject().set("message", "message").set("int", 10));
  run(200);
  const auto lines = boris.last("get_main_chat").json["messages"].elements();
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(unb64(lines.front()["message"].text().value_or("")), "3");
  EXPECT_EQ(unb64(lines.back()["message"].text().value_or("")), "12");
  EXPECT_EQ(lines.back()["sender"].number(), anna.id);
  EXPECT_EQ(lines.back()["name"].text(), player(anna).profile.nickName);
  EXPECT_FALSE(boris.last("get_alliance_chat").succeeded());
}

}  // namespace
}  // namespace brisolt::server
