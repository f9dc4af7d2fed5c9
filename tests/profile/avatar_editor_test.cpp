/*
 * Follows the avatar editor from the arithmetic of gestures to the photo that another player sees.
 * The first test calls the geometry functions directly. The others put a picture at the path of
 * the original or take one away, open the scene, act through touches and taps, and then look at
 * the photo node, the callbacks, the saved file or the server's record. The picture has to be in
 * place before the scene opens.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "account/lib_avatar_manager.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "economy/svc_items.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/pictures/picture_header.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/stage.h"
#include "profile/rules/gesture_geometry.h"
#include "profile/svc_drag_zoom_rotate.h"
#include "profile/svc_edit_avatar.h"
#include "profile/svc_player.h"
#include "server/realm.h"
#include "support/journey.h"

namespace brisolt {
namespace {

TEST(GestureGeometry, AnglesTurnTheShortWayAndCoincidingDotsDoNotScale) {
  EXPECT_DOUBLE_EQ(angleOfPoint({0, 1}), 90);  // y grows downwards.
  EXPECT_DOUBLE_EQ(angleOfPoint({0, -1}), 270);
  // The result is the first angle minus the second, taken the short way: 1 - 359 = -358, which is
  // the same turn as 2.
  EXPECT_DOUBLE_EQ(smallestAngleDiff(1, 359), 2);
  EXPECT_DOUBLE_EQ(smallestAngleDiff(359, 1), -2);
  const Point turned = rotateAboutPoint({2, 1}, {1, 1}, 90);
  EXPECT_NEAR(turned.x, 1, 1e-12);
  EXPECT_NEAR(turned.y, 2, 1e-12);

  std::vector<TrackedDot> dots{{.position = {0, 0}}, {.position = {10, 0}}};
  // The first update only gives the dots a baseline about the centre, and the second measures
  // against it. Both distances grow from 5 to 10, hence a factor of 2, and the directions stay,
  // hence no rotation.
  updateTracking({5, 0}, dots);
  dots[0].position = {-5, 0};
  dots[1].position = {15, 0};
  updateTracking({5, 0}, dots);
  EXPECT_DOUBLE_EQ(calcAverageScaling(dots), 2);
  EXPECT_DOUBLE_EQ(calcAverageRotation(dots), 0);

  // Both dots lie on the centre, so their distances are zero and a ratio would be 0/0. The factor
  // must come out as 1 to leave the photo's size alone.
  std::vector<TrackedDot> still{{.position = {5, 0}}, {.position = {5, 0}}};
  updateTracking({5, 0}, still);
  updateTracking({5, 0}, still);
  EXPECT_DOUBLE_EQ(calcAverageScaling(still), 1);

  // A pair that moves apart about a fixed centre keeps the point under the centre.
  EXPECT_EQ(moved_position({5, 0}, {5, 0}, {5, 0}, 2, 0), (Point{5, 0}));
  // The second argument is the new centre and the third the old one. The centre went from (5, 10)
  // to (15, 30), so the photo shifts by (10, 20).
  EXPECT_EQ(moved_position({20, 10}, {15, 30}, {5, 10}, 1, 0), (Point{30, 30}));
}

class AvatarEditor : public Journey {
 protected:
  void place_photo(const std::string& picture) {
    const auto source = files::program_folder() / "assets/images" / picture;
    // A failed ASSERT ends only this helper. The test is marked as failed but runs on without the
    // photo.
    ASSERT_TRUE(files::copy(source, game().avatarMANAGER.getPathOriginal()));
  }
  void open() {
    game().SCENES.show<svcEditAvatar>({.success = [this] { ++succeeded; }, .failed = [this] { ++failed; }});
    player.wait(100);
  }
  svcEditAvatar& editor() const { return game().SCENES.get<svcEditAvatar>(); }

  int succeeded = 0;
  int failed = 0;
};

TEST_F(AvatarEditor, APinchedPhotoIsSavedAt360By420) {
  place_photo("skins/skin1.png");  // A PNG under the JPEG's name.
  open();
  const Handle<Image> photo = editor().photo();
  ASSERT_TRUE(photo);
  const Bounds frame = editor().frame();
  // Cover-fit: a photo taller than wide fills the frame's width.
  EXPECT_NEAR(photo->shown_width(), frame.width(), 1e-6);

  player.pinch(frame.center(), 1.5);
  // Only a range is checked: clearly grown, but never above three times the fitted size.
  EXPECT_GT(photo->scale().x, 1.2);
  EXPECT_LE(photo->scale().x, 3);
  player.wait(1000);  // Away from a touch screen the dots stay half a second.
  EXPECT_EQ(editor().control().dots_of(photo), 0u);

  player.tap_node("save_face");
  player.wait(200);
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(player.is_open(Scene::EDIT_AVATAR));
  // The size is read from the written file, so it holds for the saved picture however large the
  // frame is on the screen.
  const auto size = read_picture_size(game().avatarMANAGER.getPath());
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 360);
  EXPECT_EQ(size->height, 420);
}

TEST_F(AvatarEditor, TheBorderRuleKeepsTheFrameCovered) {
  place_photo("skins/skin1.png");
  open();
  const Handle<Image> photo = editor().photo();
  const Bounds frame = editor().frame();
  // At the fitted size the photo is exactly as wide as the frame and has no room to move sideways.
  // A drag by 30% of the width must therefore end with the left edge back on the frame's.
  player.drag(frame.center(), frame.center() + Point{frame.width() * 0.3, 0});
  const double left_edge = photo->x() - photo->shown_width() / 2;
  EXPECT_NEAR(left_edge, frame.left, 1e-6);

  player.pinch(frame.center(), 0.5);
  EXPECT_DOUBLE_EQ(photo->scale().x, 1);  // Never below the fitted size.
  player.wait(1000);
  // The position is the photo's centre, so half the shown height leads to the edge. The photo is
  // taller than the frame, and its top may lie above the frame's but not below.
  const double top_edge = photo->y() - photo->shown_height() / 2;
  EXPECT_LE(top_edge, frame.top + 1e-6);
}

// With no photo there is nothing to save: the save control is absent, shown by an empty handle,
// and closing reports failure to the caller.
TEST_F(AvatarEditor, WithoutAPhotoOnlyTheCloseButtonActs) {
  std::filesystem::remove(game().avatarMANAGER.getPathOriginal());
  open();
  EXPECT_FALSE(editor().photo());
  EXPECT_EQ(game().SCENES.control(Scene::EDIT_AVATAR, "save"), Handle<>{});
  player.tap_node("close");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_FALSE(player.is_open(Scene::EDIT_AVATAR));
}

// The file exists here, so the editor has to judge by decoding it and not by its presence.
TEST_F(AvatarEditor, AnUndecodablePhotoCountsAsMissing) {
  ASSERT_TRUE(files::replace(game().avatarMANAGER.getPathOriginal(), "not a picture at all"));
  open();
  EXPECT_FALSE(editor().photo());
}

// A single dot has no partner to measure a turn or a stretch against, so the photo only shifts, by
// exactly the finger's (10, 20).
TEST_F(AvatarEditor, OneFingerDragsByItsOwnTravel) {
  place_photo("skins/skin1.png");
  open();
  const Handle<Image> photo = editor().photo();
  // Far into the photo, so that the border rule leaves the small move alone.
  photo->set_scale({2, 2});
  const Point before = photo->position();
  const Point start = editor().frame().center();
  player.drag(start, start + Point{10, 20});
  EXPECT_NEAR(photo->x() - before.x, 10, 1e-6);
  EXPECT_NEAR(photo->y() - before.y, 20, 1e-6);
  EXPECT_DOUBLE_EQ(photo->rotation(), 0);
}

TEST_F(AvatarEditor, APhotoMadeWithTheItemReachesTheServerAndAnotherPlayersCard) {
  server::Realm& realm = driver.server().realm();
  const Id owner = game().CONFIG.user_info.id;
  // Exactly one potion is granted, so a count of zero at the end shows that making the photo used
  // it up.
  realm.world.players.at(owner).items.items[item_ids::potion_avatar] = 1;
  // The device's answer has to be set before the taps that lead to choosing a picture.
  player.device.answers.file = files::program_folder() / "assets/images/skins/skin1.png";

  player.tap_node("btn_items");
  ASSERT_TRUE(player.is_open(Scene::ITEMS));
  game().SCENES.get<svcItems>().sel_item(ItemTab::items, item_ids::potion_avatar);
  player.tap_node("btn_active");
  player.tap_node("agree");
  player.wait_for(Scene::EDIT_AVATAR);
  player.pinch(editor().frame().center(), 1.4);
  player.wait(1000);
  player.tap_node("save_face");
  player.wait(1000);

  const std::string stored = realm.world.players.at(owner).avatar;
  ASSERT_FALSE(stored.empty());
  // The player's record holds only a file name; the picture itself lies in the avatars folder of
  // the server's data directory.
  const auto size = read_picture_size(realm.options.data_dir / "avatars" / stored);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 360);
  EXPECT_EQ(size->height, 420);
  EXPECT_EQ(realm.world.players.at(owner).items.items.of(item_ids::potion_avatar), 0);

  Client& other = driver.add_client();
  other.sign_in();
  svcPlayer& card = other.game().SCENES.get<svcPlayer>();
  card.get_scene(owner);
  other.wait_for(Scene::PLAYER);
  other.tap_node("tab_info");
  EXPECT_FALSE(other.shows_picture(document_picture(stored))) << "not on this device yet";
  other.wait(11'000);  // The photos are asked for in batches.
  // The info tab is left and opened again before looking for the picture that arrived during the
  // wait.
  other.tap_node("tab_hero");
  other.tap_node("tab_info");
  EXPECT_TRUE(other.shows_picture(document_picture(stored)));
}

}  // namespace
}  // namespace brisolt
