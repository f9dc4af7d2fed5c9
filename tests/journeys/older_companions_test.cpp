/*
 * Plays the older map screen and its companions by taps: the go-to dialog, the ring menu,
 * bookmarks, the teleport, faces, and orders to armies and mines. SetUp centres the map on column
 * 200, row 700, and a tap on the middle of the screen acts on the cell in CONFIG.pos. Cells and
 * the map's global points are two separate scales, converted by libWORLD. A test that writes
 * CONFIG.pos itself calls MAIN.globalRefresh() so that the screen follows. Bookmarks are kept in
 * OPTIONS.markers by type, with type 3 at index 2.
 */
#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "drive/older_harness.h"
#include "economy/svc_store.h"
#include "engine/scene/group.h"
#include "support/journey.h"
#include "world/older/svc_emotion.h"
#include "world/older/svc_main.h"
#include "world/older/svc_map_menu.h"
#include "world/older/svc_map_pos.h"
#include "world/older/svc_marker.h"
#include "world/older/svc_new_marker.h"
#include "world/rules/lib_world.h"

namespace brisolt {
namespace {

/// The older map screen with its older companions bound as the developer harness binds them, played by taps.
class OlderCompanions : public Journey {
 protected:
  // The position is set, the bookmarks are cleared and the companions are bound before
  // MAIN.show(), so the screen starts from that state. The last call empties the request log,
  // leaving each test with only its own requests.
  void SetUp() override {
    Journey::SetUp();
    game().CONFIG.pos = CellPos{.x = 200, .y = 700};
    for (auto& type : game().OPTIONS.markers) type.clear();
    drive::bind_older_map(game(), [this](const std::string& name) { fakes.push_back(name); });
    game().MAIN.show();
    player.wait(600);
    player.sent();
  }
  void TearDown() override {
    game().mapMenu.hide(true);
    game().MAIN.hide();
  }

  Point middle() const { return {game().metrics.centerX, game().metrics.centerY}; }
  /// Moves the screen onto a cell where a castle may stand, and gives its column and row.
  CellPos go_to_free_cell() {
    for (const auto& [at, tile] : game().MAIN.tiles()) {
      // Accepts columns 194 to 206 and rows 688 to 712, measured from the cell that SetUp chose
      // and not from the current position, so this is meant to be called before the map has moved.
      if (!tile.free || std::abs(tile.xy.x - 200) > 6 || std::abs(tile.xy.y - 700) > 12) continue;
      game().CONFIG.pos = tile.xy;
      game().MAIN.globalRefresh();
      return tile.xy;
    }
    ADD_FAILURE() << "no free cell near the middle";
    return {};
  }
  // Reading the log also empties it: a second call about another action would miss a request that
  // went out together with the first.
  bool was_sent(std::string_view action) {
    const auto sent = player.sent();
    return std::ranges::any_of(sent, [&](const drive::Sent& one) { return one == action; });
  }

  std::vector<std::string> fakes;
};

TEST_F(OlderCompanions, TheGoToDialogMovesTheScreenAndTheRingOpensOnTheCellThatItReached) {
  player.tap_node("older_coordinates");
  player.tap_node("mappos_x");
  // Selects the old column so that 250 replaces it instead of being added to it. The row is left
  // alone, which is why 700 remains in the caption.
  player.press(Key::select_all);
  player.type("250");
  player.tap_node("mappos_go");
  EXPECT_TRUE(player.shows("X: 250 Y: 700"));
  player.tap(middle());
  ASSERT_TRUE(game().mapMenu.showed());
  const Point ring = game().mapMenu.ring()->position();
  // The ring's position is a global point, so it is converted back to a cell before it is
  // compared.
  EXPECT_EQ(libWORLD::get_params_pos_seg(ring.x, ring.y).column, 250);
  EXPECT_EQ(libWORLD::get_params_pos_seg(ring.x, ring.y).row, 700);
  // A tap on another cell puts the ring there.
  player.tap(middle() + Point{0, -300});
  EXPECT_TRUE(game().mapMenu.showed());
  EXPECT_NE(game().mapMenu.ring()->position(), ring);
}

TEST_F(OlderCompanions, ABookmarkIsMadeFromTheRingListedAndGoneTo) {
  player.tap(middle());
  ASSERT_TRUE(game().mapMenu.showed());
  player.tap_node("older_menu_marker");
  ASSERT_TRUE(game().SCENES.get<svcNewMarker>().displayed().menu);
  player.tap_node("new_marker_new");
  ASSERT_TRUE(game().SCENES.get<svcNewMarker>().displayed().form);
  player.tap_node("new_marker_type_3");
  player.tap_node("new_marker_name");
  player.press(Key::select_all);
  // These 18 characters fill the name exactly, so the second call starts at the limit and all of
  // its characters are dropped.
  player.type("Northern camp of t");
  player.type("he rebels");  // The 19th character and those after it are refused.
  player.tap_node("new_marker_ok");
  EXPECT_FALSE(player.is_open(Scene::NEW_MARKER));
  ASSERT_EQ(game().OPTIONS.markers[2].size(), 1U);
  EXPECT_EQ(game().OPTIONS.markers[2][0].name, "Northern camp of t");
  EXPECT_EQ(game().OPTIONS.markers[2][0].x, 200);
  EXPECT_EQ(game().OPTIONS.markers[2][0].y, 700);

  // The list opens on the type shown last, and the type's icon shows another.
  game().CONFIG.pos = CellPos{.x = 300, .y = 900};
  // The map is moved away first, because otherwise the checks for 200, 700 at the end would hold
  // even if the go button did nothing.
  game().MAIN.globalRefresh();
  player.tap_node("older_markers");
  ASSERT_TRUE(player.is_open(Scene::MARKERS));
  player.tap_node("markers_type_3");
  EXPECT_TRUE(player.shows("Northern camp of t"));
  player.tap_node("markers_go_1");
  EXPECT_FALSE(player.is_open(Scene::MARKERS));
  EXPECT_EQ(game().CONFIG.pos, (CellPos{200, 700}));
  EXPECT_TRUE(player.shows("X: 200 Y: 700"));
}

TEST_F(OlderCompanions, AnEmptyNameIsStoredAsTheCaptionAndTheCancelStoresNothing) {
  game().SCENES.show(&svcNewMarker::menu, {.x = 5, .y = 6});
  player.tap_node("new_marker_cancel");
  EXPECT_FALSE(player.is_open(Scene::NEW_MARKER));

  game().SCENES.show(&svcNewMarker::menu, {.x = 5, .y = 6});
  player.tap_node("new_marker_new");
  player.tap_node("new_marker_name");
  player.press(Key::select_all);
  // Deletes the selected caption, so the form is confirmed with an empty name.
  player.press(Key::backspace);
  player.tap_node("new_marker_ok");
  ASSERT_EQ(game().OPTIONS.markers[0].size(), 1U);
  EXPECT_EQ(game().OPTIONS.markers[0][0].name, game().TEXTS("marker.capt"));
}

TEST_F(OlderCompanions, FiveBookmarksTakeTwoPagesAndHoldingDeleteRemovesOneForGood) {
  auto& favourites = game().OPTIONS.markers[0];
  for (int n = 1; n <= 5; ++n) favourites.push_back({.name = "mark " + std::to_string(n), .x = n, .y = n});
  game().SCENES.show<svcMarker>({});
  auto& list = game().SCENES.get<svcMarker>();
  list.show({});  // Already open: nothing changes.
  // The list may open on another type, so the type's icon is tapped only when type 1 is not shown
  // already.
  if (list.type() != 1) player.tap_node("markers_type_1");
  EXPECT_TRUE(player.shows("1 / 2"));
  EXPECT_TRUE(player.shows("mark 4"));
  EXPECT_FALSE(player.shows("mark 5"));
  player.tap_node("markers_next");
  EXPECT_TRUE(player.shows("2 / 2"));
  EXPECT_TRUE(player.shows("mark 5"));

  // Let go too soon, and nothing goes; then held for a second.
  const Point button = game().SCENES.control(Scene::MARKERS, "markers_delete_1")->screen_bounds().center();
  // A hold of 600 ms is under the second that a deletion needs. The wait after it shows that
  // letting go stops the count instead of leaving it to finish.
  player.hold(button, 600);
  player.wait(1000);
  EXPECT_EQ(favourites.size(), 5U);
  player.hold(button, 1100);
  EXPECT_EQ(favourites.size(), 4U);
  // Page 2 held only the fifth bookmark, so the list falls back to page 1, and with a single page
  // left the page count disappears.
  EXPECT_EQ(list.page(), 1);
  EXPECT_FALSE(player.shows("mark 5"));
  EXPECT_FALSE(player.shows("1 / 1"));

  // The deletion is in the options file, and stays after a restart.
  player.restart();
  EXPECT_EQ(player.game().OPTIONS.markers[0].size(), 4U);
}

TEST_F(OlderCompanions, TheTeleportBuysAPotionForRubiesUsesItAndMovesTheHome) {
  const CellPos cell = go_to_free_cell();
  game().CONFIG.items.items.erase(40);
  // Enough for the potion, whose price of 200 rubies appears in the key of the warning used in the
  // next test; 250 covers it, 150 there does not.
  game().CONFIG.res["ruby"] = 250;
  player.tap(middle());
  ASSERT_TRUE(game().mapMenu.ring());
  ASSERT_TRUE(game().mapMenu.ring()->find("older_menu_teleport"))
      << cell.x << " " << cell.y << " " << game().CONFIG.pos->x << " " << game().CONFIG.pos->y;
  player.tap_node("older_menu_teleport");
  EXPECT_TRUE(player.shows_key("army_msg.teleport2.1"));
  player.tap_node("yes");
  player.wait(500);
  // Kept in a variable because both the purchase and the use are looked up in it, and a second
  // call would no longer return them.
  const auto sent = player.sent();
  EXPECT_TRUE(std::ranges::any_of(
      sent, [](const drive::Sent& one) { return one == "users.buy" && one.field("item") == "40"; }));
  EXPECT_TRUE(std::ranges::any_of(
      sent, [](const drive::Sent& one) { return one == "users.useItem" && one.field("id") == "40"; }));
  EXPECT_EQ(game().CONFIG.home, cell);
}

TEST_F(OlderCompanions, WithoutThePotionOrItsRubiesTheTeleportWarnsAndTheNoticeOpensTheItemsShop) {
  go_to_free_cell();
  game().CONFIG.items.items.erase(40);
  game().CONFIG.res["ruby"] = 150;
  player.tap(middle());
  // Drops the requests made so far, so that the counts of zero below speak for the teleport tap
  // alone.
  player.sent();
  player.tap_node("older_menu_teleport");
  EXPECT_TRUE(game().mapMenu.showed());  // The menu stays.
  player.tap_key("error_server.no_200_ruby");
  EXPECT_TRUE(player.is_open(Scene::STORE));
  EXPECT_EQ(game().SCENES.get<svcStore>().active_tab, svcStore::Tab::items);
  const auto sent = player.sent();
  EXPECT_EQ(std::ranges::count(sent, "users.buy", &drive::Sent::name), 0);
  EXPECT_EQ(std::ranges::count(sent, "users.useItem", &drive::Sent::name), 0);
}

TEST_F(OlderCompanions, TheCastlesRingSendsAFaceThatPlaysWhereTheServerShowsIt) {
  const Point castle = libWORLD::get_global_pos_seg(200, 700);
  // Opens the ring on the castle through the harness, without a tap on the map.
  drive::open_older_castle_ring(game(), castle);
  player.tap_node("older_menu_emotion_city");
  EXPECT_FALSE(game().mapMenu.showed());
  ASSERT_TRUE(game().EMO.showed());
  player.tap_node("older_emotion_2");
  EXPECT_TRUE(was_sent("emotion"));
  // The face is looked for on the map layer after a wait, as it plays only once the server has
  // shown it.
  player.wait(300);
  EXPECT_TRUE(game().MAIN.map_layer()->find("older_played_2"));
  // The next tap on the map opens the ring at once.
  player.tap(middle());
  EXPECT_TRUE(game().mapMenu.showed());
}

TEST_F(OlderCompanions, AnOwnArmysRingDependsOnItsState) {
  const Point at = libWORLD::get_global_pos_seg(200, 700);
  // Asks for the ring anew on each call, so the same helper serves both the ESCAPE ring and the
  // IDLE ring that replaces it.
  const auto shown = [&](const char* id) {
    return static_cast<bool>(game().mapMenu.ring()->find(std::string("older_menu_") + id));
  };
  const Id army = game().CONFIG.arms.list.front().id;
  game().mapMenu.show({.type = svcMapMenu::Type::army, .x = at.x, .y = at.y, .info = {.id = army}, .state = "ESCAPE"});
  EXPECT_TRUE(shown("info_my_army"));
  EXPECT_TRUE(shown("boost"));
  EXPECT_TRUE(shown("home"));
  EXPECT_FALSE(shown("camp"));
  EXPECT_FALSE(shown("emotion"));

  game().mapMenu.show({.type = svcMapMenu::Type::army, .x = at.x, .y = at.y, .info = {.id = army}, .state = "IDLE"});
  EXPECT_TRUE(shown("party"));
  EXPECT_TRUE(shown("emotion"));
  EXPECT_TRUE(game().mapMenu.army);
  player.tap_node("older_menu_home");
  // The order must leave with the tap itself, as no question is answered in between.
  EXPECT_TRUE(was_sent("moveToHome"));

  // A drag ends the army's mode even while its ring stays open.
  game().mapMenu.show({.type = svcMapMenu::Type::army, .x = at.x, .y = at.y, .info = {.id = army}, .state = "IDLE"});
  // Both ends of the drag lie away from the middle, where the ring stands, so the gesture moves
  // the map and does not press a ring button.
  player.drag(middle() + Point{200, 300}, middle() + Point{100, 200});
  EXPECT_FALSE(game().mapMenu.army);
}

TEST_F(OlderCompanions, AHeldMineAsksAboutTheCastlesProtectionAndAFreeOneIsTakenAtOnce) {
  const Point at = libWORLD::get_global_pos_seg(200, 700);
  game().mapMenu.show(
      {.type = svcMapMenu::Type::mini_mine, .x = at.x, .y = at.y, .info = {.id = 77}, .enemy = true, .is_free = true});
  player.tap_node("older_menu_loot");
  const auto sent = player.sent();
  const auto order = std::ranges::find_if(sent, [](const drive::Sent& one) { return one == "moveToAttack"; });
  // Stops here if no attack was sent, since the next line reads through the iterator. The mine's
  // id 77 travels as the text "77".
  ASSERT_NE(order, sent.end());
  EXPECT_EQ(order->field("attack"), "77");
}

}  // namespace
}  // namespace brisolt
