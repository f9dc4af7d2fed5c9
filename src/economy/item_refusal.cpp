/*
 * Fills the box from one list of texts, in order title, message and button caption, so the list
 * needs three entries: `at` throws on a shorter one.
 */
#include "economy/item_refusal.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "ui/boxes/svc_message.h"

namespace brisolt {

void show_item_refused(Game& game) {
  const auto texts = game.TEXTS.list("gui.use_item_error_1");
  game.SCENES.show(&svcMessage::show, {.title = texts.at(0),
                                       .text = texts.at(1),
                                       .align = Align::left,
                                       .btn = {{"canceled", texts.at(2)}},
                                       .is_top = true});
}

}  // namespace brisolt
