/*
 * Drives the developer's log inside a running offline game, through its own calls and through taps
 * and drags on its button. The fixture decides by a setting whether the game runs in debug mode,
 * then sets the log up before each test. What is kept is read from the log's entries, what is
 * shown from the texts and positions on the stage.
 */
#include "core/developer/svc_debug.h"

#include "core/game.h"
#include "core/state/json.h"
#include "core/state/settings.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/stage.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

class DebugLog : public Offline {
 protected:
  // The setting is handed to the base class, which comes first; log is bound to the game after
  // that, so the body can already use it.
  explicit DebugLog(bool debug = true)
      : Offline({.adjust = [debug](Settings& settings) { settings.is_debug = debug; }}) {
    log.new_();
  }

  svcDebug& log = game().debug_log;
};

// The same game with the debug setting off.
class DebugLogOfAPlayer : public DebugLog {
 protected:
  DebugLogOfAPlayer() : DebugLog(false) {}
};

TEST_F(DebugLogOfAPlayer, KeepsNothing) {
  log.print("secret");
  log.print(Json::parse(R"({"a":1})"));
  EXPECT_THAT(log.entries(), IsEmpty());
  // Even when the log is told to show itself, there is nothing to see, as the lines were never
  // kept.
  log.visible_log(true);
  EXPECT_FALSE(player.shows("secret"));
}

TEST_F(DebugLog, KeepsTheLast25WithTheirTimeNewestOnTop) {
  for (int n = 1; n <= 26; ++n) log.print("message " + std::to_string(n));
  ASSERT_EQ(log.entries().size(), svcDebug::log_length);
  // The pattern must match the whole entry, so "message 2" cannot be mistaken for "message 26". Of
  // 26 messages the first has been dropped, and the oldest kept one stands in front.
  EXPECT_THAT(log.entries().front(), MatchesRegex("[0-9]+:[0-9]+ - message 2"));
  EXPECT_THAT(log.entries().back(), MatchesRegex("[0-9]+:[0-9]+ - message 26"));

  player.tap(log.button());
  ASSERT_TRUE(log.log_visible());
  EXPECT_EQ(log.button()->alpha(), 0.5);
  const auto texts = player.texts();
  const auto at = [&](const std::string& end) {
    // Compares endings because a time stands before each message. "message 1" does not match
    // "message 11" this way.
    return std::ranges::find_if(texts, [&](const std::string& text) { return text.ends_with(end); });
  };
  EXPECT_LT(at("message 26"), at("message 25"));  // Drawn back to front, the newest first from the top.
  EXPECT_EQ(at("message 1"), texts.end());
  player.tap(log.button());
  EXPECT_FALSE(log.log_visible());
  EXPECT_EQ(log.button()->alpha(), 1);
}

TEST_F(DebugLog, ARecordIsWrittenAsATreeWithoutItsSecrets) {
  log.print(Json::parse(R"({"army":{"id":7,"units":[3,4]},"did":"token-1234"})"));
  ASSERT_EQ(log.entries().size(), 1U);
  // Lists are numbered from 1, so the first unit, 3, is written as "1 = 3".
  EXPECT_THAT(log.entries().front(), testing::HasSubstr("army = {\n  id = 7,\n  units = {\n    1 = 3,\n"));
  EXPECT_THAT(log.entries().front(), Not(testing::HasSubstr("token-1234")));
}

TEST_F(DebugLog, DraggingTheButtonTakesTheLogAlongWithoutOpeningIt) {
  const Bounds before = log.button()->screen_bounds();
  // The press begins on the button, as a tap would, but the movement must keep it from opening the
  // log.
  player.drag(before.center(), before.center() + Point{300, 400});
  EXPECT_FALSE(log.log_visible());
  const Bounds after = log.button()->screen_bounds();
  EXPECT_NEAR(after.left - before.left, 300, 1);
  EXPECT_NEAR(after.top - before.top, 400, 1);
  // The entries are in the scene even while the log is closed. Their top left corner follows the
  // button's bottom right one.
  const auto entries = game().engine.stage.root()->find("debug_entries");
  EXPECT_NEAR(entries->screen_bounds().left, after.right, 1);
  EXPECT_NEAR(entries->screen_bounds().top, after.bottom, 1);
}

}  // namespace
}  // namespace brisolt
