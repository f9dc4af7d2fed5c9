#include "data/texts.h"

#include <gmock/gmock.h>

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

TEST(Language, FollowsAnyPartOfTheLocale) {
  using enum Language;
  const std::pair<const char*, Language> cases[] = {{"fr_BE", ru},  {"uk_UA", ua},  {"uk_RU", ru},
                                                    {"en_AE", far}, {"fa_IR", far}, {"en_US", international}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(language_of_locale(locale), language) << locale;
}

}  // namespace
}  // namespace brisolt
