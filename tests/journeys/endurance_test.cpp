#include "core/app/lib_exit_game.h"
#include "core/game.h"
#include "core/state/config.h"
#include "core/state/settings.h"
#include "drive/footprint.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "support/journey.h"

namespace brisolt {
namespace {

TEST_F(Journey, SigningInAndOutLeavesNothingBehind) {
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

TEST(Secrets, StandNeitherInTheLogNorInTheFiles) {
  testing::internal::CaptureStderr();
  drive::Driver driver;
  Client& player = driver.add_client({.adjust = [](Settings& settings) { settings.IS_PRINT_REQUEST = true; }});
  player.sign_in();
  std::string written = testing::internal::GetCapturedStderr();
  ASSERT_THAT(written, testing::HasSubstr("event.response:"));

  const Game& game = player.game();
  const Settings& settings = game.settings;
  for (const auto& file : std::filesystem::directory_iterator(settings.data_dir)) {
    const std::string content = files::read(file.path()).value_or("");
    written += content + crypto::from_base64(content).value_or("");
  }
  for (const std::string& secret :
       {game.CONFIG.did, game.CONFIG.password, settings.device_token, settings.DEFAULT_PASSWORD,
        settings.credential_key, settings.credential_vector, settings.derivation_key, settings.derivation_vector}) {
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(written.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace brisolt
