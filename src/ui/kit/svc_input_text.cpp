#include "ui/kit/svc_input_text.h"

#include <algorithm>

#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "ui/kit/parent_or_stage.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr auto not_latin = "reg.msg.2";
constexpr auto too_short = "reg.msg.3";
constexpr auto too_long = "reg.msg.10";

bool is_latin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

/// Whether `text` is `whole` with one stretch taken out.
bool is_cut_from(const std::string& text, const std::string& whole) {
  const auto rest = std::ranges::mismatch(text, whole).in1;
  return text.size() < whole.size() && whole.ends_with(std::string_view(rest, text.end()));
}

}  // namespace

Handle<TextInput> svcInputText::create(Params params) {
  std::erase_if(inputs_, [](const auto& entry) { return !entry.second; });
  if (inputs_.contains(params.id)) {
    logging::error("INPUT TEXT ERROR: Не удалось создать вводимый текст, так как данный айдишник уже существет!!!");
    return {};
  }
  if (params.id.empty()) params.id = free_id();
  if (!params.size) params.size = _H * 0.03;

  const auto parent = parent_or_stage(game, params.gr);
  const auto input = parent->emplace<TextInput>(
      {.x = params.x.value_or(_W / 2), .y = params.y.value_or(_H / 2), .name = params.id}, params);
  on_touch_down(input->rect(), [this, id = params.id] {
    game.sound.click();
    show_input(id);
  });
  return inputs_[params.id] = input;
}

std::string svcInputText::free_id() const {
  std::size_t number = inputs_.size() + 1;
  while (inputs_.contains(std::to_string(number))) ++number;
  return std::to_string(number);
}

Handle<TextInput> svcInputText::text_box(const std::string& id) const {
  const auto found = inputs_.find(id);
  return found == inputs_.end() ? Handle<TextInput>() : found->second;
}

void svcInputText::remove(const std::string& id) { text_box(id)->remove(); }

void svcInputText::hide() {
  for (const auto& [id, input] : inputs_) input->remove();
}

std::string svcInputText::temp_id() const { return open_->params_.id; }

void svcInputText::show_input(const std::string& id) {
  const auto input = text_box(id);
  if (!input) return;
  hide_input();
  input->params_.gr->to_front();
  open_ = input;
  native = add_field(input.get()->params_);
  input->set_field(native);
  native->take_keyboard();
}

Handle<TextField> svcInputText::add_field(const Params& params) {
  const auto gr = game.SCENES.layer(Layer::input)->add_group({.name = "INPUT_TEXT"});
  on_touch_down(add_veil(game, gr, 0.005), [this] { hide_input(); });

  const double height = _H * (params.is_multiline ? 0.25 : 0.05);
  const double border = _H * 0.005;
  const Placement center{.x = FULL_W / 2, .y = SAFE_Y + (height + border) / 2};
  gr->add_rect({_W * 1.01, height},
               {.fill = black.with_alpha(params.tp_alpha), .stroke = params.tp_border_color, .stroke_width = border},
               center);

  // The Windows build writes in black, which needs the white of a desktop's field under it.
  const bool desktop_look = game.pInfo.is_win;
  const TextStyle style{.size = params.is_multiline ? *params.size : _H * 0.024,
                        .color = desktop_look ? black : params.color};
  return gr->add<TextField>({.size = {FULL_W, height - border},
                             .style = style,
                             .background = desktop_look ? white : transparent,
                             .keyboard = params.inputType,
                             .multiline = params.is_multiline,
                             .masked = params.secure,
                             .on_input = [this](const TextField::Event& event) { listener(event); }},
                            center);
}

void svcInputText::hide_input() {
  native->parent()->remove();
  const auto closed = std::exchange(open_, {});
  closed->set_field({});
  if (closed) call(closed.get()->params_.on_closed);
}

void svcInputText::listener(const TextField::Event& event) {
  if (event.phase == TextField::Event::Phase::editing) edit(event.text);
  if (event.phase == TextField::Event::Phase::submitted) submit();
}

void svcInputText::edit(const std::string& text) {
  const Params& params = open_.get()->params_;
  const char* refusal = nullptr;
  if (params.max_symbols && utf8::length(text) > *params.max_symbols) {
    refusal = too_long;
  } else if (params.latin && !std::ranges::all_of(text, is_latin)) {
    refusal = not_latin;
  }

  // Deleting is always allowed, or a value that came in against the rules could never be mended.
  if (!refusal && text.find_first_of(params.refused) != std::string::npos && !is_cut_from(text, params.text)) {
    return native->set_text(params.text);
  }
  if (!refusal || is_cut_from(text, params.text)) return open_->set_text(text);
  game.MINI_TIPS.show(game.TEXTS(refusal));
  native->set_text(params.text);
}

void svcInputText::submit() {
  const Params params = open_->params_;
  if (utf8::length(params.text) < params.min_symbols) game.MINI_TIPS.show(game.TEXTS(too_short));
  hide_input();
  call(params.event_ended);
}

}  // namespace brisolt
