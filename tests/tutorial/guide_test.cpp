/*
 * Walks the guide's tree of articles, and then reads it as a player would. The first test goes
 * straight to the article tables, where a list has children and a page has none. The others open
 * the guide from the settings, by a page's name or at its root, move by tapping rows and the back
 * arrow, and follow the place reached through the scene's `select`. The game keeps its state
 * between rounds of a loop, so each round hides the scenes that it opened.
 */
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
  // The walk calls itself for every child, so it needs a named `std::function` type: a lambda
  // declared with `auto` could not be used inside its own initializer.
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
  // Repeats stay in `seen`, so an article listed a second time would raise this count. Of the 43
  // articles 34 are pages, which leaves 9 lists, the root among them.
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
  // No list was passed on the way here, so the arrow has no path to retrace: it has to climb by
  // the article's place in the tree, first to its section and then to the root.
  game().SCENES.show(&svcTutorial::create_page, std::string("t_ruby_to_gold"));
  EXPECT_TRUE(player.shows(game().TEXTS("svc_tutorial.t_ruby_to_gold")));
  back();
  EXPECT_EQ(guide().select, "t_faq");
  back();
  EXPECT_EQ(guide().select, "t_main");

  // The guide is left inside a section on purpose. Opening it again must start from the root and
  // not from the article last selected.
  open_row("t_alliance");
  EXPECT_TRUE(has_back_arrow());
  EXPECT_FALSE(game().SCENES.control(Scene::TUTORIAL, "row_t_town"));
  game().SCENES.hide(Scene::TUTORIAL);
  game().SCENES.show(&svcTutorial::create);
  EXPECT_EQ(guide().select, "t_main");
}

TEST_F(Guide, TheRootShowsItsTitleAndAnIconOnEachRowInEveryLanguage) {
  for (const Language language : {Language::international, Language::ru, Language::far}) {
    SCOPED_TRACE(static_cast<int>(language));
    game().set_language(language);
    game().SCENES.show(&svcTutorial::create);
    player.wait(300);
    EXPECT_TRUE(player.shows(game().TEXTS("svc_tutorial.t_main")));
    for (const std::string& child : *guide::children(guide::root)) {
      ASSERT_TRUE(player.shows_node("icon_" + child)) << child;
      const Bounds icon = game().SCENES.control(Scene::TUTORIAL, "icon_" + child)->screen_bounds();
      const Bounds row = game().SCENES.control(Scene::TUTORIAL, "row_" + child)->screen_bounds();
      EXPECT_GE(icon.top, row.top - row.height() * 0.2) << child;
      EXPECT_LE(icon.bottom, row.bottom + row.height() * 0.2) << child;
      // A quarter of the row from its centre, towards the end where the reading stops.
      const double towards_end = (icon.center().x - row.center().x) * (language == Language::far ? -1 : 1);
      // For a row 800 wide centred at 500, the icon belongs at 700, or at 300 in `far`, where the
      // sign is turned. Both give 200, with 16 allowed either way.
      EXPECT_NEAR(towards_end, row.width() * 0.25, row.width() * 0.02) << child;
    }
    EXPECT_THAT(player.missing(), testing::IsEmpty());
    game().SCENES.hide(Scene::TUTORIAL);
    player.wait(300);
  }
}

}  // namespace
}  // namespace brisolt
