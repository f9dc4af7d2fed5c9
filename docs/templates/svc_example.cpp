/*
 * Builds the example screen once and lets later calls change its text. `create` takes the
 * parameters, lays the background that suits the type, then the title and text, and last the way
 * out, so that it lies on top. `refresh` works on the text node that `create` left in `GUI`.
 */
#include "templates/svc_example.h"

#include "core/game.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"

namespace brisolt {

void svcExample::init(const Params& params) {
  type_ = params.type;
  val_ = params.val.value_or("Example");
}

void svcExample::refresh(const Params& params, bool keep) {
  if (!keep) init(params);
  if (params.val) GUI.example->set_text(*params.val);
}

void svcExample::create(const Params& params) {
  init(params);
  // What lies behind is out of reach: the whole screen for "SC", a veil that leaves for a box.
  if (full_screen()) {
    GR->add_rect({_W, _H}, {.fill = black}, {.x = centerX, .y = centerY})->swallow_touches();
  } else {
    open_dialog({.size = {972, 1728}}).image("interface/frame_var2.jpg", {.width = 972, .height = 1728});
  }
  GR->add_image("interface/title_scene.png", {.x = centerX, .y = SAFE_Y + _H * 0.043, .width = _W * 0.55,
                                              .height = _H * 0.07});
  GR->add_text("CAPTION", {.size = _H * 0.025}, {.x = centerX, .y = SAFE_Y + _H * 0.043});
  GUI.example = GR->add_text("", {.size = _H * 0.1}, {.x = centerX, .y = centerY, .name = "example"});
  // Must follow the making of the text node, which it fills. `keep` is set because `init` has
  // already run above.
  refresh(params, true);
  if (full_screen()) {
    add_frame({});  // With the back button on top.
  } else {
    // With `_W` 1080 and `_H` 1920 the side is 115.2, and the centre lies 38.4 + 57.6 = 96 inside
    // the box's right and top edges.
    const double side = _H * 0.06;
    const auto close = GR->add_image("interface/army/close.png",
                                     {.x = centerX + _W * 0.45 - _H * 0.02 - side / 2,
                                      .y = centerY - _H * 0.45 + _H * 0.02 + side / 2,
                                      .width = side,
                                      .height = side,
                                      .name = "close"});
    press(close, [this] { leave(); });
  }
}

}  // namespace brisolt
