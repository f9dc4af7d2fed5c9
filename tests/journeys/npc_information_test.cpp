/*
 * Opens the monster window on records handed straight to the scene and checks the texts and
 * pictures that it derives from them. The strength label compares the record's power with
 * CONFIG.cur_power: against 1000, a power of 1000 reads as medium and 700 as weak.
 */
#include "core/state/config.h"
#include "data/texts.h"
#include "military/svc_npc_info.h"
#include "support/journey.h"

namespace brisolt {
namespace {

class NpcInformation : public Journey {
 protected:
  void open(const svcNpcInfo::Params& params) {
    // In the town itself the back key would ask whether to leave.
    if (player.is_open(Scene::NPC_INFO)) player.back();
    game().SCENES.show<svcNpcInfo>(params);
    player.wait(600);
  }
};

TEST_F(NpcInformation, WhatTheRecordTellsIsShownWithoutARequest) {
  // Empties the request log, so that the check below proves that opening the window asked the
  // server nothing.
  player.sent();
  game().CONFIG.cur_power = 1000;
  open({.kind = 100, .level = 29, .power = 1000});
  EXPECT_TRUE(player.shows("1250"));
  EXPECT_TRUE(player.shows(game().TEXTS("_lvl.capt") + " 1"));
  EXPECT_TRUE(player.shows_key("obj_alliance.top.medium_enemy"));
  for (const char* item : {"items/stone_blue.png", "items/hlw_it3.png"}) EXPECT_TRUE(player.shows_picture(item));
  EXPECT_TRUE(player.sent().empty());

  open({.kind = 112, .level = 0, .power = 700});
  EXPECT_TRUE(player.shows(game().TEXTS("npc.1")));
  EXPECT_TRUE(player.shows_picture("items/chest_1.png"));
  EXPECT_TRUE(player.shows_key("obj_alliance.top.weak_enemy"));
  EXPECT_TRUE(player.shows(game().TEXTS("obj_alliance.top.health") + ": ---"));

  // With no current power set, opening the window fills in 1, and against that even a power of 2
  // reads as strong.
  game().CONFIG.cur_power.reset();
  open({.kind = 5, .power = 2});
  EXPECT_EQ(game().CONFIG.cur_power, 1);
  EXPECT_TRUE(player.shows_key("obj_alliance.top.strong_enemy"));
}

TEST_F(NpcInformation, TheStrongestMonstersShowTheirFinerEquipmentAmongTheLoot) {
  for (const auto& [kind, piece] : {std::pair{100, "equip_6_4_4"},
                                    {101, "equip_6_4_4"},
                                    {102, "equip_6_4_5"},
                                    {103, "equip_6_4_4"},
                                    {110, "equip_7_4_5"},
                                    {111, "equip_6_4_8"}}) {
    // The helper closes the window of the kind before, so each pass looks at a newly opened one.
    open({.kind = kind, .level = 10, .power = 1000});
    EXPECT_TRUE(player.shows_picture(std::string("items/") + piece + ".png")) << kind;
  }
  EXPECT_THAT(player.missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace brisolt
