#include "server/server_fixture.h"

namespace brisolt::server {
namespace {

class Mails : public ServerTest {
 protected:
  Reply send(const Guest& from, const Guest& to, std::string_view text) {
    return ask(from.did, cgi.mails.send_mail, {{"ido", to.id}, {"text", text}});
  }

  Guest& anna = join("anna");
  Guest& boris = join("boris");
};

TEST_F(Mails, ADialogKeepsOneMessageASecondAndTellsTheOtherSide) {
  ASSERT_TRUE(send(anna, boris, "one").succeeded());
  const Reply reply = send(anna, boris, "two");
  ASSERT_EQ(reply.json["mails"].size(), 2);
  const auto times = reply.json["mails"].members();
  EXPECT_EQ(std::stoll(times[1].first), std::stoll(times[0].first) + 1);
  run(500);
  EXPECT_EQ(boris.last("newmail").get<Id>("id"), anna.id);

  const Reply list = ask(boris.did, cgi.mails.get_premail);
  EXPECT_EQ(read_as<Amount>(list.json["unread"][std::to_string(anna.id)]), 2);
  EXPECT_EQ(read_as<Id>(list.json["who"][std::to_string(anna.id)]), anna.id);
  ask(boris.did, cgi.mails.get_dialog, {{"ido", anna.id}});
  EXPECT_EQ(read_as<Amount>(ask(boris.did, cgi.mails.get_premail).json["unread"][std::to_string(anna.id)]), 0);
}

TEST_F(Mails, NobodyWritesToHimselfOrToNobodyAndADeleteEndsTheDialog) {
  EXPECT_FALSE(send(anna, anna, "me").succeeded());
  EXPECT_FALSE(ask(anna.did, cgi.mails.send_mail, {{"ido", 999'999}, {"text", "hi"}}).succeeded());
  EXPECT_FALSE(send(anna, boris, "").succeeded());
  ASSERT_TRUE(send(anna, boris, "bye").succeeded());
  const Reply left = ask(anna.did, cgi.mails.delete_, {{"ido", boris.id}});
  EXPECT_TRUE(left.succeeded());
  EXPECT_EQ(left.json["nickname"].size(), 0);
}

}  // namespace
}  // namespace brisolt::server
