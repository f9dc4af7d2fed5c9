/*
 * Opens the device's file and colour dialogs and builds paths in the documents folder. Each dialog
 * gets its callback wrapped, and the wrapping itself puts a veil on the loading layer, so the
 * screen is covered before the dialog is asked for.
 */
#include "core/lib_files.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "ui/kit/veil.h"

namespace brisolt {

// A template because file and colour callbacks take different answers; the generic lambda passes
// either on.
template <typename Callback>
Callback libFiles::behind_veil(Callback on_done) {
  constexpr double barely_visible = 0.01;
  const Handle<Rect> veil = add_veil(game, game.SCENES.layer(Layer::loading), barely_visible);
  return scope.lifetime().guard([veil, on_done = std::move(on_done)](const auto& answer) {
    // The veil goes first, so `on_done` can open another dialog, which brings its own veil.
    veil->remove();
    call(on_done, answer);
  });
}

std::filesystem::path libFiles::in_documents(std::string_view name) const {
  return game.engine.settings.documents / name;
}

void libFiles::open_file(FileChoice choice, Pickers::OnFile on_done) {
  // `choice` is a copy, and the flag is set here whatever the caller put in it.
  choice.for_saving = false;
  game.engine.device.pickers().pick_file(choice, behind_veil(std::move(on_done)));
}

void libFiles::save_file(FileChoice choice, Pickers::OnFile on_done) {
  choice.for_saving = true;
  game.engine.device.pickers().pick_file(choice, behind_veil(std::move(on_done)));
}

void libFiles::get_color(Color initial, Pickers::OnColor on_done) {
  game.engine.device.pickers().pick_color(initial, behind_veil(std::move(on_done)));
}

}  // namespace brisolt
