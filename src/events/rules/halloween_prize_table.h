#pragma once

namespace brisolt::halloween {

/// A span across the prize table's picture, as shares of its width from its left edge.
struct Span {
  double from = 0;
  double to = 1;

  constexpr double middle() const { return (from + to) / 2; }
};

/// The prize table of the rules page: a picture of the places and what each wins, headed by the page. Its columns
/// stand in reading order, so right to left the places are at the right, and the picture has a form of its own.
struct PrizeTable {
  const char* picture;  ///< Below "events/halloween/".
  bool right_to_left;
  Span place;
  Span prizes;

  /// Where a point laid out for reading from the left, at `share` of the width, stands on this picture.
  constexpr double x(double share) const { return right_to_left ? 1 - share : share; }
};

inline constexpr double place_column_share = 0.32;

constexpr PrizeTable prize_table(bool right_to_left) {
  constexpr Span first{0, place_column_share};
  constexpr Span rest{place_column_share, 1};
  constexpr auto mirrored = [](Span span) { return Span{1 - span.to, 1 - span.from}; };
  return right_to_left ? PrizeTable{"hlw_prizes_far.jpg", true, mirrored(first), mirrored(rest)}
                       : PrizeTable{"hlw_prizes.jpg", false, first, rest};
}

}  // namespace brisolt::halloween
