/*
 * Sound calls have no effect, and the text input reports itself as not showed, so hiding it needs
 * no work.
 */
#include "ui/kit/svc_input_text.h"
#include "ui/svc_sound.h"

namespace brisolt {

void svcSound::play(const Params&) {}
void svcSound::stop(Channel) {}
void svcSound::setVolume(double, Channel) {}
void svcSound::set_indicator(Step) {}

bool svcInputText::showed() const { return false; }
void svcInputText::hide_input() {}

}  // namespace brisolt
