/*
 * Lays a painted picture, four invisible step fields and a number field over each other in `box`.
 * A step is only reported through the caller's callbacks; nothing here writes the number
 * afterwards, so the caller puts the new amount into the field by the returned handle.
 */
#include "military/amount_bar.h"

#include <fmt/format.h>

#include <utility>

#include "core/game.h"
#include "engine/scene/group.h"
#include "ui/kit/hold.h"
#include "ui/kit/look.h"
#include "ui/kit/pane.h"
#include "ui/kit/svc_input_text.h"

namespace brisolt {
namespace {

constexpr double bar_width = 820;
constexpr Millis step_period = 60;

/// The step fields across the bar, as shares of its width.
struct StepField {
  Amount step;
  double at;
};
// On a bar 820 wide the shares 0.1 and 0.26 give centres at -328 and -196.8. They lie 131.2 apart
// and each field is 119.2 wide, which leaves 12 between neighbours.
constexpr StepField step_fields[] = {{-100, 0.1}, {-10, 0.26}, {10, 0.74}, {100, 0.9}};

}  // namespace

Handle<TextInput> add_amount_bar(Game& game, const Pane& box, AmountBar bar) {
  box.image(bar.picture, {.width = bar_width, .height = 124});
  for (const StepField& field : step_fields) {
    // The steps are painted on the bar from left to right in every language, so their fields are not mirrored.
    const auto button = box.group->add_rect(
        {bar_width * 0.16 - 12, 96}, {.fill = transparent},
        {.x = bar_width * (field.at - 0.5), .name = fmt::format("{}{}", bar.step_name, field.step)});
    // `step` and `enabled` must stay whole in `bar`, since all four fields take them in turn; only
    // `on_closed`, used once, is moved out after the loop.
    on_hold(
        game, button, [step = bar.step, by = field.step] { return step(by); }, step_period, bar.enabled);
  }
  return game.INPUT_TEXT.create({.id = bar.input_id,
                                 .gr = box.group,
                                 .text = "0",
                                 .x = 0,
                                 .y = 0,
                                 .width = bar_width * 0.3,
                                 .height = 90,
                                 .align = Align::center,
                                 .font = font_dig,
                                 .size = 50,
                                 .color = white,
                                 .inputType = Keyboard::number,
                                 .max_symbols = 4,
                                 .on_closed = std::move(bar.on_closed)});
}

}  // namespace brisolt
