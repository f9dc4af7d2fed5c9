#include "ui/kit/row_list.h"

#include "engine/widgets/scroll_view.h"

namespace brisolt {

Handle<Group> RowList::add_row(double height) {
  const auto row = view_->content()->add_group({.x = view_->width() / 2, .y = bottom_ + height / 2});
  bottom_ += height + gap_;
  view_->set_scroll_size({view_->width(), bottom_});
  return row;
}

void RowList::clear() {
  view_->content()->clear();
  bottom_ = gap_;
  view_->set_scroll_size({view_->width(), 0});
}

}  // namespace brisolt
