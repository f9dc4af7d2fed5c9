#include <gtest/gtest.h>

#include <set>

#include "art/runner/family.h"
#include "core/helpers/constants.h"
#include "military/rules/npc_loot.h"

namespace brisolt::art {
namespace {

TEST(NamedPictures, EveryMonstersLootIsPaintedUnderTheNameThatItsPanelAsksFor) {
  std::set<std::string> painted;
  for (const Job& job : collect_jobs(all_families())) painted.insert(job.asset.name);
  for (int kind = 1; kind <= npc_count; ++kind) {
    for (const std::string& item : npc_loot(kind)) {
      EXPECT_TRUE(painted.contains("images/items/" + item + ".png")) << "kind " << kind << ": " << item;
    }
  }
}

}  // namespace
}  // namespace brisolt::art
