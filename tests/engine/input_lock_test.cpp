/*
 * Tests the lock that keeps input out while somebody holds it. Holds belong to scopes or to tokens
 * and lapse when the scope ends or the last copy of the token goes. The session given to the lock
 * sits above them: its restart clears the holds, except those made to outlast a logout.
 */
#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "engine/input/input_lock.h"

namespace brisolt {
namespace {

class Locks : public EngineTest {
 protected:
  Scope session{engine.scheduler};
  InputLock lock{session};
  Scope step{engine.scheduler};
  Scope box{engine.scheduler};
};

TEST_F(Locks, ALockIsHeldWhileAnyOfItsOwnersLasts) {
  EXPECT_TRUE(lock.free());
  lock.hold(step);
  lock.hold(step);
  lock.hold(box);
  EXPECT_FALSE(lock.free());

  lock.release(step);  // Once for two holds by the same owner.
  EXPECT_FALSE(lock.free());
  box.end();
  EXPECT_TRUE(lock.free());

  lock.set(step, true);
  EXPECT_FALSE(lock);
  lock.set(step, false);
  EXPECT_TRUE(lock);
}

TEST_F(Locks, ATokenHoldsUntilItsLastCopyGoesOrItIsReleased) {
  auto token = std::make_optional(lock.hold());
  {
    const InputLock::Token copy = *token;
    token.reset();
    EXPECT_FALSE(lock.free());
  }
  EXPECT_TRUE(lock.free());

  InputLock::Token first = lock.hold();
  const InputLock::Token second = first;
  // Releasing one copy releases the hold for all of them, though `second` is still alive.
  first.release();
  EXPECT_TRUE(lock.free());
}

TEST_F(Locks, AnEndedOwnerOrRunHoldsNothing) {
  step.end();
  // The owner has already ended, so nothing would ever lift this hold; it is not taken at all.
  lock.hold(step);
  EXPECT_TRUE(lock.free());

  step.restart();
  lock.hold(step);
  const InputLock::Token token = lock.hold();
  session.restart();
  EXPECT_TRUE(lock.free()) << "the logout lifts what was held before it";

  // This hold hangs on the lifetime of `box` alone, so the session's restart leaves it in place.
  lock.hold_past_logout(box.lifetime());
  session.restart();
  EXPECT_FALSE(lock.free());
  box.end();
  EXPECT_TRUE(lock.free());
}

}  // namespace
}  // namespace brisolt
