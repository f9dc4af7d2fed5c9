/*
 * Loads a folder of .txt files into one table of keys and translations and answers look-ups from
 * it. The constructor gathers names and contents, `read` parses them or hands out the table
 * already made from equal contents, and `read_group` notes syntax faults instead of stopping. A
 * look-up falls back to Russian before it counts as missing. `faults` adds the languages that keys
 * lack to what the parser noted.
 */
#include "data/texts.h"

#include <algorithm>
#include <mutex>
#include <sstream>

#include "engine/base/files.h"
#include "engine/base/missing_assets.h"

namespace brisolt {
namespace {

constexpr Language master_language = Language::ru;

// The enumerator's value is the index into `Translations`, so the values must stay below the
// number of names.
std::size_t column(Language language) { return static_cast<std::size_t>(language); }

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string unescaped(std::string_view value) {
  // The quotes go after the trimming, so spaces inside them stay. The size check keeps a lone
  // quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  std::string text;
  for (std::size_t at = 0; at < value.size(); ++at) {
    const bool is_break = value.substr(at).starts_with("\\n");
    text += is_break ? '\n' : value[at];
    at += is_break;
  }
  return text;
}

/// The game writes every figure with the digits 0 to 9, in Persian too, so the texts do the same: Persian and Arabic
/// digits, and their percent, thousands and decimal signs, become the common ones.
std::string with_common_digits(std::string text) {
  std::string common;
  common.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    // In UTF-8 these digits take two bytes, with the value in the second: 0xdb 0xb5 gives '0' +
    // 0xb5 - 0xb0, which is "5".
    if (lead == 0xdb && next >= 0xb0 && next <= 0xb9) {  // U+06F0 to U+06F9
      common += static_cast<char>('0' + next - 0xb0);
    } else if (lead == 0xd9 && next >= 0xa0 && next <= 0xa9) {  // U+0660 to U+0669
      common += static_cast<char>('0' + next - 0xa0);
    } else if (lead == 0xd9 && next >= 0xaa && next <= 0xac) {  // U+066A percent, U+066B decimal, U+066C thousands
      common += "%.,"[next - 0xaa];
    } else {
      common += text[at];
      continue;
    }
    ++at;
  }
  return common;
}

}  // namespace

Texts::Texts(const std::filesystem::path& folder, MissingAssets& missing) : missing_(missing) {
  Groups groups;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives no files instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    if (file.path().extension() == ".txt")
      groups.emplace_back(file.path().stem(), files::read(file.path()).value_or(""));
  }
  files_ = read(std::move(groups));
}

std::shared_ptr<const Texts::Files> Texts::read(Groups groups) {
  // Directory order is unspecified and the list is the key of `known`, so without sorting equal
  // folders could be parsed twice.
  std::ranges::sort(groups);
  static std::mutex mutex;
  static std::map<Groups, std::shared_ptr<const Files>> known;
  const std::lock_guard lock(mutex);
  auto& files = known[groups];
  if (!files) {
    auto fresh = std::make_shared<Files>();
    for (const auto& [group, content] : groups) read_group(*fresh, group, content);
    // Stored only when complete: if parsing throws, the entry stays null and the next call tries
    // again.
    files = std::move(fresh);
  }
  return files;
}

void Texts::read_group(Files& files, const std::string& group, const std::string& content) {
  std::istringstream lines(content);
  Translations* entry = nullptr;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const auto fault = [&](std::string_view what) {
      files.syntax_faults.push_back(fmt::format("{}.txt:{}: {}", group, number, what));
    };
    const std::string_view words = trimmed(line);
    if (words.empty() || words.front() == '#') continue;

    if (line.front() != ' ') {
      // In gui.txt the line `exit.1` gives the key `gui.exit.1`, and `.` gives `gui`. A repeated
      // key goes on filling its first entry.
      const auto [place, is_new] = files.entries.try_emplace(words == "." ? group : join(group, words));
      if (!is_new) fault("the key stands twice");
      entry = &place->second;
      continue;
    }

    const std::string_view code = words.substr(0, words.find(' '));
    const auto language = from_word<Language>(code);
    if (entry && language) {
      // A second line of one language, as where two files' lines were run together, would hide the first.
      auto& text = (*entry)[column(*language)];
      if (text) fault("the language stands twice");
      text = with_common_digits(unescaped(trimmed(words.substr(code.size()))));
    } else {
      fault("neither a key nor a language");
    }
  }
}

std::optional<std::string> Texts::look_up(Language language, std::string_view key) const {
  const auto found = files_->entries.find(key);
  if (found == files_->entries.end()) return {};
  const auto& own = found->second[column(language)];
  // A translation that is present but empty is returned as it is; only an absent one gives way to
  // Russian.
  return own ? own : found->second[column(master_language)];
}

std::string Texts::in(Language language, std::string_view key) const {
  auto text = look_up(language, key);
  if (!text) missing_.report("text", key);
  return std::move(text).value_or("");
}

// Asks for `key.1`, `key.2` and so on until one is lacking, so a gap ends the list: entries 1, 2
// and 4 give two.
std::vector<std::string> Texts::list(std::string_view key) const {
  std::vector<std::string> entries;
  while (auto entry = find(key, entries.size() + 1)) entries.push_back(std::move(*entry));
  if (entries.empty()) missing_.report("text", key);
  return entries;
}

std::vector<std::string> Texts::keys() const {
  std::vector<std::string> all;
  all.reserve(files_->entries.size());
  for (const auto& [key, translations] : files_->entries) all.push_back(key);
  return all;
}

std::vector<std::string> Texts::faults() const {
  auto all = files_->syntax_faults;
  for (const auto& [key, translations] : files_->entries) {
    for (const auto& [language, code] : enum_names(Language{})) {
      if (!translations[column(language)]) all.push_back(fmt::format("{} lacks {}", key, code));
    }
  }
  return all;
}

}  // namespace brisolt
