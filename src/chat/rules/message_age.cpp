/*
 * Words the age of a server time for the player: GetTimeMsg walks the bands from shortest to
 * longest and takes the first that holds the age.
 */
#include "chat/rules/message_age.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/texts.h"

namespace brisolt {
namespace {

struct Band {
  Seconds up_to;  ///< Inclusive.
  Seconds unit;
  const char* key;
};
constexpr Seconds minute = 60;
constexpr Seconds hour = 3600;
constexpr Seconds day = 86400;
constexpr Seconds week = 7 * day;
constexpr Seconds month = 2629743;
// The order matters, since the first fit wins. Thirty hours miss the first two bands and fall in
// the third: 108000 / 86400 gives 1 with "d1".
constexpr Band bands[] = {{hour, minute, "m"},  {day, hour, "h"},     {2 * day, day, "d1"},
                          {7 * day, day, "d2"}, {2419200, week, "w"}, {15778462, month, "mn"}};

}  // namespace

std::string GetTimeMsg(const Texts& texts, Seconds moment, Seconds now) {
  const Seconds age = now - moment;
  if (age <= minute) return texts("msg_time.s");
  for (const Band& band : bands) {
    // Between four weeks and a month a whole count of months would be 0.
    if (age <= band.up_to)
      return fmt::format("{} {}", std::max<Seconds>(1, age / band.unit), texts("msg_time", band.key));
  }
  return texts("msg_time.o");
}

}  // namespace brisolt
