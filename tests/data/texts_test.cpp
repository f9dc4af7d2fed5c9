#include "data/texts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "alliance/rules/science.h"
#include "engine/base/files.h"
#include "engine/base/missing_assets.h"
#include "engine/base/temporary_folder.h"

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Texts, EveryShippedTextHasItsFourLanguages) {
  MissingAssets missing;
  const Texts texts(files::program_folder() / "assets/texts", missing);
  EXPECT_TRUE(texts.find("loading"));
  EXPECT_THAT(texts.faults(), IsEmpty());
}

TEST(Texts, FallBackToRussianKeyByKeyAndReportWhatIsUnknown) {
  const TemporaryFolder folder;
  ASSERT_TRUE(files::replace(folder.path() / "box.txt", "line.1\n  ru один\n  ua \"a\\nb \"\nline.2\n  ru два\n"));
  MissingAssets missing;
  Texts texts(folder.path(), missing);
  texts.set_language(Language::ua);

  EXPECT_THAT(texts.list("box.line"), ElementsAre("a\nb ", "два"));
  EXPECT_THAT(texts.faults(), testing::Contains("box.line.2 lacks ua"));
  EXPECT_THAT(missing.list(), IsEmpty());
  EXPECT_EQ(texts("box", "line", 3), "");
  EXPECT_THAT(missing.list(), ElementsAre(testing::HasSubstr("box.line.3")));
}

// Lines run together leave a language twice under one key, and the key that the joined line held missing.
TEST(Texts, ReportALanguageThatStandsTwice) {
  const TemporaryFolder folder;
  ASSERT_TRUE(files::replace(folder.path() / "box.txt",
                             "mix\n  ru зелье\n  ua зілля\n  far معجون\n  int potion\n  int giftfight\n  ru бой\n"));
  MissingAssets missing;
  const Texts texts(folder.path(), missing);
  EXPECT_THAT(texts.faults(),
              ElementsAre("box.txt:6: the language stands twice", "box.txt:7: the language stands twice"));
}

TEST(Texts, WriteFiguresWithTheCommonDigitsInEveryLanguage) {
  const TemporaryFolder folder;
  ASSERT_TRUE(files::replace(folder.path() / "box.txt",
                             "gold\n  far \u06f5\u06f0\u066c\u06f0\u06f0\u06f0 \u0637\u0644\u0627\n"
                             "dodge\n  far \u0663\u0660\u066a\n"));
  MissingAssets missing;
  Texts texts(folder.path(), missing);
  texts.set_language(Language::far);
  EXPECT_EQ(texts("box", "gold"), "50,000 \u0637\u0644\u0627");
  EXPECT_EQ(texts("box", "dodge"), "30%");
}

/// The words of a text, in small letters: what lies between spaces and punctuation. Enough for the alphabets of the
/// four languages, whose capitals lie in two ranges apiece.
std::vector<std::u32string> words_of(std::string_view text) {
  std::vector<std::u32string> words(1);
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t letter = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int next = 1; next < length; ++next)
      letter = letter << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3F);
    at += length;
    if (letter >= U'A' && letter <= U'Z') letter += U'a' - U'A';
    if (letter >= U'А' && letter <= U'Я') letter += U'а' - U'А';
    if (letter >= U'Ѐ' && letter <= U'Џ') letter += U'ѐ' - U'Ѐ';
    const bool inside_a_word = letter >= 0x80
                                   ? std::u32string_view(U"«»—،؛؟\u00a0").find(letter) == std::u32string_view::npos
                                   : std::isalnum(static_cast<int>(letter)) || letter == U'\'';
    if (inside_a_word) {
      words.back() += letter;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

/// Whether the words of `name` stand one after another in `text`, each word perhaps with another ending, as a case or
/// a suffix gives it.
bool names(std::string_view text, std::string_view name) {
  const std::vector<std::u32string> in_text = words_of(text), wanted = words_of(name);
  const auto agrees = [](const std::u32string& word, const std::u32string& of_name) {
    const std::size_t stem = std::max<std::size_t>(of_name.size(), 5) - 2;
    return word.compare(0, stem, of_name, 0, stem) == 0;
  };
  return !wanted.empty() &&
         std::search(in_text.begin(), in_text.end(), wanted.begin(), wanted.end(), agrees) != in_text.end();
}

using Naming = std::pair<const char*, std::vector<const char*>>;

// In every language, each text of the table names each thing after it by that thing's own text.
void expect_named_in_every_language(std::span<const Naming> table) {
  MissingAssets missing;
  const Texts texts(files::program_folder() / "assets/texts", missing);
  for (const auto& [language, word] : enum_names(Language{})) {
    for (const auto& [key, things] : table) {
      for (const char* thing : things) {
        const std::string label = texts.in(language, thing);
        EXPECT_TRUE(names(texts.in(language, key), label)) << key << " in " << word << ": " << label;
      }
    }
  }
  EXPECT_THAT(missing.list(), IsEmpty());
}

// A lesson or a task sends the player to a building by the name that the town writes under it, names a control by the
// label that the control shows, and a thing by the name that the game gives it.
TEST(Texts, LessonsCallEachBuildingControlAndThingByItsOwnText) {
  const Naming named[] = {
      {"itutorial.dlg_city_step_1", {"town_obj.capt.food_farm"}},
      {"itutorial.dlg_city_step_6", {"town_obj.capt.guild_of_miners"}},
      {"itutorial.dlg_city_step_9", {"town_obj.capt.militarycenter"}},
      {"itutorial.dlg_city_step_10", {"town_obj.capt.militarycenter", "town_obj.capt.barracks"}},
      {"itutorial.dlg_city_step_11", {"town_obj.capt.castle"}},
      {"itutorial.dlg_city_step_13", {"town_obj.capt.food_farm", "town_obj.capt.barracks"}},
      {"itutorial.dlg_city_step_15", {"town_obj.capt.eventcenter"}},
      {"itutorial.dlg_city_step_17", {"town_obj.capt.hospital"}},
      {"itutorial.dlg_city_step_18", {"town_obj.capt.hospital"}},
      {"itutorial.dlg_city_step_20", {"town_obj.capt.barracks"}},
      {"tasks.special.build_hospital", {"town_obj.capt.hospital"}},
      {"tasks.special.build_cotton_farm", {"town_obj.capt.cotton_farm"}},
      {"tasks.special.build_foundry", {"town_obj.capt.foundry"}},
      {"tasks.special.build_weaving_workshop", {"town_obj.capt.weaving_workshop"}},
      {"tasks.special.build_butts", {"town_obj.capt.butts"}},
      {"tasks.special.build_stables", {"town_obj.capt.stables"}},
      {"tasks.special.upgrade_guild_2", {"town_obj.capt.guild_of_miners"}},
      {"tasks.special.upgrade_cotton_farm_2", {"town_obj.capt.cotton_farm"}},
      {"tasks.special.upgrade_military_2", {"town_obj.capt.militarycenter"}},
      {"tasks.special.upgrade_siege_10", {"town_obj.capt.machinefactory"}},
      {"tasks.special.buy_market_wood", {"town_obj.capt.market"}},
      {"itutorial.dlg_chest_open_step_1", {"btn_main.items"}},
      {"itutorial.dlg_chest_open_step_2", {"obj_items.use_title"}},
      {"itutorial.dlg_city_step_4", {"gui.create_build.3"}},
      {"itutorial.dlg_city_step_6", {"res.wood", "res.ore_1"}},
      {"itutorial.dlg_city_step_8", {"gui.create_build.3"}},
      {"itutorial.dlg_city_step_12", {"town_obj.build_btn.update"}},
      {"itutorial.dlg_city_step_13", {"gui.create_build.3"}},
      {"itutorial.dlg_city_step_19", {"event_center.receive"}},
      {"itutorial.dlg_city_step_25", {"obj_recruting_units.recruit_title"}},
      {"itutorial.dlg_city_step_27", {"boost_units.use"}},
      {"itutorial.dlg_city_step_29", {"obj_exchange_units.parade"}},
      {"itutorial.dlg_city_step_36", {"obj_exchange_units.accept"}},
      {"itutorial.tutorial_fight_1", {"btn_main.map"}},
      {"itutorial.tutorial_fight_5", {"btn_main.items"}},
      {"itutorial.tutorial_fight_6", {"inventory.elixir_def_l"}},
      {"itutorial.tutorial_fight_8", {"obj_items.use_title"}},
      {"itutorial.tutorial_fight_12", {"btn_main.town"}},
      {"itutorial.tutorial_fight_14", {"obj_info_armies.btn.backpack"}},
  };
  expect_named_in_every_language(named);
}

// One act has one word in a language, the one that its controls show: Ukrainian upgrades with «Покращити» and speeds
// up with «Прискорити», and both the items and the boosts are used with one button.
TEST(Texts, OneActHasOneWordInALanguage) {
  MissingAssets missing;
  const Texts texts(files::program_folder() / "assets/texts", missing);
  const std::pair<Language, std::u32string_view> other_words[] = {
      {Language::ua, U"поліпш"}, {Language::ua, U"пришвидш"}, {Language::ua, U"похідн"}, {Language::ru, U"походн"}};
  for (const std::string& key : texts.keys()) {
    for (const auto& [language, stem] : other_words) {
      for (const std::u32string& word : words_of(texts.in(language, key)))
        EXPECT_NE(word.substr(0, stem.size()), stem) << key;
    }
  }
  for (const auto& [language, word] : enum_names(Language{})) {
    const std::string use = texts.in(language, "obj_items.use_title");
    EXPECT_EQ(texts.in(language, "boost_units.use"), use) << word;
    EXPECT_EQ(texts.in(language, "boost_builds.use"), use) << word;
  }
}

/// The characters of a text, one by one.
std::u32string letters_of(std::string_view text) {
  std::u32string letters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t letter = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int next = 1; next < length; ++next)
      letter = letter << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3F);
    letters += letter;
    at += length;
  }
  return letters;
}

// Each language quotes with one kind of marks and writes one apostrophe, in the texts as in what the game puts
// together from them.
TEST(Texts, EachLanguageQuotesAndWritesItsApostropheOneWay) {
  constexpr std::u32string_view marks = U"\"'«»‘’‚‛“”„‟‹›ʼ`´";
  const std::pair<Language, std::u32string_view> its_own[] = {
      {Language::ru, U"«»"}, {Language::ua, U"«»’"}, {Language::far, U"«»"}, {Language::international, U"\"'"}};
  const auto marked_otherwise = [&](std::string_view text, std::u32string_view allowed) {
    return std::ranges::any_of(letters_of(text), [&](char32_t letter) {
      return marks.find(letter) != marks.npos && allowed.find(letter) == allowed.npos;
    });
  };
  MissingAssets missing;
  Texts texts(files::program_folder() / "assets/texts", missing);
  for (const auto& [language, allowed] : its_own) {
    for (const std::string& key : texts.keys()) {
      const std::string text = texts.in(language, key);
      EXPECT_FALSE(marked_otherwise(text, allowed)) << key << ": " << text;
    }
  }
}

// An ordinal number before "level" takes its ending in Russian and Ukrainian: «с 4-го уровня», «з 4-го рівня».
TEST(Texts, AnOrdinalBeforeALevelHasItsEnding) {
  MissingAssets missing;
  const Texts texts(files::program_folder() / "assets/texts", missing);
  const std::regex bare_number(R"((^|\s)\d+ (уровн|рівн))");
  for (const std::string& key : texts.keys()) {
    for (const Language language : {Language::ru, Language::ua})
      EXPECT_FALSE(std::regex_search(texts.in(language, key), bare_number)) << key << ": " << texts.in(language, key);
  }
}

// A time in short, as the studies of an alliance and the remaining time of an event write it, in the abbreviations
// that a reader of the language takes for hours and minutes: not «г», which a Ukrainian reads as grams.
TEST(Texts, ShortTimesUseTheAbbreviationsOfTheirLanguage) {
  MissingAssets missing;
  const Texts texts(files::program_folder() / "assets/texts", missing);
  const std::pair<Language, const char*> cases[] = {{Language::ru, "1ч 21м"},
                                                    {Language::ua, "1год 21хв"},
                                                    {Language::far, "1س 21د"},
                                                    {Language::international, "1h 21m"}};
  for (const auto& [language, written] : cases) {
    const auto unit = [&](const char* name) { return texts.in(language, std::string("word_reduction.") + name); };
    EXPECT_EQ(study_duration(81 * 60, {unit("second"), unit("minut"), unit("hour"), unit("day")}), written);
  }
}

TEST(Language, FollowsAnyPartOfTheLocale) {
  using enum Language;
  const std::pair<const char*, Language> cases[] = {{"fr_BE", ru},  {"uk_UA", ua},  {"uk_RU", ru},
                                                    {"en_AE", far}, {"fa_IR", far}, {"en_US", international}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(language_of_locale(locale), language) << locale;
}

}  // namespace
}  // namespace brisolt
