#include "account/settings/svc_settings.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "support/journey.h"
#include "tutorial/db_guide.h"
#include "tutorial/svc_tutorial.h"

namespace brisolt {
namespace {

TEST(GuideArticles, EveryPageIsListedOnceAndHasItsTitleAndWords) {
  int pages = 0;
  std::vector<std::string> seen;
  const std::function<void(const std::string&)> walk = [&](const std::string& article) {
    seen.push_back(article);
    if (const auto* listed = guide::children(article)) {
      for (const auto& child : *listed) {
        EXPECT_EQ(guide::parent(child), article) << child;
        walk(child);
      }
    } else {
      ++pages;
      EXPECT_TRUE(guide::page(article, 1920)) << article;
    }
  };
  walk(std::string(guide::root));
  EXPECT_EQ(pages, 34);
  EXPECT_EQ(seen.size(), 43U);
  EXPECT_EQ(guide::parent(guide::root), std::nullopt);
  EXPECT_EQ(guide::page("t_nowhere", 1920), std::nullopt);
}

/// A player in the town who reads the guide.
class Guide : public Journey {
 protected:
  svcTutorial& guide() const { return game().SCENES.get<svcTutorial>(); }
  void open_row(const std::string& article) { player.tap_node("row_" + article); }
  void back() { player.tap_node("back_arrow"); }
  bool has_back_arrow() const { return static_cast<bool>(game().SCENES.control(Scene::TUTORIAL, "back_arrow")); }
};

TEST_F(Guide, FromTheSettingsTheGuideLeadsToAPageAndBackToItsRoot) {
  for (const Language language : {Language::international, Language::far}) {
    game().set_language(language);
    game().SCENES.show(&svcSettings::create);
    player.wait_for(Scene::SETTINGS);
    player.tap_key("settings.open_guide");
    player.wait_for(Scene::TUTORIAL);
    EXPECT_EQ(guide().select, "t_main");
    EXPECT_FALSE(has_back_arrow());

    open_row("t_town");
    open_row("t_slots");
    EXPECT_TRUE(player.shows(game().TEXTS("guide.t_slots.1")));
    EXPECT_TRUE(player.shows_picture("town/slot/farm_slot_active.png"));
    back();
    EXPECT_EQ(guide().select, "t_town");
    back();
    EXPECT_EQ(guide().select, "t_main");
    EXPECT_FALSE(has_back_arrow());
    player.back();
    EXPECT_FALSE(player.is_open(Scene::TUTORIAL));
    game().SCENES.hide(Scene::SETTINGS);
    player.wait(300);
  }
}

TEST_F(Guide, APageOpenedByNameReturnsThroughItsSectionAndTheNextOpeningIsAtTheRoot) {
  game().SCENES.show(&svcTutorial::create_page, std::string("t_ruby_to_gold"));
  EXPECT_TRUE(player.shows(game().TEXTS("svc_tutorial.t_ruby_to_gold")));
  back();
  EXPECT_EQ(guide().select, "t_faq");
  back();
  EXPECT_EQ(guide().select, "t_main");

  open_row("t_alliance");
  EXPECT_TRUE(has_back_arrow());
  EXPECT_FALSE(game().SCENES.control(Scene::TUTORIAL, "row_t_town"));
  game().SCENES.hide(Scene::TUTORIAL);
  game().SCENES.show(&svcTutorial::create);
  EXPECT_EQ(guide().select, "t_main");
}

}  // namespace
}  // namespace brisolt
