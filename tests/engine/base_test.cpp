/*
 * Tests the engine's basic helpers: error guarding, colours, random numbers, UTF-8, cryptography,
 * files, the list of missing assets and zip archives. The groups are independent of each other and
 * lean on temporary folders where they need a disk. Much of the weight lies on bad input, which
 * the helpers answer with an empty result, a replacement or a cut instead of an exception.
 * `UnhandledErrors` is the exception to this, since passing errors on is its work.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/base/archive.h"
#include "engine/base/color.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/base/missing_assets.h"
#include "engine/base/random.h"
#include "engine/base/temporary_folder.h"
#include "engine/base/unhandled_errors.h"
#include "engine/base/utf8.h"

namespace brisolt {
namespace {

using namespace std::literals;
namespace fs = std::filesystem;

TEST(UnhandledErrors, GoOnUpWithoutAListenerAndToItWithOne) {
  UnhandledErrors errors;
  const auto fail = [] { throw std::out_of_range("slot 26"); };
  EXPECT_THROW(errors.guard("the timers", fail), std::out_of_range);

  std::vector<UnhandledErrors::Error> heard;
  errors.listen([&](const UnhandledErrors::Error& error) {
    heard.push_back(error);
    // The listener is stopped while it is being called, so `guard` has to cope with losing it at
    // that moment.
    errors.stop();  // As a listener that hears only the first does.
  });
  EXPECT_NO_THROW(errors.guard("the timers", fail));
  EXPECT_NO_THROW(errors.guard("the input", [] {}));
  // No listener is left after the first error, so this one goes up to the caller again and `heard`
  // stays at one.
  EXPECT_THROW(errors.guard("the input", [] { throw 7; }), int);
  ASSERT_EQ(heard.size(), 1U);
  EXPECT_EQ(heard[0].message, "slot 26");
  EXPECT_EQ(heard[0].trace, "std::out_of_range thrown during the timers");
}

TEST(Color, ReadsThreeOrSixDigitsAndNothingElse) {
  EXPECT_EQ(parse_color("EaD292"), rgb(0xead292));
  // Each of three digits is doubled, so f80 stands for ff8800.
  EXPECT_EQ(parse_color("f80"), rgb(0xff8800));
  // "-12345" has the right length, but a plain number parser would accept its sign.
  for (const char* bad : {"", "ffff", "12345g", "-12345", "#ffffff"}) EXPECT_FALSE(parse_color(bad)) << bad;
}

TEST(Random, CoversItsRangeWithBothEnds) {
  Random random(7);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(random.between(-2, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
  // With the bounds the wrong way round the first one is returned.
  EXPECT_EQ(random.between(5, 1), 5);
  // This range holds 2^32 values, more than an int can count, so its width must not be computed as
  // an int. Equal seeds give equal draws.
  EXPECT_EQ(Random(1).between(INT_MIN, INT_MAX), Random(1).between(INT_MIN, INT_MAX));
  EXPECT_NE(Random(1).real(), Random(2).real());
}

TEST(Utf8, CountsCharactersAndSurvivesInvalidBytes) {
  const std::string text = "aж\xff€\xe2\x82";
  // Each invalid byte counts as one character: a, ж, ff, €, and then e2 and 82 from a cut sequence
  // make 6.
  EXPECT_EQ(utf8::length(text), 6u);
  EXPECT_EQ(utf8::substring(text, 1, 3), "ж\xff€");
  // A start beyond the end gives an empty text.
  EXPECT_EQ(utf8::substring(text, 9), "");
  EXPECT_EQ(utf8::reverse("aж€"), "€жa");
  // Length, substring and reverse work on the bytes as they stand, but `upper` puts U+FFFD in the
  // place of an invalid one.
  EXPECT_EQ(utf8::upper("aїж\xff"), "AЇЖ\ufffd");
}

TEST(Utf8, FoldsTheCaseOfEveryScriptThatHasOne) {
  // Folding goes beyond single letters: ß matches SS, the Kelvin sign matches k, and an e with a
  // combining accent matches the composed é.
  const std::pair<const char*, const char*> alike[] = {
      {"Dragon", "dRAGON"},       {"Дракон", "дРАКОН"},      {"ЇЖАК_Ґ", "їжак_ґ"},        {"Ωμέγα", "ωΜΈΓΑ"},
      {"Stra\u00dfe", "STRASSE"}, {"\u212aelvin", "kelvin"}, {"Cafe\u0301", "caf\u00e9"}, {"اژدها", "اژدها"}};
  for (const auto& [a, b] : alike) EXPECT_TRUE(utf8::folds_alike(a, b)) << a << " " << b;
  // Accents still count, as does a longer text whose beginning matches, whichever side it is on.
  const std::pair<const char*, const char*> apart[] = {{"Dragon", "Dragon1"}, {"Dragon1", "Dragon"},
                                                       {"Дракон", "Drakon"},  {"اژدها", "ازدها"},
                                                       {"Cafe", "Café"},      {"", "a"}};
  for (const auto& [a, b] : apart) EXPECT_FALSE(utf8::folds_alike(a, b)) << a << " " << b;
  EXPECT_TRUE(utf8::folds_alike("A\xff", "a\ufffd"));
  // The texts differ after a zero byte, so the comparison must go by length and not stop there.
  EXPECT_FALSE(utf8::folds_alike(std::string_view("a\0b", 3), std::string_view("a\0c", 3)));
}

TEST(Crypto, MatchesPublishedVectors) {
  const auto key = *crypto::from_hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const auto iv = *crypto::from_hex("000102030405060708090a0b0c0d0e0f");
  const auto plain = *crypto::from_hex("6bc1bee22e409f96e93d7e117393172a");
  const auto cipher = crypto::encrypt(plain, key, iv).value();
  // The plain text fills a block of 16 bytes, and padding adds another that the published vector
  // does not have, so the first block alone is compared.
  EXPECT_EQ(crypto::to_hex(cipher.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(crypto::decrypt(cipher, key, iv), plain);
  EXPECT_FALSE(crypto::encrypt(plain, "short", iv));
  EXPECT_THAT(crypto::to_hex(crypto::sha256("abc")), testing::StartsWith("ba7816bf8f01cfea"));
  EXPECT_THAT(crypto::to_hex(crypto::hash_password("passwd", "salt", 1)), testing::StartsWith("55f883313812e5ae"));
}

TEST(Crypto, PasswordCipherIsSaltedAndRefusesACutText) {
  const std::string cipher = crypto::encrypt_with_password("gold: 100", "secret");
  // The salt is new for each call, so the same text and password do not give the same cipher
  // twice.
  EXPECT_NE(cipher, crypto::encrypt_with_password("gold: 100", "secret"));
  EXPECT_EQ(crypto::decrypt_with_password(cipher, "secret"), "gold: 100");
  // A wrong password can by chance leave padding that looks valid. The test therefore asks for a
  // different result and not for a failure.
  EXPECT_NE(crypto::decrypt_with_password(cipher, "other"), "gold: 100");
  for (const int size : {0, 16, 31}) EXPECT_FALSE(crypto::decrypt_with_password(cipher.substr(0, size), "secret"));
}

TEST(Crypto, Base64TakesLineBreaksButNoRubbish) {
  // The `sv` literals keep the zero byte in "a\0", which a plain C string would lose.
  for (const auto bytes : {""sv, "a"sv, "a\0"sv, "\xff\xfe\xfd"sv}) {
    EXPECT_EQ(crypto::from_base64(crypto::to_base64(bytes)), bytes);
  }
  EXPECT_EQ(crypto::from_base64("Zm9v\r\nYg==\n"), "foob");
  // In turn: missing padding, a foreign character, the `-` of the URL alphabet, and padding before
  // the end.
  for (const char* bad : {"Zm9", "Zm9v!", "Zm9v-Yg==", "Zg==Zg=="}) EXPECT_FALSE(crypto::from_base64(bad)) << bad;
}

TEST(Files, NoNameLeavesItsRoot) {
  // Two dots inside a name are harmless; it is `..` as a whole part that is refused.
  EXPECT_EQ(files::below("/root", "a/b..c.png"), fs::path("/root/a/b..c.png"));
  // Backslashes count as separators here. The last name is refused because system calls would end
  // it at the zero byte and open a.png.
  for (const auto bad : {""sv, "/etc/passwd"sv, ".."sv, "a/../../b"sv, "a\\..\\b"sv, "a/"sv, "a.png\0.txt"sv}) {
    EXPECT_FALSE(files::below("/root", bad)) << bad;
  }
}

TEST(Files, ReplaceIsPrivateAndLeavesNoDraftBehind) {
  const TemporaryFolder folder;
  ASSERT_TRUE(files::replace(folder / "save", "the old and longer one"));
  ASSERT_TRUE(files::replace(folder / "save", "new"));
  EXPECT_EQ(files::read(folder / "save"), "new");
  // The limit is 2 bytes and the file has 3: the read fails and does not return a shortened text.
  EXPECT_FALSE(files::read(folder / "save", 2));
  EXPECT_EQ(fs::status(folder / "save").permissions(), fs::perms::owner_read | fs::perms::owner_write);

  fs::create_directory(folder / "taken");
  EXPECT_FALSE(files::replace(folder / "taken", "new"));
  EXPECT_FALSE(files::read(folder / "taken"));
  // Just `save` and `taken` may be there; a draft left by the failed replace would be a third
  // entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

TEST(MissingAssets, StaysSmallWhateverIsReported) {
  MissingAssets missing;
  missing.report("picture", "a\nb" + std::string(5000, 'c'));
  // The line break becomes a question mark and the name is cut to 200 characters: `a?b` and 197
  // times c.
  EXPECT_THAT(*missing.list().begin(), testing::MatchesRegex("picture a\\?bc{197}"));
  for (int name = 0; name < 1010; ++name) missing.report("sound", std::to_string(name));
  EXPECT_EQ(missing.list().size(), MissingAssets::max_lines);
}

class Archive : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(source / "up");
    ASSERT_TRUE(files::replace(source / "first", "one") && files::replace(source / "up/second", "two"));
    ASSERT_TRUE(archive::pack(zip, source.path(), {"first", "up/second"}));
  }

  const TemporaryFolder source, target;
  const fs::path zip = source / "all.zip";
};

TEST_F(Archive, UnpacksWhatWasPackedAndCanSpareExistingFiles) {
  ASSERT_TRUE(files::replace(target / "first", "mine"));
  ASSERT_TRUE(archive::unpack(zip, target.path(), {.replace = false}));
  EXPECT_EQ(files::read(target / "first"), "mine");
  EXPECT_EQ(files::read(target / "up/second"), "two");
}

TEST_F(Archive, WritesNothingWhenAnEntryLeavesTheFolderOrAllIsTooLarge) {
  // The entries hold 3 bytes each, so 6 in all go over the limit of 5.
  EXPECT_FALSE(archive::unpack(zip, target / "inner", {.max_bytes = 5}));

  std::string bytes = files::read(zip).value();
  // A zip holds each name twice, at the entry and in the directory at its end. The new text has
  // the same length, so the offsets stay right.
  for (std::size_t at; (at = bytes.find("up/second")) != bytes.npos;) bytes.replace(at, 2, "..");
  ASSERT_TRUE(files::replace(zip, bytes));
  EXPECT_FALSE(archive::unpack(zip, target / "inner"));
  // `first` is a harmless entry, yet it is not written either: the whole archive has to be checked
  // before the first file is made.
  EXPECT_TRUE(fs::is_empty(target.path()));
}

}  // namespace
}  // namespace brisolt
