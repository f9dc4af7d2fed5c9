#include "drive/monkey.h"

#include <sstream>

#include "engine/base/files.h"
#include "support/journey.h"

namespace brisolt {
namespace {

/// The script of a run of a new account's game, against a server of its own.
std::vector<std::string> monkey_script(std::uint64_t seed) {
  drive::Driver driver({.start = Start::beginner, .seed = seed});
  Client& player = driver.add_client({});
  player.wait(player.pause);
  std::ostringstream printed;
  const drive::MonkeyOptions options{.actions = 200, .seed = seed, .keep_script = true};
  EXPECT_TRUE(drive::run_monkey(player, options, printed)) << printed.str();
  const std::string file = fmt::format("monkey-{}.script", seed);
  std::istringstream script(files::read(file).value_or(""));
  std::filesystem::remove(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(script, line);) lines.push_back(line);
  return lines;
}

// A failure is replayed by its script, but a run that no seed repeats cannot be told from one that the game's timing
// changed. The pick among the controls that the last action brought is the part that could tell them by address.
TEST(Monkey, PlaysTheSameRunForTheSameSeed) {
  const auto first = monkey_script(1), second = monkey_script(1);
  EXPECT_GT(first.size(), 200U);
  const auto [one, other] = std::ranges::mismatch(first, second);
  EXPECT_TRUE(one == first.end() && other == second.end())
      << "the runs part at line " << (one - first.begin()) + 1 << ": \"" << (one != first.end() ? *one : "")
      << "\" and \"" << (other != second.end() ? *other : "") << '"';
}

}  // namespace
}  // namespace brisolt
