#include <set>
#include <sstream>

#include "account/settings/svc_feedback.h"
#include "account/settings/svc_settings.h"
#include "account/svc_need_update.h"
#include "account/svc_prehistory.h"
#include "account/title/svc_auth.h"
#include "account/title/svc_privacy_policy.h"
#include "account/title/svc_reg.h"
#include "account/title/svc_select_server.h"
#include "account/title/svc_start.h"
#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/lib_exit_game.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "drive/footprint.h"
#include "drive/gallery_run.h"
#include "drive/monkey.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "server/realm.h"
#include "server/server.h"
#include "support/journey.h"
#include "town/view/svc_town.h"
#include "town/windows/svc_boost_build.h"
#include "world/armies/bookmarks/svc_map_mark.h"

namespace brisolt {
namespace {

/// Tests that repeat a journey many times over. They are labelled `slow`.
class Endurance : public Journey {};

TEST_F(Endurance, SigningInAndOutLeavesNothingBehind) {
  constexpr int rounds = 50;
  const auto log_out = [&] {
    game().libEXIT.start({});
    driver.skip(1000, 100);
  };
  log_out();
  const drive::Footprint gain = drive::gain_over(player, rounds, [&] {
    player.sign_in_and_load();
    log_out();
  });
  RecordProperty("gain", gain.line());
  EXPECT_EQ(gain.nodes, 0);
  EXPECT_FALSE(gain.is_leak(rounds)) << gain.line();
}

/// Between a sign-in and a logout the player goes through every area of the game, by the first scene of the gallery's
/// in each that leaves the game as it found it, and says something in the chat.
TEST_F(Endurance, SigningInUsingEveryAreaAndOutLeavesNothingBehind) {
  constexpr int rounds = 50;
  std::vector<drive::GalleryScene> tour;
  std::set<std::string> areas;
  for (drive::GalleryScene& door : drive::gallery_doors(drive::gallery_areas())) {
    const std::string area = door.name.substr(0, door.name.find('-'));
    if (door.setup.from == drive::From::town && !door.setup.changes_state && areas.insert(area).second)
      tour.push_back(std::move(door));
  }
  ASSERT_GE(tour.size(), 13U);
  const auto log_out = [&] {
    game().libEXIT.start({});
    driver.skip(1000, 100);
  };
  const auto visit = [&](const drive::GalleryScene& door) {
    const auto resting = game().SCENES.get_list();
    door.open(player, game());
    player.wait(drive::Driver::frame);
    const auto open = game().SCENES.get_list();
    for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
      if (std::ranges::count(resting, *screen) == 0) game().SCENES.hide(*screen);
    }
    player.wire.behave();  // The map's scenes mute the server to stage their own world.
    ASSERT_EQ(game().SCENES.get_list(), resting) << door.name;
  };

  log_out();
  const drive::Footprint gain = drive::gain_over(player, rounds, [&] {
    player.sign_in();
    for (const drive::GalleryScene& door : tour) visit(door);
    game().chat.visible(true);
    player.tap_node("msg_chat");
    player.type("hello");
    player.press(Key::enter);
    log_out();
  });
  std::string names;
  for (const drive::GalleryScene& door : tour) names += door.name + " ";
  RecordProperty("tour", names);
  RecordProperty("gain", gain.line());
  EXPECT_FALSE(gain.is_leak(rounds)) << gain.line();
}

/// The screens that the gallery's `--rounds` cannot repeat, since their scenes change the game.
TEST_F(Endurance, OpeningAndClosingScreensLeavesNothingBehind) {
  constexpr int rounds = 200;
  libScenes& scenes = game().SCENES;
  Building& castle = *game().CONFIG.buildings.at_slot(1);
  castle.state = BuildingState::IN_UPGRADE;
  castle.timeFlag = game().now() + 7000;
  scenes.hide(Scene::TOWN);
  const auto resting = scenes.get_list();

  const drive::Footprint gain = drive::gain_over(player, rounds, [&] {
    scenes.show<svcTown>();
    scenes.show<svcBoostBuild>(castle);
    scenes.show<svcMapMark>();
    scenes.show(&svcSettings::create);
    scenes.show<svcFeedback>();
    scenes.show<svcStart>();
    scenes.show<svcAuth>();
    scenes.prev();  // The two forms are never open together.
    scenes.show<svcReg>();
    scenes.show<svcPrivacyPolicy>();
    scenes.show<svcSelectServer>();
    scenes.show<svcNeedUpdate>();
    scenes.show<svcPrehistory>();
    player.wait(drive::Driver::frame);
    ASSERT_EQ(scenes.get_list().size(), resting.size() + 11);
    while (scenes.get_list().size() > resting.size()) scenes.prev();
    player.wait(drive::Driver::frame);
  });
  RecordProperty("gain", gain.line());
  EXPECT_FALSE(gain.is_leak(rounds)) << gain.line();
}

TEST(Secrets, StandNeitherInTheLogNorInTheFiles) {
  testing::internal::CaptureStderr();
  drive::Driver driver;
  Client& player = driver.add_client({.adjust = [](Settings& settings) { settings.IS_PRINT_REQUEST = true; }});
  player.sign_in();
  // The chat's polls and lines go through the log too.
  player.game().chat.visible(true);
  player.tap_node("msg_chat");
  player.type("hello");
  player.press(Key::enter);
  driver.wait(3000);

  const Game& game = player.game();
  const Settings& settings = game.settings;
  const std::vector<std::string> keys{settings.device_token,   settings.DEFAULT_PASSWORD,
                                      settings.credential_key, settings.credential_vector,
                                      settings.derivation_key, settings.derivation_vector};
  // The server's store of accounts holds these two, as it must: it hands the token back at every sign-in and knows
  // the account by its address. Everywhere else they are secrets.
  const std::vector<std::string> account{game.CONFIG.did, game.CONFIG.password};
  // The server saves its world as it stops: every file of the client and of the server is then on the disk.
  driver.link().stop();
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_NE(log.find("event.response:"), std::string::npos);
  ASSERT_NE(log.find("chat/send_main"), std::string::npos);

  std::map<std::string, std::string> written{{"the log", log}};
  const std::filesystem::path everything = std::filesystem::path(settings.data_dir).parent_path();
  for (const auto& file : std::filesystem::recursive_directory_iterator(everything)) {
    if (!file.is_regular_file()) continue;
    const std::string content = files::read(file.path()).value_or("");
    written[file.path().lexically_relative(everything).string()] = content + crypto::from_base64(content).value_or("");
  }
  ASSERT_TRUE(written.contains("server/world.json"));
  ASSERT_GT(written.size(), 3U);  // The client's files too.
  for (const auto& [where, content] : written) {
    for (const std::string& secret : keys) {
      ASSERT_FALSE(secret.empty());
      EXPECT_EQ(content.find(secret), std::string::npos) << secret << " in " << where;
    }
    if (where == "server/world.json") continue;
    for (const std::string& secret : account) {
      ASSERT_FALSE(secret.empty());
      EXPECT_EQ(content.find(secret), std::string::npos) << secret << " in " << where;
    }
  }
}

/// A day of a player's life at random, in six sittings, with every screen on the way and the log at its fullest:
/// requests, the developers' console. Then no secret of the game or of any account that the day went through stands in
/// the log, in what the driver printed, or in any file of the client or the server.
TEST(DayOfPlay, LeavesNoSecretInTheLogNorInTheFiles) {
  testing::internal::CaptureStderr();
  drive::Driver driver;
  Client& player = driver.add_client({.adjust = [](Settings& settings) {
    settings.IS_PRINT_REQUEST = true;
    settings.debug_log = true;
    settings.is_debug = true;
  }});
  const auto doors = drive::gallery_doors(drive::gallery_areas());
  std::ostringstream printed;
  std::set<std::string> account;  // The token of each sign-in and each account's password.
  int cut_short = 0;              // The monkey's own tests judge how it plays; this one looks at what it leaves.
  for (int hours = 0; hours < 24; hours += 4) {
    const drive::MonkeyOptions options{.actions = 300, .seed = 40U + static_cast<unsigned>(hours), .doors = doors};
    cut_short += !drive::run_monkey(player, options, printed);
    for (const std::string& secret : {player.game().CONFIG.did, player.game().CONFIG.password}) {
      if (!secret.empty()) account.insert(secret);
    }
    // Each sitting begins on the title screen, and the third crosses midnight.
    player.game().libEXIT.start({});
    driver.skip(4 * 3'600'000, 60'000);
    player.restart();
  }
  RecordProperty("sittings_cut_short", cut_short);
  for (const auto& [id, server_player] : driver.server().realm().world.players) {
    if (!server_player.account.did.empty()) account.insert(server_player.account.did);
  }
  const Settings& settings = player.game().settings;
  const std::vector<std::string> keys{settings.device_token,   settings.DEFAULT_PASSWORD,
                                      settings.credential_key, settings.credential_vector,
                                      settings.derivation_key, settings.derivation_vector};
  driver.link().stop();
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_NE(log.find("event.response:"), std::string::npos);

  std::map<std::string, std::string> written{{"the log", log}, {"what the driver printed", printed.str()}};
  const std::filesystem::path everything = std::filesystem::path(settings.data_dir).parent_path();
  for (const auto& file : std::filesystem::recursive_directory_iterator(everything)) {
    if (!file.is_regular_file()) continue;
    const std::string content = files::read(file.path()).value_or("");
    written[file.path().lexically_relative(everything).string()] = content + crypto::from_base64(content).value_or("");
  }
  RecordProperty("files", static_cast<int>(written.size()));
  RecordProperty("accounts", static_cast<int>(account.size()));
  RecordProperty("log_bytes", static_cast<int>(log.size()));
  for (const auto& [where, content] : written) {
    for (const std::string& secret : keys) {
      ASSERT_FALSE(secret.empty());
      EXPECT_EQ(content.find(secret), std::string::npos) << secret << " in " << where;
    }
    if (where == "server/world.json") continue;  // The server knows each account by its token, as it must.
    for (const std::string& secret : account)
      EXPECT_EQ(content.find(secret), std::string::npos) << secret << " in " << where;
  }
}

}  // namespace
}  // namespace brisolt
