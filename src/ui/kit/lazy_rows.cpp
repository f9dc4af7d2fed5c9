/*
 * Keeps a moving window of rows alive inside a scroll view. Every frame `follow` works out which
 * indexes are near the visible part, removes the groups that left it and draws those that entered,
 * with `drawn_` as the record of what exists.
 */
#include "ui/kit/lazy_rows.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/group.h"
#include "engine/widgets/scroll_view.h"

namespace brisolt {

LazyRows::LazyRows(Handle<ScrollView> view, double pitch, std::size_t count, Draw draw)
    : view_(std::move(view)), pitch_(pitch), count_(count), draw_(std::move(draw)) {
  // The content gets the height of all rows at once, so scrolling has its full range though few
  // rows exist.
  view_->set_scroll_size({view_->size().width, pitch_ * static_cast<double>(count_)});
  follow();
  watch_ = view_->scope().each_frame([this] { follow(); });
}

// The frame callback holds `this`, so it must stop before the object goes.
LazyRows::~LazyRows() { watch_.cancel(); }

void LazyRows::redraw() {
  for (auto& [index, row] : drawn_) row->remove();
  drawn_.clear();
  follow();
}

void LazyRows::follow() {
  // With no rows, `count_ - 1` below would wrap round to a huge index.
  if (!view_ || count_ == 0) return;
  const double top = -view_->content_position().y;
  // With a pitch of 100, a view 400 high and a top of 250, `first` is 1 and `last` is 7, around
  // the visible rows 2 to 6.
  const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(top / pitch_) - 1));
  const auto last =
      std::min(count_ - 1, static_cast<std::size_t>(std::max(0.0, (top + view_->size().height) / pitch_ + 1)));
  std::erase_if(drawn_, [&](auto& entry) {
    const bool away = entry.first < first || entry.first > last;
    if (away) entry.second->remove();
    return away;
  });
  for (std::size_t index = first; index <= last; ++index) {
    if (drawn_.contains(index)) continue;
    const auto row =
        view_->content()->add_group({.x = view_->size().width / 2, .y = pitch_ * (static_cast<double>(index) + 0.5)});
    drawn_.emplace(index, row);
    draw_(row, index);
  }
}

}  // namespace brisolt
