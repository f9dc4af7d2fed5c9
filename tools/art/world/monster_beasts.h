/*
 * Declares functions that each return a complete Beast by value, which a caller can go on
 * adjusting without affecting others. with_patches() takes such a body and returns it with its
 * patches recoloured.
 */
#pragma once

// The bodies that four-legged monsters share.

#include "art/kit/figures/beast.h"

namespace brisolt::art::figures {

Beast wolf(Color fur);
Beast hound(Color fur, int heads);
Beast bear(Color fur);
Beast boar(Color fur);
Beast rhino(Color hide);
Beast bull(Color coat);
Beast cat(Color fur, Color spots);
Beast lion(Color fur, Color mane, Wings wings);
Beast griffin(Color fur, Color feathers);
Beast stag(Color coat, Horns horns);
Beast unicorn();
Beast camel();
Beast lizard(Color scales, Color spines);
Beast dragon(Color scales, Color wings);
Beast with_patches(Beast beast, Color patches);

}  // namespace brisolt::art::figures
