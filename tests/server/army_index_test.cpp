#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/random.h"
#include "server/state/army_index.h"

namespace brisolt::server {
namespace {

constexpr Id owners = 5;

/// What the index stands for: every army looked at.
std::vector<Id> by_scan(const Ledger<FieldArmy>& armies, const auto& is_meant) {
  std::vector<Id> found;
  for (const auto& [id, army] : armies) {
    if (is_meant(army)) found.push_back(id);
  }
  return found;
}

TEST(ArmyIndex, TheIndexAnswersAsAScanThroughMarchesStopsRemovalsAndAReload) {
  Random random(43);
  Ledger<FieldArmy> armies;
  ArmyIndex index;
  const auto some_time = [&] { return random.between(0, 3) == 0 ? Millis{0} : Millis{random.between(1, 2000)}; };
  const auto raised = [&](Id id) {
    return FieldArmy{.id = id, .owner = random.between(1, owners), .until = some_time()};
  };
  for (Id id = 1; id <= 60; ++id) armies[id] = raised(id);

  Millis now = 0;
  int compared = 0, found = 0;
  for (int step = 0; step < 400; ++step) {
    const Id id = random.between(1, 80);
    switch (random.between(0, 7)) {
      case 0: armies[id] = raised(id); break;  // Raised, or replaced.
      case 1: armies.erase(id); break;
      case 2:
        if (FieldArmy* army = armies.get(id)) army->until = some_time();  // Sent off, or stopped.
        break;
      case 3:
        if (armies.contains(id)) {
          armies.at(id).until = now;
          armies.at(id).owner = random.between(1, owners);  // Taken over, as a bot's may be.
        }
        break;
      case 4: armies.erase_if([&](const auto& entry) { return entry.first % 13 == id % 13; }); break;
      case 5:
        // Changed without a note: the index is made again.
        if (auto found_here = armies.unnoted().find(id); found_here != armies.unnoted().end()) {
          found_here->second.until = some_time();
        }
        break;
      case 6: {
        // A restart reads the table as the world file has it.
        Ledger<FieldArmy> read;
        ASSERT_TRUE(read.read(Json::parse(armies.to_json())));
        armies = read;
        break;
      }
      default: now += random.between(0, 300);
    }
    const auto due = index.due(armies, now);
    EXPECT_EQ(due, by_scan(armies, [&](const FieldArmy& army) { return army.until != 0 && army.until <= now; }))
        << "at step " << step;
    const Id owner = random.between(1, owners + 1);
    EXPECT_EQ(index.of(armies, owner), by_scan(armies, [&](const FieldArmy& army) { return army.owner == owner; }))
        << "at step " << step;
    ++compared;
    found += due.empty() ? 0 : 1;
  }
  // The steps reach armies that are due and armies that are not.
  EXPECT_GT(found, compared / 4);
  EXPECT_LT(found, compared);
}

}  // namespace
}  // namespace brisolt::server
