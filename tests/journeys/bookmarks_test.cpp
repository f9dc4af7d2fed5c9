/*
 * Follows map bookmarks from the form where they are named, through the list with its label tabs,
 * to the map position they lead to. Markers exist twice, on the server as me().markers and in the
 * client as config().markers, and the tests compare or fill both. The form and the list send their
 * orders to the server, and a refusal or a late reply must leave the two in order.
 */
#include "support/army_journey.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bookmarks : public ArmyJourney {
 protected:
  // Stops with the name typed and the form still open, so that the test can pick a label or save
  // by itself.
  void open_form(const std::string& name) {
    tap_map(meadow());
    player.tap_node("new_marker");
    player.tap_node("name_mark");
    player.type(name);
    player.press(Key::enter);
  }

  /// On the server and here alike.
  void keep(const std::vector<std::string>& names) {
    // These map units are shown as X:100 and Y:51: (42387 + 213) / 426 = 100 and 6273 / 123 = 51.
    for (const std::string& name : names) me().markers[name] = {.label = 1, .x = 426 * 100 - 213, .y = 123 * 51};
    config().markers = me().markers;
  }

  Bounds row(const std::string& name) { return player.find(drive::Label::name, "mark_" + name).bounds; }
};

TEST_F(Bookmarks, OneIsAddedFollowedAndDeleted) {
  open_form("123");
  player.tap_node("label_btn2");
  player.tap_node("save");
  EXPECT_FALSE(player.is_open(Scene::MAP_MARK_ADD));

  player.restart();
  player.sign_in();
  player.tap_node("btn_map");
  player.tap_node("markers");
  // The bookmark was saved under the second label, so the list must not show it until that tab is
  // tapped.
  EXPECT_FALSE(player.shows("X:257"));
  player.tap_node("label_btn2");
  EXPECT_TRUE(player.shows("X:257") && player.shows("Y:1070"));
  player.tap_node("mark_123");
  EXPECT_EQ(map().global_pos(), meadow());
  EXPECT_FALSE(player.is_open(Scene::MAP_MARK));

  player.tap_node("markers");
  player.tap_node("label_btn2");
  player.tap_node("delete_123");
  EXPECT_FALSE(player.shows("X:257"));
  EXPECT_THAT(config().markers, IsEmpty());
  EXPECT_THAT(me().markers, IsEmpty());
}

TEST_F(Bookmarks, TheFormStaysAfterARefusal) {
  open_form("0ne");
  player.tap_node("save");
  EXPECT_TRUE(player.shows_key("error_server.marker_wrong_name"));
  // The client refuses this name by itself, without asking the server.
  EXPECT_THAT(orders(), IsEmpty());
  player.tap_node("close");

  // Thirty different names fill the list to its limit, so the next one is refused and stays in the
  // form as typed.
  for (int count = 0; count < 30; ++count) keep({"place" + std::to_string(count)});
  open_form("one more");
  player.tap_node("save");
  EXPECT_TRUE(player.shows_key("error_server.markers_limit"));
  EXPECT_TRUE(player.shows("one more"));
  EXPECT_EQ(config().markers.size(), 30);
}

TEST_F(Bookmarks, TheListClosesItsGapsAndTakesOneDeletionASecond) {
  keep({"a", "b", "c", "d", "e"});
  player.tap_node("markers");
  EXPECT_TRUE(player.shows("X:100") && player.shows("Y:51"));
  // The places are noted before the deletion, so that c can be found in b's old place and d in
  // c's.
  const Bounds second = row("b");
  const Bounds third = row("c");

  player.tap_node("delete_b");
  player.tap_node("delete_a");

  EXPECT_THAT(orders(), ElementsAre("marker.remove"));
  EXPECT_EQ(row("c").center(), second.center());
  EXPECT_EQ(row("d").center(), third.center());

  // The reply finds the list closed.
  player.wire.delay("marker.remove", 2000);
  player.tap_node("delete_a");
  player.back();
  player.wait(2000);
  EXPECT_THAT(config().markers, ElementsAre(testing::Key("c"), testing::Key("d"), testing::Key("e")));
}

TEST_F(Bookmarks, OneFarOutsideTheWorldLeadsToItsEdge) {
  // A number this large fits no integer type, so it has to be brought inside the world before the
  // map moves there.
  config().markers["lost"] = {.label = 1, .x = 1e300, .y = 1e300};
  player.tap_node("markers");
  player.tap_node("mark_lost");

  const auto [width, height] = libWORLD::get_map_size();
  EXPECT_LT(distance(map().global_pos(), {width, height}), 2000);
}

TEST_F(Bookmarks, ADragOnARowScrollsAndGoesNowhere) {
  for (char name = 'a'; name <= 'z'; ++name) keep({std::string(1, name)});
  player.tap_node("markers");
  const Point start = row("g").center();

  player.drag(start, start - Point{0, 200});

  EXPECT_LT(row("g").center().y, start.y - 150);
  EXPECT_EQ(map().global_pos(), castle());
}

}  // namespace
}  // namespace brisolt
