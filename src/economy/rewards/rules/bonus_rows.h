#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/bonuses.h"

namespace brisolt {

struct Things;
struct Reference;

/// A line of the list of bonuses: what raises the player's numbers, and until when.
struct BonusRow {
  std::string id;     ///< The bonus's key, "vip" for all the VIP ones together, or a slot's number.
  std::string image;  ///< Below the image root.
  std::string name_key;
  /// The description: each line a text, then, when it has one, a joiner, the value and "%".
  struct Line {
    std::string key;
    std::optional<double> value;
    std::string joiner;
  };
  std::vector<Line> lines;
  std::optional<Millis> ends;  ///< Of a timed bonus.
};

/// The running bonuses, by key in descending order, so that the VIP row comes first. Keys that the list does not know
/// are left out and given back in `unknown`.
std::vector<BonusRow> timed_rows(const Bonuses& bonuses, std::vector<std::string>* unknown = nullptr);
/// The bonuses of the things worn, by slot.
std::vector<BonusRow> permanent_rows(const Things& things, const Reference& reference);

/// The keys behind a row whose time has run out: its own, or every VIP one.
std::vector<std::string> keys_behind(const BonusRow& row, const Bonuses& bonuses);

}  // namespace brisolt
