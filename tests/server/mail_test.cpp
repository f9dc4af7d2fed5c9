/*
 * Plays two guests against the server's mail requests: letters between players first, then the
 * reward mails that wait for a newcomer. Each test starts with both guests joined, sends requests
 * as one or the other, and judges them by the replies, the push to the other side or the world
 * itself. The push of a new letter is read after a short run of the server.
 */
#include "server/server_fixture.h"

namespace brisolt::server {
namespace {

class Mails : public ServerTest {
 protected:
  // Only the receiver goes into the body; the sender is known by the did. The reply comes back
  // unjudged, so a test can expect a refusal as well.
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
  // The keys of the mails are times in seconds. Nothing runs between the two letters, so the
  // second is put one second later instead of replacing the first: 100 is followed by 101.
  EXPECT_EQ(std::stoll(times[1].first), std::stoll(times[0].first) + 1);
  run(500);
  EXPECT_EQ(boris.last("newmail").get<Id>("id"), anna.id);

  const Reply list = ask(boris.did, cgi.mails.get_premail);
  EXPECT_EQ(read_as<Amount>(list.json["unread"][std::to_string(anna.id)]), 2);
  EXPECT_EQ(read_as<Id>(list.json["who"][std::to_string(anna.id)]), anna.id);
  // Fetching the dialog is what marks its letters as read: the count drops from 2 to 0 with no
  // other request.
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

TEST_F(Mails, ADeleteEndsTheDialogForTheOneWhoDeletesItAlone) {
  const auto dialog = [&](const Guest& guest, const Guest& partner) {
    return ask(guest.did, cgi.mails.get_dialog, {{"ido", partner.id}}).json["mails"].size();
  };
  const auto dialogs = [&](const Guest& guest) {
    return ask(guest.did, cgi.mails.get_premail).json["nickname"].size();
  };
  ASSERT_TRUE(send(anna, boris, "one").succeeded());
  ASSERT_TRUE(send(boris, anna, "two").succeeded());

  EXPECT_EQ(ask(boris.did, cgi.mails.delete_, {{"ido", anna.id}}).json["nickname"].size(), 0);
  EXPECT_EQ(dialog(boris, anna), 0);
  EXPECT_EQ(dialog(anna, boris), 2);
  EXPECT_EQ(dialogs(anna), 1);
  // What comes later opens it again, without what he deleted.
  ASSERT_TRUE(send(anna, boris, "three").succeeded());
  EXPECT_EQ(dialog(boris, anna), 1);
  EXPECT_EQ(dialog(anna, boris), 3);

  // Anna has now deleted all three letters and Boris only the first two, so "three" remains for
  // him. The restart shows that both deletions were saved.
  ask(anna.did, cgi.mails.delete_, {{"ido", boris.id}});
  restart();
  EXPECT_EQ(dialogs(anna), 0);
  EXPECT_EQ(dialog(boris, anna), 1);
  EXPECT_EQ(world().mails.size(), 1);  // What both have deleted is gone.
}

TEST_F(Mails, ARewardPaysOnceToItsOwnerAndOnlyTakenOnesAreCleared) {
  const auto mails = [&](const Guest& guest) { return ask(guest.did, cgi.mails.get_mails).json["sysmails"]["mails"]; };
  const auto waiting = [&](const Guest& guest) { return ask(guest.did, cgi.mails.get_number).get<int>("nmb"); };
  const Json first = mails(anna).elements().front();
  const Id id = first["id"].number().value_or(0);
  const Amount gold = player(anna).res.of("gold");
  ASSERT_EQ(waiting(anna), 4);

  // The id belongs to Anna's mail, so Boris is refused, and so is Anna's own second try.
  EXPECT_FALSE(ask(boris.did, cgi.mails.get_reward, {{"ido", id}}).succeeded());
  EXPECT_TRUE(ask(anna.did, cgi.mails.get_reward, {{"ido", id}}).succeeded());
  EXPECT_FALSE(ask(anna.did, cgi.mails.get_reward, {{"ido", id}}).succeeded());
  EXPECT_EQ(player(anna).res.of("gold"), gold + first["rss_map"]["gold"].number().value_or(0));
  EXPECT_EQ(waiting(anna), 3);
  EXPECT_EQ(waiting(boris), 4);

  const Reply all = ask(anna.did, cgi.mails.get_reward_all);
  ASSERT_TRUE(all.succeeded());
  // The reply carries the whole balance after the payment, not the sum paid out.
  EXPECT_EQ(all.json["resources"]["gold"].number(), player(anna).res.of("gold"));
  for (const Json& mail : all.json["sysmails"]["mails"].elements()) EXPECT_EQ(mail["taken"].flag(), true);
  EXPECT_EQ(waiting(anna), 0);
  EXPECT_EQ(ask(anna.did, cgi.mails.get_reward_all).json["resources"]["gold"].number(), player(anna).res.of("gold"));

  // Boris takes one of his four, so clearing leaves three; Anna has taken all of hers and keeps
  // none.
  ask(boris.did, cgi.mails.get_reward, {{"ido", mails(boris).elements().front()["id"].number().value_or(0)}});
  EXPECT_EQ(ask(boris.did, cgi.mails.delete_reward).json["sysmails"]["mails"].size(), 3);  // The three that still pay.
  EXPECT_EQ(ask(anna.did, cgi.mails.delete_reward).json["sysmails"]["mails"].size(), 0);
}

}  // namespace
}  // namespace brisolt::server
