/*
 * Keeps the open screens as an ordered list of keys, the last being the one on top, and gives each
 * layer of the stage its group. Opening and hiding both change the list first, then the screen,
 * then the history's readers hear of it through `on_change`. The back step and the closing of
 * everything go through the same `hide`.
 */
#include "core/lib_scenes.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/seen.h"
#include "engine/scene/stage.h"

namespace brisolt {

libScenes::libScenes(Game& owner) : Component(owner) { layer(Layer::screens); }

Handle<Group> libScenes::layer(Layer layer) const {
  static constexpr std::array<const char*, layer_count> names{"screens",  "amounts", "cards", "boxes",
                                                              "tutorial", "toasts",  "input", "loading"};
  // One empty handle sends every layer through the loop: the lost ones are made, and all are
  // inserted in the enum's order, since a group added alone would come last.
  if (std::ranges::any_of(layers_, [](const Handle<Group>& each) { return !each; })) {
    const Handle<Group> root = game.engine.stage.root();
    for (std::size_t i = 0; i < layer_count; ++i) {
      if (!layers_[i]) layers_[i] = root->add_group({.name = std::string("layer of ") + names[i]});
      root->insert(layers_[i]);
    }
  }
  return layers_[static_cast<std::size_t>(layer)];
}

Handle<> libScenes::control(Scene key, std::string_view name) const {
  const auto screen = screens_.find(key);
  if (screen == screens_.end() || !screen->second->showed()) return {};
  return screen->second->GR->find(name);
}

std::optional<Bounds> libScenes::control_bounds(Scene key, std::string_view name) const {
  return seen_bounds(control(key, name));
}

void libScenes::open(Screen& screen, const Action& entry) {
  // The second test keeps a key in `open_` at most once.
  if (closing_all_ || is_showed(screen.key_)) return;
  // A box stays over the screens that open while it waits for its answer, as it is drawn over them: what is seen on
  // top is what the back key closes.
  auto place = open_.end();
  // With a town and a box open, a new ordinary screen goes between them: [town, new, box]. A new
  // box goes to the end.
  if (!screen.over_cards()) {
    while (place != open_.begin() && screens_.at(*std::prev(place))->over_cards()) --place;
  }
  open_.insert(place, screen.key_);
  history_.push_back({screen.key_, HistoryEntry::Action::show});
  screen.begin_opening(screen.over_cards() ? Layer::boxes : Layer::screens);
  // The entry runs when the screen already counts as open, and listeners hear only after it has
  // returned.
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
  // Walks a copy, because `hide` erases from `open_`.
  for (const Scene key : std::vector(open_)) hide(key);
  closing_all_ = false;
}

bool libScenes::is_showed(Scene key) const { return std::ranges::find(open_, key) != open_.end(); }

std::optional<Scene> libScenes::top() const { return open_.empty() ? std::nullopt : std::optional(open_.back()); }

}  // namespace brisolt
