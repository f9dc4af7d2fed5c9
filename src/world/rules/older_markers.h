#pragma once

#include <string_view>

namespace brisolt {

/// The bookmarks of one type on the older list's pages, four to a page.
struct MarkerPages {
  static constexpr int per_page = 4;

  int count = 0;  ///< 0 for an empty type.
  int last = 0;   ///< How many the last page holds.

  /// The page to show once the list has changed, when `current` was shown before.
  int keep(int current) const;
  /// The positions in the list, from 0, that page `page` shows: `first` up to but not including `end`.
  struct Span {
    int first = 0;
    int end = 0;
  };
  Span on_page(int page) const;
};

MarkerPages marker_pages(int entries);

/// Whether the name field of the older bookmark form may hold this text: at most 18 characters, not bytes.
bool older_marker_name_fits(std::string_view text);

}  // namespace brisolt
