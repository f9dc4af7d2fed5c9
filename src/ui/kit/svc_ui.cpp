/*
 * Builds the engine's slider and text field over the game's pictures, and sets the look of the
 * system dialogs on construction. Both builders make a group at the requested place, put the
 * background in it first and the widget after, and return the two handles together, so that moving
 * the group moves both.
 */
#include "ui/kit/svc_ui.h"

#include "core/game.h"
#include "engine/engine.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/system_dialogs.h"
#include "ui/kit/materials.h"

namespace brisolt {

svcUI::svcUI(Game& game) : Component(game) { game.engine.dialogs.set_look(materials::alert(_H)); }

ImageSlider svcUI::createSlider(const SliderParams& params) const {
  const auto gr = params.group->add_group({.x = params.x, .y = params.y});
  gr->add_image("interface/strip_slide.png", {.scale = params.canvas_scale.value_or(_H * 0.00045)});
  const double handle = params.slider_scale.value_or(_H * 0.05);
  // `event` gets the value but not the touch phase, so it can't tell a drag under way from its
  // end.
  return {gr, gr->add<Slider>({.width = params.width.value_or(_H * 0.33),
                               .knob_picture = "interface/slider.png",
                               .knob_size = {handle, handle},
                               .value = params.value,
                               .on_change = [event = params.event](int value, TouchPhase) { call(event, value); }},
                              {.y = _H * -0.002, .name = params.id})};
}

TextBox svcUI::createTextBox(const TextBoxParams& params) const {
  const auto gr = params.group->add_group({.x = params.x, .y = params.y});
  if (params.bg) {
    gr->add_image(params.bg->img, {.scale = params.bg->scale});
  } else {
    add_nine_patch(gr, materials::paper_field(_H), {params.width, params.height});
  }
  // Without a size the letters take 0.6 of the field's height: 30 for a field 50 high.
  const TextStyle style{
      .size = params.size.value_or(params.height * 0.6), .color = params.color, .align = params.align};
  // The field's own background is transparent so that the picture or nine-patch beneath shows
  // through.
  return {gr, gr->add<TextField>({.size = {params.width, params.height},
                                  .text = params.text,
                                  .style = style,
                                  .background = transparent,
                                  .keyboard = params.type,
                                  .on_input = params.event})};
}

}  // namespace brisolt
