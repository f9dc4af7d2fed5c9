#pragma once

#include <cstddef>
#include <vector>

namespace brisolt {

/// Drops the oldest entries, at the front, until no more than `count` are left.
template <typename T>
void castrator(std::vector<T>& list, std::size_t count = 100) {
  if (list.size() > count) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
}

/// The entries whose keys lie strictly between the bounds.
template <typename Map>
Map sort_to_range(const Map& map, const typename Map::key_type& from, const typename Map::key_type& to) {
  return from < to ? Map(map.upper_bound(from), map.lower_bound(to)) : Map();
}

}  // namespace brisolt
