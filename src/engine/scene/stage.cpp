/*
 * Holds what a scene's nodes share: the picture and font libraries, the root and overlay groups,
 * and the list of removed nodes awaiting release. Removal and freeing are separate steps, so a
 * node can be removed from its own listener; `sweep` frees the memory later.
 */
#include "engine/scene/stage.h"

#include "engine/engine.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/group.h"
#include "engine/text/font_library.h"

namespace brisolt {

namespace {

// Leaves out the group itself: two children, one of them a group of three, count as 5.
std::size_t count_below(const Group& group) {
  std::size_t count = group.nodes().size();
  for (const auto& child : group.nodes()) {
    if (const Group* inner = child->as_group()) count += count_below(*inner);
  }
  return count;
}

}  // namespace

Stage::Stage(Engine& engine, const EngineSettings& settings, MissingAssets& missing, SharedPictures* pictures)
    : engine_(engine),
      pictures_(std::make_unique<PictureLibrary>(settings.assets / "images", settings.documents, missing, pictures)),
      fonts_(std::make_unique<FontLibrary>(settings.assets / "fonts", missing)),
      root_(std::make_unique<Group>(*this)),
      overlay_(std::make_unique<Group>(*this)) {}

// Defined here because the owning pointers need the complete types. Members go in reverse order,
// so both groups and the removed nodes are destroyed before the libraries.
Stage::~Stage() = default;

Engine& Stage::engine() const { return engine_; }

// A further call restarts the wait from the present time.
void Stage::await_pictures() { pictures_awaited_since_ = engine_.clock.steady(); }

Handle<Group> Stage::root() const { return Handle<Group>(*root_); }

Handle<Group> Stage::overlay() const { return Handle<Group>(*overlay_); }

void Stage::set_default_font(std::string font) { fonts_->set_default(std::move(font)); }

void Stage::set_right_to_left(bool right_to_left) { right_to_left_ = right_to_left; }

std::optional<Size> Stage::picture_size(std::string_view picture) {
  const Picture& found = pictures_->look_up(picture);
  return found.available() ? std::optional(found.size()) : std::nullopt;
}

void Stage::forget_picture(std::string_view picture) {
  pictures_->refresh(picture);
  // No node has changed, so the new revision is what marks the scene as different.
  ++revision_;
}

std::size_t Stage::node_count() const { return count_below(*root_) + count_below(*overlay_); }

// Each round takes the list out before freeing it, so nodes removed meanwhile go into a fresh
// list, not the one being emptied. The loop ends once a round adds none.
void Stage::sweep() {
  // What a listener has captured may remove further nodes as it goes.
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

void Stage::clear() {
  overlay_->clear();
  root_->clear();
  // Frees what the two groups have just given up, so the condition of `sweep` applies to this call
  // too.
  sweep();
}

}  // namespace brisolt
