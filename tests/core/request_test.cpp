/*
 * Checks how request paths and form bodies are encoded, and how the server's time is counted on
 * between readings.
 */
#include "core/protocol/request.h"

#include <gtest/gtest.h>

#include "core/net/server_clock.h"

namespace brisolt {
namespace {

TEST(Request, ASuffixStaysOneSegment) {
  const std::pair<WireValue, const char*> cases[] = {
      {{}, ""}, {0, "0"}, {57.0, "57"}, {"a b/я", "a%20b%2F%D1%8F"}, {"..", "%2E%2E"}, {"v1.2~", "v1.2~"}};
  for (const auto& [suffix, segment] : cases) {
    EXPECT_EQ((Request{.uri = "clan", .url = suffix}.path()), std::string("/api/mobile/clan/") + segment);
  }
  // A short request ends at its `uri`; otherwise even an empty suffix leaves a closing slash, as
  // in the first case above.
  EXPECT_EQ((Request{.uri = "auth/login", .is_short = true}.path()), "/api/mobile/auth/login");
}

TEST(Request, AFormKeepsEveryByteOfItsValues) {
  // The `uri` entry is left out of the form.
  EXPECT_EQ(params2uri({{"a", "x+y z&=/я"}, {"b", true}, {"c", 2.5}, {"uri", "never"}}),
            "a=x%2By+z%26%3D%2F%D1%8F&b=true&c=2.5");
}

TEST(ServerClock, CountsOnFromItsReadingAndOutlastsATimeFromASignIn) {
  VirtualClock clock;
  ServerClock server(clock);
  server.synchronise(1000);
  clock.advance(999);
  EXPECT_EQ(server.server_time(), std::nullopt);
  clock.advance(1501);
  // 2500 ms after the reading of 1000, two whole seconds have passed.
  EXPECT_EQ(server.server_time(), 1002);

  server.note(77);
  clock.advance(499);
  EXPECT_EQ(server.server_time(), 77);
  clock.advance(1);
  // The noted 77 holds only until the next full second, at 3000 ms, when the count from the
  // reading takes over again.
  EXPECT_EQ(server.server_time(), 1003);
}

}  // namespace
}  // namespace brisolt
