/*
 * Splits a bookmark list into pages of four, with pages counted from 1 and list positions from 0,
 * and limits the length of a bookmark's name.
 */
#include "world/rules/older_markers.h"

#include <algorithm>

#include <ranges>

namespace brisolt {
namespace {

constexpr int longest_name = 18;

}  // namespace

MarkerPages marker_pages(int entries) {
  // 8 entries make 2 pages with 4 on the last, 9 make 3 with 1. An empty list has 0 pages, and
  // on_page then returns an empty span.
  if (entries % MarkerPages::per_page == 0) {
    return {.count = entries / MarkerPages::per_page, .last = MarkerPages::per_page};
  }
  return {.count = entries / MarkerPages::per_page + 1, .last = entries % MarkerPages::per_page};
}

// The inner max keeps the bounds in order for an empty list, which yields page 1.
int MarkerPages::keep(int current) const { return std::clamp(current, 1, std::max(count, 1)); }

MarkerPages::Span MarkerPages::on_page(int page) const {
  if (page < 1 || page > count) return {};
  const int first = (page - 1) * per_page;
  return {.first = first, .end = first + (page == count ? last : per_page)};
}

bool older_marker_name_fits(std::string_view text) {
  // Every byte but those that continue a character.
  const auto starts =
      std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; });
  return starts <= longest_name;
}

}  // namespace brisolt
