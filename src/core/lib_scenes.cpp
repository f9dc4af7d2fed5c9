#include "core/lib_scenes.h"

#include <algorithm>

namespace brisolt {

void libScenes::open(Screen& screen, const Action& entry) {
  if (closing_all_ || is_showed(screen.key_)) return;
  open_.push_back(screen.key_);
  history_.push_back({screen.key_, HistoryEntry::Action::show});
  screen.begin_opening();
  entry();
  on_change.emit();
}

void libScenes::hide(Scene key) {
  if (std::erase(open_, key) > 0) screens_.at(key)->end_opening();
  history_.push_back({key, HistoryEntry::Action::hide});
  on_change.emit();
}

void libScenes::prev() {
  if (const auto key = top()) hide(*key);
}

void libScenes::hide_all() {
  closing_all_ = true;
  for (const Scene key : std::vector(open_)) hide(key);
  closing_all_ = false;
}

bool libScenes::is_showed(Scene key) const { return std::ranges::find(open_, key) != open_.end(); }

std::optional<Scene> libScenes::top() const { return open_.empty() ? std::nullopt : std::optional(open_.back()); }

}  // namespace brisolt
