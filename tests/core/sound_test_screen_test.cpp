/*
 * Runs the developer's sound test from the first tap to the end and checks its labels halfway and
 * at the finish.
 */
#include "core/developer/test_sound.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "support/journey.h"

namespace brisolt {
namespace {

using testing::IsEmpty;

TEST_F(Offline, TheSoundTestPlaysEverySoundOfTheGameInTurn) {
  testSound test(game());
  test.show();
  // Progress is checked after exact waits, so the player's own pause is set to zero before the
  // tap.
  player.pause = 0;
  player.tap(test.button);
  player.wait(67 * 10);
  EXPECT_EQ(test.progress->text(), "Прогресс: 50%");
  EXPECT_EQ(test.name->text(), "Имя звука: chest_break/moving_lock_03.mp3");
  EXPECT_FALSE(test.button->visible());

  player.wait(67 * 10);
  EXPECT_EQ(test.progress->text(), "Прогресс: 100%");
  EXPECT_EQ(test.name->text(), "Имя звука:");
  EXPECT_TRUE(test.button->visible());
  // The last sound is still on its channel when the button has come back.
  EXPECT_EQ(game().engine.audio.playing(5), "trailer_ru.mp3");
  EXPECT_THAT(player.missing(), IsEmpty());
}

}  // namespace
}  // namespace brisolt
