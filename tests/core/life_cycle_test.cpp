/*
 * Drives a whole game through launch, load, logout, lost connection and failing disk, and checks
 * what the player sees, what went out on the wire and what lies on disk. A test usually scripts
 * the wire or spoils a file first, then restarts the game or starts the load, lets time pass and
 * looks at the outcome. The order matters: a reply, delay or drop has to be in place before the
 * request it is meant for. player.sent() hands over each request once, so an early call clears the
 * way for a later check.
 */
#include <future>

#include "account/title/svc_start.h"
#include "core/game.h"
#include "core/lib_exit_game.h"
#include "core/lib_navigation.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "core/state/local_file.h"
#include "core/state/options.h"
#include "core/state/reference.h"
#include "core/state/settings.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "support/journey.h"
#include "ui/boxes/svc_message.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using StartUp = Launched;
using Session = Journey;

TEST_F(StartUp, AsksForTheServerListThenTheClockAndLeavesThreeEncryptedFiles) {
  player.wait(1500);
  EXPECT_THAT(player.sent(), ElementsAre("server", "timestamp"));
  EXPECT_TRUE(player.is_open(Scene::START));

  const Settings& settings = game().settings;
  for (const char* ending : {".dat", "_ref.dat", "_opt.dat"}) {
    const auto content = files::read(std::filesystem::path(settings.data_dir) / (settings.DEVICE_ID + ending));
    ASSERT_TRUE(content) << ending;
    // Braces and quotes lie outside this pattern, so JSON written in the clear would fail it, and
    // so would an empty file.
    EXPECT_THAT(*content, testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
  }
}

TEST_F(StartUp, AFileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
  player.wait(1500);
  const Settings& settings = game().settings;
  const auto file = std::filesystem::path(settings.data_dir) / (settings.DEVICE_ID + ".dat");
  // A folder in its place stands for a lack of rights, which the tests' root user never meets.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  player.restart();
  player.wait_for(Scene::START);
  EXPECT_TRUE(player.shows_key("disk.unreadable")) << "the title says why it only offers a sign-in";
  EXPECT_TRUE(player.shows(file.string())) << "and where the file lies";
  player.tap_text(file.string());
  // The save is asked for outright and given time to run, so the folder survives because the write
  // is refused and not because none was due.
  game().DATA.save();
  player.wait(3000);
  EXPECT_TRUE(std::filesystem::is_directory(file));
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable1"));

  // The title screen is opened a second time within the same run, which must not bring the notice
  // back.
  game().SCENES.hide(Scene::START);
  game().SCENES.show<svcStart>();
  player.wait(100);
  EXPECT_FALSE(player.shows_key("disk.unreadable")) << "once is enough";
}

TEST_F(Session, ADamagedSavedGameIsSetAsideAndToldWithWhereItsCopyLiesAndFewCopiesStay) {
  const Settings& settings = game().settings;
  const auto file = std::filesystem::path(settings.data_dir) / (settings.DEVICE_ID + ".dat");
  const auto copy = [&](int number) { return file.string() + ".unreadable" + std::to_string(number); };
  // Each entry turns the good content into a damaged one. The changed byte becomes 'A', or 'B'
  // where it was 'A' already, so the file is sure to differ yet stays within the base64 alphabet.
  const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
      {"cut short", [](std::string whole) { return whole.substr(0, whole.size() / 2); }},
      {"a byte changed", [](std::string whole) { return whole.replace(2, 1, whole[2] == 'A' ? "B" : "A"); }},
      {"garbage", [](const std::string&) { return std::string("\x01\xfe not a saved game"); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut short again", [](std::string whole) { return whole.substr(0, 10); }},
  };
  int number = 0;
  for (const auto& [damage, spoil] : damages) {
    // Every round needs a fresh good file: the restart before it set the damaged one aside, and
    // value() throws if the game has not written a new one since.
    const std::string damaged = spoil(files::read(file).value());
    ASSERT_TRUE(files::replace(file, damaged));
    player.restart();
    player.wait_for(Scene::START);
    ++number;
    EXPECT_TRUE(player.shows_key("disk.set_aside")) << damage;
    EXPECT_TRUE(player.shows(copy(number))) << damage << ": where its copy lies";
    EXPECT_EQ(files::read(copy(number)), damaged) << damage << ": byte for byte";
    EXPECT_TRUE(game().CONFIG.user_info.username.empty()) << damage;
  }
  // Five damages with three kept copies leave numbers above 5 - 3 = 2: copies 1 and 2 are gone, 3
  // to 5 remain.
  for (int older = 1; older <= number; ++older) {
    EXPECT_EQ(std::filesystem::exists(copy(older)), older > number - LocalFile::kept_copies) << older;
  }
}

// Settings that come back to their defaults ask for the privacy policy again, which would look like a fault unless
// told.
TEST_F(Session, DamagedSettingsAreSetAsideAndToldWithWhereTheirCopyLies) {
  const Settings& settings = game().settings;
  const auto file = std::filesystem::path(settings.data_dir) / (settings.DEVICE_ID + "_opt.dat");
  // The flag has to be set beforehand, or finding it unset at the end would not show that the
  // settings fell back to their defaults.
  ASSERT_TRUE(game().OPTIONS.is_privacy_policy);
  ASSERT_TRUE(files::replace(file, "not the settings"));
  player.restart();
  player.wait_for(Scene::START);
  EXPECT_TRUE(player.shows_key("disk.options_set_aside"));
  EXPECT_TRUE(player.shows(file.string() + ".unreadable1")) << "where the copy lies";
  EXPECT_FALSE(player.shows_key("disk.set_aside")) << "the saved game was read";
  EXPECT_FALSE(game().OPTIONS.is_privacy_policy);
}

TEST_F(StartUp, TakesTheFirstListedServerUnlessTheListIsUnusable) {
  const std::string own = game().settings.server_list_host;
  // A host with a path or query in it, an empty list and a reply that is not JSON all fall back to
  // the host from the settings.
  const std::pair<const char*, std::string> cases[] = {
      {R"({"servers":["one.test","two.test"]})", "one.test"},
      {R"({"servers":["evil.test/x?"]})", own},
      {R"({"servers":[]})", own},
      {"<html>", own},
  };
  for (const auto& [list, host] : cases) {
    player.wait(500);
    // The list is fetched at launch, so the reply is scripted before the restart that asks for it.
    player.wire.reply("server", list);
    player.restart();
    player.wait_for(Scene::START);
    EXPECT_EQ(game().ip_addr, host) << list;
  }
}

TEST_F(StartUp, WithNoServerTheTitleScreenOpensAndTheSignInSaysWhyItFails) {
  player.wait(500);
  // The title screen has to open without the first two replies; the third drop is what makes the
  // sign-in itself fail.
  for (const char* request : {"server", "timestamp", "login_google"}) player.wire.drop(request);
  player.restart();
  player.tap_key("obj_exchange_units.accept");
  player.tap_key("auth_start.sign_in");
  EXPECT_THAT(player.screens(), ElementsAre("START"));
  EXPECT_TRUE(player.shows_key("reg.msg.7"));
}

TEST_F(Session, ASilentChannelEndsTheLoadAtTheTitleScreenInTime) {
  player.wire.mute_server();
  game().libEXIT.start({.auto_login = true});
  // The loader must still be waiting after 3 seconds and must have given up 15 seconds later, so
  // its limit may lie anywhere between 3 and 18 seconds.
  player.wait(3000);
  ASSERT_TRUE(player.is_open(Scene::LOADER));
  player.wait(15'000);
  EXPECT_THAT(player.screens(), ElementsAre("START"));
  EXPECT_TRUE(player.shows_key("reg.msg.5"));
}

TEST_F(Session, TheLoadTellsEachStepAndItsShareInTheirOrderAndRunsOnce) {
  const auto tables = game().cgi.group("reference");
  // The shares below hold for eleven tables: the first stands at 6% and the last at 41%, ten
  // tables further on. A changed count stops the test here, before those figures mislead.
  ASSERT_EQ(tables.size(), 11u);
  const std::string first = tables.front()->name, last = tables.back()->name;
  // A table's title comes from what follows the first dot of its request, so "reference.units"
  // would give "load.info.units".
  const struct {
    std::string request, title, share;
  } steps[] = {{first, "load.info." + first.substr(first.find('.') + 1), "6%"},
               {last, "load.info." + last.substr(last.find('.') + 1), "41%"},
               {"marker.get", "load.info.markers", "51%"},
               {"users.skill_normalize2", "load.info.get_skills", "79%"}};
  // The delay keeps each step on the screen long enough for its title and share to be seen
  // together.
  for (const auto& step : steps) player.wire.delay(step.request, 2000);
  game().libEXIT.start({.auto_login = true});
  for (const auto& step : steps) {
    driver.wait_until(step.title, [&] { return player.shows_key(step.title); });
    EXPECT_TRUE(player.shows(step.share)) << step.title;
    // The addresses tell the first step apart, which works because the loop takes its steps by
    // reference; a copy would never match.
    if (&step == &steps[0]) {
      game().SCENES.show<svcLoader>();
      player.wait(100);
      EXPECT_TRUE(player.shows(step.share)) << "a second opening starts no second run";
    }
  }
  driver.wait_until("the town", [&] { return player.is_open(Scene::TOWN) && !player.is_open(Scene::LOADER); });
  EXPECT_THAT(player.screens(), Not(Contains("START")));
}

TEST_F(Session, TheLoadingOverlayIsOneAndLiesOverWhatOpensAfterIt) {
  svcLoader& loader = game().SCENES.get<svcLoader>();
  const std::string text = game().TEXTS("loading") + "...";
  // Hiding an overlay that was never shown must leave order_back free.
  loader.mini_load_hide();
  EXPECT_TRUE(game().navigation.order_back.free());
  loader.mini_load_show();
  // Showings are not counted: two of them draw one text, and the single hide at the end frees
  // order_back again.
  loader.mini_load_show();
  EXPECT_EQ(std::ranges::count(player.texts(), text), 1);
  EXPECT_FALSE(game().navigation.order_back.free());

  game().SCENES.show<svcMessage>({.btn = {{"yes", "Go"}}});
  // The tap lands on the overlay and not on the button beneath it, so the box stays open.
  player.tap_node("yes");
  EXPECT_TRUE(player.is_open(Scene::MSG)) << "the box lies beneath the overlay";
  // hide_all closes the scenes but leaves the overlay, which goes only when its own hide is
  // called.
  game().SCENES.hide_all();
  EXPECT_TRUE(loader.mini_bg);
  loader.mini_load_hide();
  EXPECT_FALSE(loader.mini_bg);
  EXPECT_TRUE(game().navigation.order_back.free());
}

TEST_F(Session, TheReferenceFileIsWrittenOnceWhenAllTablesAreIn) {
  const Settings& settings = game().settings;
  const auto file = std::filesystem::path(settings.data_dir) / (settings.DEVICE_ID + "_ref.dat");
  const auto tables = game().cgi.group("reference");
  ASSERT_GT(tables.size(), 2u);
  player.wire.delay(tables.back()->name, 5000);
  game().libEXIT.start({.auto_login = true});
  // The session already has a reference file from before; without this removal the checks below
  // could not tell an old file from a new one.
  std::filesystem::remove(file);
  // The flag outlives the single poll because a request seen in one call of sent() is gone from
  // the next.
  bool asked_for_the_last = false;
  driver.wait_until("the last table", [&] {
    for (const auto& sent : player.sent()) asked_for_the_last = asked_for_the_last || sent.name == tables.back()->name;
    return asked_for_the_last;
  });
  player.wait(1000);
  EXPECT_FALSE(std::filesystem::exists(file)) << "written before the last table";
  // With the second already waited this makes 7 seconds, past the 5 that the last table is held
  // back.
  player.wait(6000);
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Session, AFailedLoadEndsAtTheTitleScreenAndStaysThere) {
  // A refusal, a success without its table and a lost marker request end with the same message; a
  // lost table request has its own.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { player.wire.reply("reference.units", R"({"success":0})"); }, "reg.msg.5"},
      {[&] { player.wire.reply("reference.levels", R"({"success":1})"); }, "reg.msg.5"},
      {[&] { player.wire.drop("reference.skins"); }, "reg.msg.7"},
      {[&] { player.wire.drop("marker.get"); }, "reg.msg.5"},
  };
  for (const auto& [sabotage, message] : cases) {
    sabotage();
    game().libEXIT.start({.auto_login = true});
    driver.wait_until(message, [&, &message = message] { return player.shows_key(message); });
    player.wait(1000);
    EXPECT_TRUE(player.shows_key(message)) << "the title screen covers the reason";
    // Called only to empty the list, so that the check below sees just what goes out during the
    // five quiet seconds.
    player.sent();
    player.wait(5000);
    EXPECT_THAT(player.screens(), ElementsAre("START"));
    EXPECT_THAT(player.sent(), IsEmpty());
    // The next case starts a load with auto_login, so the player has to be signed in again first.
    player.sign_in();
  }
}

TEST_F(Session, ARefusedConnectionFailsItsLoadStep) {
  std::string outcome;
  game().CONFIG.did = "not a token";
  game().sockets.start_socket({[&] { outcome += "success"; }, [&] { outcome += "failed"; }});
  player.wait(1000);
  EXPECT_EQ(outcome, "failed");
}

TEST_F(Session, ARefusalEndsTheGameEvenWhenAnotherMessageHasOvertakenIt) {
  game().CONFIG.did = "not a token";
  game().sockets.start_socket();
  // The tick may reach the game before the refusal does, so the refusal has to count wherever it
  // comes among the messages.
  player.wire.push(R"({"action":"tick"})");
  player.wait(1500);
  EXPECT_THAT(player.screens(), ElementsAre("START"));
  EXPECT_TRUE(player.shows_key("reg.msg.5"));
}

TEST_F(Session, ALogoutUnlocksTheMessageBox) {
  // The scope lives until the test ends, so its end cannot be what lifts the hold on order_click;
  // the logout has to do it, or the tap on the exit box below would do nothing.
  Scope step(game().engine.scheduler);
  game().SCENES.get<svcMessage>().order_click.hold(step);
  game().libEXIT.start({});
  player.wait(1000);
  player.back();
  player.tap_key("gui.exit.4");
  EXPECT_THAT(player.screens(), ElementsAre("START"));
}

TEST_F(Session, ALostSocketEndsAtTheTitleScreen) {
  player.wire.disconnect();
  player.wait(10'000);
  EXPECT_THAT(player.screens(), ElementsAre("START"));
  EXPECT_FALSE(game().SCENES.get<svcLoader>().mini_bg);
}

TEST_F(Session, NinetySecondsAwaySignInAgain) {
  // The two values stand on either side of the limit: 88 seconds away keeps the connection, and 90
  // seconds leads to exactly one new "connect".
  for (const Millis away : {88'000, 90'000}) {
    player.suspend();
    driver.skip(away);
    if (away >= 90'000) player.wire.disconnect();  // The server has given up on the player by then.
    player.resume();
    player.wait(5000);
    EXPECT_EQ(std::ranges::count(player.sent(), "connect", &drive::Sent::name), away < 90'000 ? 0 : 1);
    EXPECT_TRUE(player.is_open(Scene::TOWN));
  }
}

TEST_F(Session, SavesThatFailAreToldOnceUntilOneComesThrough) {
  const Settings& settings = game().settings;
  const auto file = std::filesystem::path(settings.data_dir) / (settings.DEVICE_ID + "_opt.dat");
  // A folder in its place stands for a full disk: the new content cannot take the old one's place.
  const auto obstruct = [&] {
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
  };
  // Tells whether the notice shows shortly after a save. The long wait then lets it fade, so that
  // the next call does not see the notice of this one.
  const auto save = [&] {
    game().DATA.save_options();
    player.wait(300);
    const bool told = player.shows_key("disk.unwritable");
    player.wait(3000);
    return told;
  };

  obstruct();
  EXPECT_TRUE(save());
  EXPECT_FALSE(save()) << "once";
  std::filesystem::remove(file);
  // A save that succeeds says nothing, but it rearms the notice: the four saves give told, silent,
  // silent, told.
  EXPECT_FALSE(save());
  EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "the next save tried again";
  obstruct();
  EXPECT_TRUE(save()) << "a new failure after a save came through";
}

TEST_F(StartUp, SavesThatFailAreToldOverTheTownOnceItIsUpAndAgainAtEachReturnToIt) {
  player.wait_for(Scene::START);
  const Settings& settings = game().settings;
  for (const char* ending : {".dat", "_opt.dat"}) {
    const auto file = std::filesystem::path(settings.data_dir) / (settings.DEVICE_ID + ending);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
  }
  // The last text is the one drawn on top. shows_key alone would not tell whether the town has
  // been drawn over the notice.
  const auto told_on_top = [&] {
    const std::vector<std::string> texts = player.texts();
    return !texts.empty() && texts.back() == game().TEXTS("disk.unwritable");
  };

  player.sign_in_and_load();
  player.wait(300);
  EXPECT_TRUE(told_on_top()) << "over the town that has just been drawn";
  // Together with the wait before, the notice has now been up to 1.7 seconds on the screen.
  player.wait(1400);
  EXPECT_TRUE(told_on_top()) << "for as long as a toast is read";

  player.tap_node("btn_map");
  player.wait(3000);
  ASSERT_FALSE(player.is_open(Scene::TOWN));
  EXPECT_FALSE(player.shows_key("disk.unwritable"));
  player.tap_node("btn_town");
  player.wait_for(Scene::TOWN);
  player.wait(300);
  EXPECT_TRUE(told_on_top()) << "again on coming back while saves still fail";
}

TEST_F(Session, RemovingTheDataKeepsTheOptionsAndNothingOfThePlayer) {
  game().OPTIONS.volume = 40;
  game().set_language(Language::ua);
  game().DATA.save_options();
  // The reply is held for 2 seconds and the logout comes at once, so it arrives within the 3
  // seconds waited below, when its callback must no longer run.
  player.wire.delay("users.get_bonuses", 2000);
  game().api.update_bonuses({.success = [] { ADD_FAILURE() << "a reply from before the logout came through"; }});

  game().libEXIT.start({.remove_data = true});
  player.wait(3000);
  // The restart makes the game read its files again, so the checks speak for the disk and not just
  // for what was cleared in memory.
  player.restart();
  EXPECT_EQ(to_json(game().CONFIG), to_json(Config()));
  EXPECT_EQ(to_json(game().REFERENCE), to_json(Reference()));
  EXPECT_EQ(game().OPTIONS.volume, 40);
  EXPECT_EQ(game().lang(), Language::ua);
}

TEST_F(Session, ASaveStillQueuedWhenTheDataIsRemovedLeavesNothingOfThePlayer) {
  const std::filesystem::path data = game().settings.data_dir;
  // The player's data must differ from the defaults at first, or the comparison after the restart
  // would pass without any clearing.
  ASSERT_NE(to_json(game().CONFIG), to_json(Config()));
  std::promise<void> gate;
  // The content of this save waits for the gate and so holds up the disk queue, which keeps the
  // two saves after it pending while the data is cleared. The future is shared because a callable
  // that holds a plain one cannot be copied.
  game().engine.disk.save(data / "held", [opened = gate.get_future().share()] {
    opened.wait();
    return std::string();
  });
  game().DATA.save();
  game().DATA.save_reference();
  // As the logout does, within the same turn.
  game().DATA.clear_config();
  game().DATA.clear_reference();
  // The gate has to open before the restart, or the queue would stay blocked.
  gate.set_value();

  player.restart();
  EXPECT_EQ(to_json(game().CONFIG), to_json(Config()));
  EXPECT_EQ(to_json(game().REFERENCE), to_json(Reference()));
}

TEST_F(Session, CommandsLeaveOneByOneAndNeverOutliveTheirSignIn) {
  game().sockets.client.move({.x = 12.7, .y = 40.2});
  game().sockets.client.getCity();
  std::vector<drive::Sent> sent;
  // The requests are kept from within the condition, because a second call of sent() would no
  // longer return them. getCity was given in the same turn, yet only "move" may have left by now.
  driver.wait_until("the first command", [&] { return !(sent = player.sent()).empty(); });
  ASSERT_THAT(sent, ElementsAre("move"));
  // Coordinates lose their fraction and are not rounded: 12.7 goes out as 12.
  EXPECT_THAT(sent[0].body, HasSubstr(R"("x":12,"y":40)"));

  // Twenty commands are more than can leave before the logout, so some are still queued when it
  // comes and must not go out under the next sign-in.
  for (int count = 0; count < 20; ++count) game().sockets.client.lookCity();
  game().libEXIT.start({});
  player.wait(1000);
  player.sent();
  player.sign_in();
  EXPECT_THAT(player.sent(), Not(Contains("lookCity")));
}

}  // namespace
}  // namespace brisolt
