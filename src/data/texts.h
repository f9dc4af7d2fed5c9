#pragma once

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/language.h"

namespace brisolt {

class MissingAssets;

/// Every text of the interface, in all four languages.
///
/// A group is one file, `<group>.txt`. A key stands on a line of its own, followed by one indented line per language:
///
///     exit.1
///       ru  Выход
///       int Exit
///
/// Nested keys are joined with dots and lists count from 1; a group that is a single text has the key ".". In a text,
/// `\n` breaks the line, and double quotes around the whole keep the spaces at its ends. "#" begins a comment line.
class Texts {
 public:
  Texts(const std::filesystem::path& folder, MissingAssets& missing);

  Language language() const { return language_; }
  void set_language(Language language) { language_ = language; }

  /// `TEXTS("gui.exit.1")`, or the same as `TEXTS("gui", "exit", 1)`. An unknown key is reported and reads as empty.
  template <typename... Parts>
  std::string operator()(const Parts&... parts) const {
    return in(language_, join(parts...));
  }

  /// For keys that may well be absent: nothing is reported.
  template <typename... Parts>
  std::optional<std::string> find(const Parts&... parts) const {
    return look_up(language_, join(parts...));
  }

  std::string in(Language language, std::string_view key) const;
  /// The entries of a list, from its first on.
  std::vector<std::string> list(std::string_view key) const;
  /// Every key that the files hold.
  std::vector<std::string> keys() const;

  /// What is wrong with the files: stray lines, keys or languages that stand twice, keys that lack a language.
  std::vector<std::string> faults() const;

 private:
  using Translations = std::array<std::optional<std::string>, enum_names(Language{}).size()>;

  template <typename... Parts>
  static std::string join(std::string_view first, const Parts&... parts) {
    std::string key(first);
    (key.append(".").append(fmt::to_string(parts)), ...);
    return key;
  }

  /// What the files hold. Each set of files is read once in a process, which the driver and the tests fill with games.
  struct Files {
    std::map<std::string, Translations, std::less<>> entries;
    std::vector<std::string> syntax_faults;
  };
  using Groups = std::vector<std::pair<std::string, std::string>>;  ///< Each file's name and what it holds.
  static std::shared_ptr<const Files> read(Groups groups);
  static void read_group(Files& files, const std::string& group, const std::string& content);
  std::optional<std::string> look_up(Language language, std::string_view key) const;

  MissingAssets& missing_;
  Language language_ = Language::ru;
  std::shared_ptr<const Files> files_;
};

}  // namespace brisolt
