#include "data/texts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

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

// A lesson or a task sends the player to a building by the name that the town writes under it.
TEST(Texts, LessonsCallEachBuildingByItsLabelInTheTown) {
  const std::pair<const char*, std::vector<const char*>> named[] = {
      {"itutorial.dlg_city_step_1", {"food_farm"}},
      {"itutorial.dlg_city_step_6", {"guild_of_miners"}},
      {"itutorial.dlg_city_step_9", {"militarycenter"}},
      {"itutorial.dlg_city_step_10", {"militarycenter", "barracks"}},
      {"itutorial.dlg_city_step_11", {"castle"}},
      {"itutorial.dlg_city_step_13", {"food_farm", "barracks"}},
      {"itutorial.dlg_city_step_15", {"eventcenter"}},
      {"itutorial.dlg_city_step_17", {"hospital"}},
      {"itutorial.dlg_city_step_18", {"hospital"}},
      {"itutorial.dlg_city_step_20", {"barracks"}},
      {"tasks.special.build_hospital", {"hospital"}},
      {"tasks.special.build_cotton_farm", {"cotton_farm"}},
      {"tasks.special.build_foundry", {"foundry"}},
      {"tasks.special.build_weaving_workshop", {"weaving_workshop"}},
      {"tasks.special.build_butts", {"butts"}},
      {"tasks.special.build_stables", {"stables"}},
      {"tasks.special.upgrade_guild_2", {"guild_of_miners"}},
      {"tasks.special.upgrade_cotton_farm_2", {"cotton_farm"}},
      {"tasks.special.upgrade_military_2", {"militarycenter"}},
      {"tasks.special.upgrade_siege_10", {"machinefactory"}},
      {"tasks.special.buy_market_wood", {"market"}},
  };
  MissingAssets missing;
  const Texts texts(files::program_folder() / "assets/texts", missing);
  for (const auto& [language, word] : enum_names(Language{})) {
    for (const auto& [key, buildings] : named) {
      for (const char* building : buildings) {
        const std::string label = texts.in(language, std::string("town_obj.capt.") + building);
        EXPECT_TRUE(names(texts.in(language, key), label)) << key << " in " << word << ": " << label;
      }
    }
  }
  EXPECT_THAT(missing.list(), IsEmpty());
}

TEST(Language, FollowsAnyPartOfTheLocale) {
  using enum Language;
  const std::pair<const char*, Language> cases[] = {{"fr_BE", ru},  {"uk_UA", ua},  {"uk_RU", ru},
                                                    {"en_AE", far}, {"fa_IR", far}, {"en_US", international}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(language_of_locale(locale), language) << locale;
}

}  // namespace
}  // namespace brisolt
