#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "support/journey.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/svc_decor_fr.h"
#include "ui/kit/svc_dialog.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/svc_slider.h"

namespace brisolt {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Kit : public Offline {
 protected:
  using Offline::Offline;

  Handle<Group> window = game().engine.stage.root()->add_group();
  int acted = 0;
  Action act = [this] { ++acted; };
};

class KitUnderANotch : public Kit {
 protected:
  KitUnderANotch() : Kit({.safe_area = {.top = 90}}) {}
};

TEST_F(Kit, TheBackButtonClosesItsWindowAndTheNoticeUnlessLocked) {
  game().button.showBack(window, act);
  game().SCENES.show<svcNotice>();
  game().button.order_click = false;
  player.tap(game().button.back);
  EXPECT_EQ(acted, 0);
  EXPECT_TRUE(player.is_open(Scene::NOTICE));

  game().button.order_click = true;
  player.tap(game().button.back);
  EXPECT_EQ(acted, 1);
  EXPECT_FALSE(player.is_open(Scene::NOTICE));
}

TEST_F(KitUnderANotch, TheFrameAndItsHeaderPictureBeginBelowTheInset) {
  const auto frame =
      game().svcDecorFr.show({.gr = window, .sep = 190, .icon = svcDecorFr::Icon{.img = "interface/slider.png"}});
  EXPECT_NEAR(frame->find("icon")->screen_bounds().top, 90, 1e-6);
  EXPECT_NEAR(frame->find("icon")->screen_bounds().bottom, 190, 1e-6);
  EXPECT_EQ(frame->child(1)->screen_bounds(), (Bounds{0, 90, 1080, 1920}));
  EXPECT_EQ(frame->children().back()->screen_bounds(), (Bounds{0, 0, 1080, 90}));
}

TEST_F(Kit, ARowThatIsDraggedScrollsItsListWithoutActingOrStayingDim) {
  const auto list = game().scrollView.create({.gr = window, .sHeight = 2000});
  const auto row = list->content()->add_rect({800, 400}, {}, {.anchor = anchor::top_left});
  on_press(game(), row, act);
  player.drag({400, 300}, {400, 230});
  EXPECT_LT(list->content_position().y, 0);
  EXPECT_EQ(row->alpha(), 1);
  EXPECT_EQ(acted, 0);
  player.tap({400, 50});
  EXPECT_EQ(acted, 1);
}

TEST_F(Kit, AValueSliderFollowsTheFingerWithinItsRange) {
  const auto slider = game().SLIDER.new_(
      window, {.width = 380, .minimum = 1000, .value = 1000, .total = 20000, .units = ""}, {.x = 500, .y = 900});
  const auto plate = slider->find("plate");
  const auto drag_by = [&](double way) {
    const Point from = plate->screen_bounds().center();
    player.drag(from, from + Point{way, 200});
    return slider->get();
  };
  EXPECT_THAT(player.texts(), Contains("20000 "));
  EXPECT_EQ(drag_by(100), 6000);
  EXPECT_THAT(player.texts(), Contains("6000 "));
  EXPECT_EQ(drag_by(500), 20000);
  EXPECT_DOUBLE_EQ(plate->screen_bounds().center().x, 690);
  EXPECT_EQ(drag_by(-600), 1000);
}

TEST_F(Kit, TheAdvisersBubbleClosesOnATouchAndThenActs) {
  game().dialog.show_msg({.text = "Build a farm", .x = 500, .y = 900, .event = act});
  player.tap_text("Build a farm");
  EXPECT_EQ(acted, 1);
  EXPECT_FALSE(player.shows("Build a farm"));
}

TEST_F(Kit, AFlagIsDrawnFromItsCodeOrElseAsTheDefault) {
  const auto flag =
      game().flag.create({.gr = window, .hex = "0201050f01", .x = 500, .y = 500, .width = 224, .height = 124.5});
  EXPECT_THAT(player.pictures(),
              ElementsAre("flags/stick_1.png", "flags/flag_2.png", "flags/flag_2_k.png", "flags/emblem10.png"));
  EXPECT_EQ(flag->child(0)->scale(), Scale(1, 0.5));
  EXPECT_EQ(flag->child(3)->scale(), Scale(0.32));

  flag->remove();
  game().flag.create({.gr = window, .hex = "0000000000", .x = 500, .y = 500});
  EXPECT_TRUE(player.shows_picture("flags/emblem7.png"));
}

TEST(FlagCodes, AreReadInEitherCaseAndOnlyWithinTheirLists) {
  EXPECT_EQ(FlagCode{}.hex(), "0108030E04");
  EXPECT_EQ(parse_flag_code("020f1e0F04"), (FlagCode{2, 15, 30, 15, 4}));
  for (const char* bad : {"", "---", "0108030E0", "0108030E040", "0108030E0404", "0008030E04", "0308030E04",
                          "0110030E04", "01081F0E04", "0108031004", "0108030E05", "01080G0E04", "FF08030E04"}) {
    EXPECT_FALSE(parse_flag_code(bad)) << bad;
  }
}

}  // namespace
}  // namespace brisolt
