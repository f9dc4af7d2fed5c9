/*
 * Covers the services between the game and the device: notifications, analytics, players' photos
 * and the screen that asks for an update. The server is out of reach unless a test scripts a
 * reply, and the fake device records what it is asked to do. Photos pass through two objects that
 * are tested together: one collects the owners to ask for, and the other keeps the files.
 */
#include "account/lib_analytics.h"
#include "account/lib_attribution_analytics.h"
#include "account/lib_avatar_manager.h"
#include "account/lib_avatars.h"
#include "account/svc_need_update.h"
#include "app/start_up.h"
#include "core/state/config.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/image.h"
#include "engine/scene/stage.h"
#include "support/journey.h"
#include "ui/boxes/svc_msg_stub.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DeviceServices : public Offline {
 protected:
  DeviceServices() : Offline({.language = Language::ua, .adjust = add_secrets}) {}

  static void add_secrets(Settings& settings) {
    // The level event is configured without a number, and `player_level_12` has to find it by
    // dropping its own.
    settings.analytics_events = {{"player_level", "lvl123"}, {"player_login", "log123"}};
    settings.links["store_2"] = "https://store.example";
  }

  std::string some_picture() const {
    return *files::read(game().engine.settings.assets / "images/interface/auth/on.png");
  }
};

TEST_F(DeviceServices, SuspendingSchedulesWhatEndsLaterInTheDevicesLanguage) {
  // The game's language now differs from the device's, so the Ukrainian texts expected below can
  // only come from the device's.
  game().set_language(Language::international);
  const Seconds now = game().now();
  using enum BuildingState;
  // The first three give a message each. The foundry's production gives none, and the forge ends
  // at this very second, which is no longer in the future.
  game().CONFIG.buildings = {{1, {.name = "castle", .state = IN_UPGRADE, .timeFlag = now + 600}},
                             {2, {.name = "market", .state = IN_CONSTRUCTION, .timeFlag = now + 700}},
                             {3, {.name = "stables", .state = IN_PRODUCES, .timeFlag = now + 800}},
                             {4, {.name = "foundry", .state = IN_PRODUCES, .timeFlag = now + 900}},
                             {5, {.name = "forge", .state = IN_UPGRADE, .timeFlag = now}}};
  player.suspend();

  std::map<Seconds, std::string> by_delay;
  // Keying by delay puts the texts in order of time for the comparison. The fourth is not about a
  // building: it comes three hours later or more, and only its last character is checked.
  for (const auto& [ticket, pending] : player.device.record.notifications) by_delay[pending.time - now] = pending.text;
  using testing::Pair;
  EXPECT_THAT(by_delay, ElementsAre(Pair(600, "Замок: будівлю покращено."), Pair(700, "Ринок спорудження завершено."),
                                    Pair(800, "Конюшні: Тренування юнітів завершено."),
                                    Pair(testing::Ge(3 * 3600), testing::EndsWith("!"))));
  // Coming back withdraws all that was scheduled.
  player.resume();
  EXPECT_THAT(player.device.record.notifications, IsEmpty());
}

TEST_F(DeviceServices, EveryLevelSharesOneEventToken) {
  for (const char* event : {"player_level_12", "player_login"}) game().ATTRIBUTION.trackEvent(event);
  // The tokens are shared between levels, but the event's full name is still recorded.
  EXPECT_THAT(player.device.record.event_tokens, ElementsAre("lvl123", "log123"));
  EXPECT_THAT(player.device.record.events, ElementsAre("player_level_12", "player_login"));
}

TEST_F(DeviceServices, TheSecondAnalyticsServiceAndTheMessageCheckTouchNothing) {
  const auto drawn = game().engine.stage.root()->children().size();
  bool linked = false;
  game().ANALYTICS.send_event("player_login");
  game().ANALYTICS.get_deferred_deep_link([&](const std::string&) { linked = true; });
  game().MSG_STUB.check();
  // The poll gives a late answer its chance to arrive before the callback is checked.
  player.device.poll();
  EXPECT_FALSE(linked);
  EXPECT_THAT(player.device.record.events, IsEmpty());
  EXPECT_THAT(player.sent(), IsEmpty());
  EXPECT_EQ(game().engine.stage.root()->children().size(), drawn);
}

TEST_F(DeviceServices, PhotosAreAskedForInBatchesOfTen) {
  // The owner is read from the file name, so 7 is already queued when the loop reaches it and is
  // not asked for twice. The batch is therefore 7, then 1 to 6, then 8 to 10.
  game().AVATARS.addNewFromImage("7_abc.jpg");
  for (Id id = 1; id <= 12; ++id) game().AVATARS.addNew(id);
  // A batch leaves ten seconds after the first request: nothing at 9.9 seconds, and the ids by
  // 10.1.
  player.wait(9900);
  EXPECT_THAT(player.sent(), IsEmpty());
  player.wait(200);
  EXPECT_EQ(player.sent().at(0).field("str_ids"), "7_1_2_3_4_5_6_8_9_10_");
  EXPECT_TRUE(player.shows_key("error_server.connect"));

  game().AVATARS.addNew(40);
  player.wait(10'100);
  // The next batch is made of the new id alone, and none of the earlier ones comes with it.
  EXPECT_EQ(player.sent().at(0).field("str_ids"), "40_");
}

TEST_F(DeviceServices, OnlyASoundPhotoIsStoredAndDrawn) {
  const std::filesystem::path options = std::filesystem::path(game().settings.data_dir) / "player1_opt.dat";
  const auto options_before = files::read(options);
  const std::string body = crypto::to_base64(some_picture());
  const auto entry = [](const char* name, const std::string& data) {
    return JsonObject().set("name", name).set("body", data);
  };
  // One photo is sound. The second entry has a picture's body but the name of the player's options
  // file, and the last is a real picture with 2 MiB of padding, so only its size is against it.
  const std::vector photos{entry("7_a.jpg", body), entry("player1_opt.dat", body),
                           entry("8_a.jpg", "bm90IGEgcGljdHVyZQ=="),
                           entry("9_a.jpg", crypto::to_base64(some_picture() + std::string(2 << 20, ' ')))};
  player.wire.reply("avatars.get", JsonObject().set("success", 1).set("avatars", photos).to_json());
  // Asking for one owner is enough to bring the whole scripted reply, whatever other names are in
  // it.
  game().AVATARS.addNew(7);
  player.wait(10'100);

  const libAvatarManager& manager = game().avatarMANAGER;
  EXPECT_TRUE(manager.photo("7_a.jpg"));
  EXPECT_EQ(manager.getBinBase64(*manager.getPathWithName("7_a.jpg")), body);
  EXPECT_FALSE(manager.photo("8_a.jpg") || manager.photo("9_a.jpg"));
  // The options file must be byte for byte as it was before the reply.
  EXPECT_EQ(files::read(options), options_before);
}

TEST_F(DeviceServices, ASkinStandsInForAPhotoThatIsMissingOrHuge) {
  std::string huge = some_picture();
  // A PNG keeps its width in bytes 16 to 19, highest first, so 0x10 in byte 18 makes it 16 * 256 =
  // 4096 plus the lowest byte.
  huge[18] = 0x10;  // The width, now above 4096.
  game().avatarMANAGER.setBinBase64("8_a.jpg", crypto::to_base64(huge));
  EXPECT_EQ(game().AVATARS.picture_of("8_a.jpg", 3), "skins/avatar3.png");
  // There is no skin 99, so the first one is used.
  EXPECT_EQ(game().AVATARS.picture_of("", 99), "skins/avatar1.png");
  player.wait(10'100);
  // The huge photo's owner is asked for again, while an empty name has no owner to ask about.
  EXPECT_EQ(player.sent().at(0).field("str_ids"), "8_");
}

TEST_F(DeviceServices, APickedBitmapFileCanBeDrawn) {
  // Two pixels by one, rows from the top.
  const auto bitmap =
      crypto::from_base64("Qk0+AAAAAAAAADYAAAAoAAAAAgAAAP////8BABgAAAAAAAgAAAAAAAAAAAAAAAAAAAAAAAAA/wAAAP8AAAA=");
  player.device.answers.file = std::filesystem::path(game().settings.data_dir) / "me.bmp";
  ASSERT_TRUE(files::replace(*player.device.answers.file, *bitmap));
  game().avatarMANAGER.showSelectPopup({});
  player.wait(100);

  PictureLibrary& pictures = game().engine.stage.pictures();
  // The picked file is kept under a `.jpg` name although it is a bitmap, so its format must be
  // told from its content.
  const Picture& picture = pictures.look_up(document_picture("avatarOriginal.jpg"));
  EXPECT_EQ(picture.whole(), (PixelBox{0, 0, 2, 1}));
  EXPECT_TRUE(pictures.pixels_now(picture));
}

TEST_F(DeviceServices, APickedPhotoGoesToTheEditorAndACancelledPickFails) {
  int failures = 0;
  // No file has been set as the device's answer, which counts as a cancelled pick.
  game().avatarMANAGER.showSelectPopup({.failed = [&] { ++failures; }});
  player.wait(100);
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(game().SCENES.get_history(), IsEmpty());

  player.device.answers.file = game().engine.settings.assets / "images/interface/auth/on.png";
  game().avatarMANAGER.showSelectPopup({});
  player.wait(100);
  // The picked file is copied unchanged, and the editor works from that copy.
  EXPECT_EQ(files::read(game().avatarMANAGER.getPathOriginal()), some_picture());
  EXPECT_EQ(game().SCENES.get_history().at(0).scenes, Scene::EDIT_AVATAR);
}

TEST_F(DeviceServices, TheUpdateScreenKeepsTheTitleAwayAndLeadsOnlyToAStore) {
  // The update screen must be up before the start-up runs, as that is what keeps the title from
  // opening. Neither the back key nor "no" closes it.
  game().SCENES.show<svcNeedUpdate>();
  start_up(game());
  player.wait(1000);
  player.back();
  player.tap_node("no");
  EXPECT_THAT(player.screens(), ElementsAre("NEED_UPDATE"));

  player.tap_picture("interface/update_ns.jpg");
  EXPECT_THAT(player.device.record.links, ElementsAre("https://store.example"));
  // Opening the store also ends the game.
  EXPECT_TRUE(game().engine.quit_requested());
}

}  // namespace
}  // namespace brisolt
