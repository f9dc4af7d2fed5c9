#include <fmt/format.h>

#include <cctype>

#include "chat/rules/chat_rules.h"
#include "server/server_fixture.h"

namespace brisolt::server {
namespace {

class ChatPaths : public ServerTest {
 protected:
  static constexpr std::size_t kept_per_room = 100;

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

TEST_F(ChatPaths, AReportIsReadByItsOwnerAndWhereOneWhoReadsItHasLinkedIt) {
  Guest& clara = join("clara");
  Guest& dmitri = join("dmitri");
  player(clara).profile.alliance = player(dmitri).profile.alliance = 0;
  ASSERT_EQ(player(anna).profile.alliance, player(boris).profile.alliance);
  const Id id = world().last_report = 900;
  world().add_report(player(anna), {.id = id, .type = 1, .content = "{}"});
  const auto missing = ask(anna.did, cgi.chat.get_report, {}, id + 1).json;
  ASSERT_FALSE(Reply{missing}.succeeded());
  const std::pair<const char*, const Guest*> everyone[] = {
      {"anna", &anna}, {"boris", &boris}, {"clara", &clara}, {"dmitri", &dmitri}};
  const auto readers = [&] {
    std::string names;
    for (const auto& [name, guest] : everyone) {
      const Reply reply = ask(guest->did, cgi.chat.get_report, {}, id);
      if (reply.succeeded()) {
        names.append(names.empty() ? "" : " ").append(name);
      } else {
        // For one who does not read it, the report is as one that does not exist.
        EXPECT_EQ(reply.json, missing) << name;
      }
    }
    return names;
  };
  const auto mail = [&](const Guest& from, const Guest& to) {
    return ask(from.did, cgi.mails.send_mail, {{"ido", to.id}, {"text", fmt::format("BR#{}", id)}}).succeeded();
  };
  const auto forget_dialog = [&](const Guest& by, const Guest& partner) {
    return ask(by.did, cgi.mails.delete_, {{"ido", partner.id}}).succeeded();
  };
  const std::string link = fmt::format("BR#{}", id);

  EXPECT_EQ(readers(), "anna");
  // A link that one who does not read the report posts opens it to nobody, wherever it stands.
  ASSERT_TRUE(say(clara, cgi.chat.send_main, link).succeeded());
  ASSERT_TRUE(mail(clara, dmitri));
  EXPECT_EQ(readers(), "anna");
  // Nor does another report's link, whose digits begin with these, or a figure beside a link.
  ASSERT_TRUE(say(anna, cgi.chat.send_main, fmt::format("BR#{}1 at {}", id, id)).succeeded());
  EXPECT_EQ(readers(), "anna");

  ASSERT_TRUE(say(anna, cgi.chat.send_alliance, link).succeeded());
  EXPECT_EQ(readers(), "anna boris");
  // One who has left the alliance no longer reads its room.
  ASSERT_TRUE(ask(boris.did, cgi.clan.leave).succeeded());
  EXPECT_EQ(readers(), "anna");
  // A dialog shows it to its two sides, until one deletes it.
  ASSERT_TRUE(mail(anna, dmitri));
  EXPECT_EQ(readers(), "anna dmitri");
  ASSERT_TRUE(forget_dialog(dmitri, anna));
  EXPECT_EQ(readers(), "anna");
  // A link counts only if its poster read the report when posting it: once clara reads it, the links that she posted
  // before open it to nobody, after a restart too; one that she posts now opens it to all, who lose it with her.
  ASSERT_TRUE(mail(anna, clara));
  EXPECT_EQ(readers(), "anna clara");
  restart();
  EXPECT_EQ(readers(), "anna clara");
  ASSERT_TRUE(say(clara, cgi.chat.send_main, link).succeeded());
  EXPECT_EQ(readers(), "anna boris clara dmitri");
  ASSERT_TRUE(forget_dialog(clara, anna));
  EXPECT_EQ(readers(), "anna");
  ASSERT_TRUE(say(anna, cgi.chat.send_main, link).succeeded());
  EXPECT_EQ(readers(), "anna boris clara dmitri");
}

TEST_F(ChatPaths, TheReportIndexIsWhatAFullScanMakesAsLinesMailsAndReportsComeAndGo) {
  Guest& clara = join("clara");
  const auto scanned = [&] {
    ReportIndex index;
    index.rebuild(world());
    return index;
  };
  // More reports than a player keeps, and more lines than a room keeps: the oldest go. The first five reports go after
  // their lines have been posted.
  const Id first = world().last_report = 5000;
  const Id last = first + static_cast<Id>(World::most_reports) + 4;
  const Id last_line = first + static_cast<Id>(kept_per_room) + 19;
  const auto add_reports = [&](Id from, Id to) {
    for (Id id = from; id <= to; ++id) world().add_report(player(anna), {.id = id, .type = 1, .content = "{}"});
  };
  add_reports(first, last - 5);
  for (Id id = first; id <= last_line; ++id) {
    if (id == first + 5) add_reports(last - 4, last);
    const Guest& poster = id % 3 == 0 ? boris : anna;
    ASSERT_TRUE(say(poster, id < first + 5 ? cgi.chat.send_alliance : cgi.chat.send_main, fmt::format("BR#{}", id))
                    .succeeded());
  }
  for (const Guest* partner : {&boris, &clara}) {
    ASSERT_TRUE(
        ask(anna.did, cgi.mails.send_mail, {{"ido", partner->id}, {"text", fmt::format("BR#{}", last)}}).succeeded());
  }
  ASSERT_TRUE(
      ask(clara.did, cgi.mails.send_mail, {{"ido", anna.id}, {"text", fmt::format("BR#{}", last)}}).succeeded());
  ask(boris.did, cgi.mails.delete_, {{"ido", anna.id}});
  ask(anna.did, cgi.mails.delete_, {{"ido", boris.id}});
  ask(clara.did, cgi.mails.delete_, {{"ido", anna.id}});

  const ReportIndex& index = world().report_index;
  EXPECT_EQ(index, scanned());
  EXPECT_EQ(index.owner_of(first), 0);
  EXPECT_EQ(index.owner_of(last), anna.id);
  EXPECT_EQ(index.links_to(first).size(), 1U);
  EXPECT_TRUE(index.links_to(first + 5).empty());
  EXPECT_EQ(index.links_to(first + 50).size(), 1U);
  // Boris, who did not read those reports, and anyone who links a report that nobody has, link in vain.
  EXPECT_TRUE(index.links_to(first + 52).empty());
  EXPECT_TRUE(index.links_to(last_line).empty());
  // The dialog with boris went with its two sides; of the one with clara, anna alone keeps both mails.
  EXPECT_EQ(std::ranges::count(index.links_to(last), ReportIndex::Link::Place::dialog, &ReportIndex::Link::place), 2);
  EXPECT_TRUE(ask(clara.did, cgi.chat.get_report, {}, last).succeeded()) << "by the main room";

  const ReportIndex before = index;
  restart();
  EXPECT_EQ(world().report_index, before);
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
