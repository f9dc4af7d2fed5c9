#include "ui/kit/shop_header.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"

namespace brisolt {

void ShopCounters::update(const Game& game) const {
  ruby->set_text(ci_norm(game.CONFIG.res.of("ruby")));
  gold->set_text(ci_norm(game.CONFIG.res.of("gold")));
}

ShopCounters add_shop_counters(Game& game, const Handle<Group>& parent, const std::string& name_prefix) {
  const Metrics& m = game.metrics;
  const double plate_height = m._H * 0.075;
  const double plate_width = plate_height * 160 / 144;
  const double y = m.SAFE_Y + m._H * 0.05;
  const auto counter = [&](const std::string& kind, double from_right) {
    const double x = m.centerX + m._W / 2 - from_right;
    parent->add_image("interface/flag_" + kind + ".png",
                      {.x = x, .y = y, .width = plate_width, .height = plate_height});
    parent->add_image(kind == "ruby" ? "raw/ruby1.png" : "raw/gold.png",
                      {.x = x, .y = y + plate_height * 0.18, .fit_width = plate_width * 0.5});
    return parent->add_text(ci_norm(game.CONFIG.res.of(kind)),
                            {.font = font_dig, .size = m._H * 0.017, .color = colors::gold, .align = Align::center},
                            {.x = x, .y = y - plate_height * 0.25, .name = name_prefix + kind});
  };
  return {.ruby = counter("ruby", plate_width * 0.6), .gold = counter("gold", plate_width * 1.7)};
}

std::pair<Handle<Group>, Handle<Group>> add_shop_strip(Game& game, const Handle<Group>& parent, ShopPage current,
                                                       Action to_other) {
  const Metrics& m = game.metrics;
  const Mirror mirror(game);
  const double y = m.SAFE_Y + m._H * 0.2;
  const double width = m._W * 0.24;
  const double height = width * 76 / 300;
  const auto entry = [&](const char* name, double x, bool is_current) {
    const auto group =
        parent->add_group({.x = m.centerX + mirror.offset(x), .y = y, .name = std::string("strip_") + name});
    const auto face = group->add_image(is_current ? "interface/label_on.jpg" : "interface/label_off.jpg",
                                       {.width = width, .height = height});
    group
        ->add<ShadowedText>(
            {.text = game.TEXTS("obj_game_store", name),
             .style = {.font = font_title, .size = m._H * 0.019, .color = is_current ? rgb(0xffea00) : white}})
        ->shrink_to_fit({.width = width * 0.86});
    if (!is_current) on_press(game, face, {.action = to_other, .sound = "ui/scroll.mp3", .pressed_alpha = 0.7});
    return group;
  };
  auto item = entry("item", -m._W * 0.36, current == ShopPage::item);
  auto store = entry("store", -m._W * 0.12, current == ShopPage::store);
  return {std::move(item), std::move(store)};
}

std::vector<TabFaces> add_tab_strip(Game& game, const Handle<Group>& parent, double top,
                                    const std::vector<TabLabel>& labels, const std::function<void(int)>& select) {
  const Metrics& m = game.metrics;
  const Mirror mirror(game);
  const double width = m._W * 0.235;
  const double height = width * 96 / 256;
  const double y = top + height / 2 + m._H * 0.004;
  const double middle = (static_cast<double>(labels.size()) - 1) / 2;
  std::vector<TabFaces> faces;
  for (const TabLabel& tab : labels) {
    const int place = static_cast<int>(faces.size());
    const double x = m.centerX + mirror.offset((place - middle) * width);
    const auto off = parent->add_image("interface/tab_off.png",
                                       {.x = x, .y = y, .width = width, .height = height, .name = tab.name});
    const auto on = parent->add_image("interface/tab_on.png", {.x = x, .y = y, .width = width, .height = height});
    on->set_hit_testable(false);
    const auto label = parent->add<ShadowedText>(
        {.text = tab.text, .style = {.font = font_title, .size = m._H * 0.018, .color = white}},
        {.x = x, .y = y + height * 0.06});
    label->shrink_to_fit({.width = width * 0.86});
    label->set_hit_testable(false);
    on_touch_down(off, [select, place] { select(place); });
    faces.push_back({.on = on, .off = off});
  }
  return faces;
}

ShopDescription add_shop_description(Game& game, const Handle<Group>& parent) {
  const Metrics& m = game.metrics;
  const Mirror mirror(game);
  ShopDescription panel{.y = m.SAFE_Y + m._H * 0.895, .width = m._W * 0.96, .height = m._H * 0.19};
  const double x = m.centerX;
  panel.plate = parent->add_image("interface/description.png",
                                  {.x = x, .y = panel.y, .width = panel.width, .height = panel.height});
  panel.plate->swallow_touches();
  panel.name =
      parent->add_text("---", {.font = font_title, .size = m._H * 0.024, .color = colors::gold, .align = Align::center},
                       {.x = x, .y = panel.y - panel.height * 0.37});
  panel.desc = parent->add_text("---",
                                {.size = m._H * 0.017,
                                 .color = rgb(0xe8dcc0),
                                 .width = panel.width * 0.88,
                                 .height = panel.height * 0.3,
                                 .align = mirror.align(Align::left)},
                                {.x = x, .y = panel.y - panel.height * 0.1});
  return panel;
}

}  // namespace brisolt
