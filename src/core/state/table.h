#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/state/record.h"

namespace brisolt {

/// A map for keys that the server supplies: asking for a key that is not there is no error.
template <typename Key, typename Value>
struct Table : std::map<Key, Value, std::less<>> {
  using Map = std::map<Key, Value, std::less<>>;
  using Map::Map;

  /// Null for an absent key.
  const Value* get(const auto& key) const {
    const auto found = this->find(key);
    return found == this->end() ? nullptr : &found->second;
  }
  Value* get(const auto& key) { return const_cast<Value*>(std::as_const(*this).get(key)); }

  /// An absent key reads as 0, or as the empty value.
  Value of(const auto& key) const {
    const Value* value = get(key);
    return value ? *value : Value{};
  }

  Value total() const {
    Value sum{};
    for (const auto& [key, value] : *this) sum += value;
    return sum;
  }

  bool read(const Json& json) { return brisolt::read<Map>(json, *this); }
  std::string to_json() const { return brisolt::to_json<Map>(*this); }
};

/// A list whose positions carry meaning. An unusable entry reads as an empty row, so that the others keep their places.
template <typename Row>
struct Rows : std::vector<Row> {
  using std::vector<Row>::vector;

  /// `position` counts from 1. Null outside the list.
  const Row* get(std::int64_t position) const {
    return position >= 1 && position <= std::ssize(*this) ? &(*this)[position - 1] : nullptr;
  }

  bool read(const Json& json) {
    std::vector<std::optional<Row>> entries;
    if (!brisolt::read(json, entries)) return false;
    this->clear();
    for (auto& entry : entries) this->push_back(std::move(entry).value_or(Row{}));
    return true;
  }
  std::string to_json() const { return brisolt::to_json<std::vector<Row>>(*this); }
};

using ItemId = int;
using ThingId = int;
using UnitId = int;

/// By resource key: "gold", "ruby", "food", "metal_1" and so on.
using Resources = Table<std::string, Amount>;
using ItemCounts = Table<ItemId, Amount>;
using UnitCounts = Table<UnitId, Amount>;

}  // namespace brisolt
