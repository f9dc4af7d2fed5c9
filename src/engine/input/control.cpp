/*
 * Makes a control swallow touches, and checks for a stage before it goes through the engine to ask
 * for the keyboard or look who has it.
 */
#include "engine/input/control.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace brisolt {

Control::Control(Stage& stage) : Group(stage) { swallow_touches(); }

Engine& Control::engine() const { return stage()->engine(); }

void Control::take_keyboard() {
  if (stage()) engine().input.give_keyboard(Handle<Control>(*this));
}

bool Control::has_keyboard() const { return stage() && engine().input.keyboard_.get() == this; }

}  // namespace brisolt
