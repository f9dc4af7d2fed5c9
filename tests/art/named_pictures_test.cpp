/*
 * Compares the names of the painted pictures with those asked for by the item table and by the
 * loot of each monster kind. Only names are collected, so no picture is painted here.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/runner/family.h"
#include "core/helpers/constants.h"
#include "data/db_items.h"
#include "economy/rules/item_records.h"
#include "military/rules/npc_loot.h"

namespace brisolt::art {
namespace {

std::set<std::string> named_pictures_painted() {
  std::set<std::string> names;
  for (const Job& job : collect_jobs(all_families())) names.insert(job.asset.name);
  return names;
}

TEST(NamedPictures, EveryItemAndEveryMonstersLootIsPaintedUnderTheNameThatTheScreensAskFor) {
  const std::set<std::string> painted = named_pictures_painted();
  for (const auto& [id, key] : db_items()) {
    EXPECT_TRUE(painted.contains("images/" + item_picture(id))) << id << ": " << key;
  }
  // Kinds count from 1 to npc_count inclusive, and their loot names lack the folder and the
  // ending.
  for (int kind = 1; kind <= npc_count; ++kind) {
    for (const std::string& item : npc_loot(kind)) {
      EXPECT_TRUE(painted.contains("images/items/" + item + ".png")) << "kind " << kind << ": " << item;
    }
  }
}

}  // namespace
}  // namespace brisolt::art
