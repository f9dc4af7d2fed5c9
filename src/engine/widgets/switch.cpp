/*
 * Flips between two pictures when a press is released on it. The new state and picture are in
 * place before the listener is called, so is_on() already agrees with its argument.
 */
#include "engine/widgets/switch.h"

namespace brisolt {

Switch::Switch() = default;

Switch::Switch(Stage& stage, Options options) : Pressable(stage), options_(std::move(options)) {
  face_ = add_image(options_.on ? options_.on_picture : options_.off_picture);
  if (options_.size) face_->set_size(*options_.size);
}

bool Switch::is_on() const { return options_.on; }

void Switch::set_on(bool on) {
  options_.on = on;
  face_->set_picture(on ? options_.on_picture : options_.off_picture);
}

void Switch::released() {
  set_on(!is_on());
  call(options_.on_change, is_on());
}

}  // namespace brisolt
