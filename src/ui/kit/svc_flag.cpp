#include "ui/kit/svc_flag.h"

#include "core/game.h"
#include "data/texts.h"
#include "engine/scene/group.h"

namespace brisolt {
namespace {

/// The cloth's pictures are this much larger than the pole's.
constexpr double cloth_oversize = 1.35;

std::string canvas_img(int number) { return fmt::format("flag_{}", number); }
std::string emblem_img(int number) { return fmt::format("emblem{}", number); }
std::string picture(const std::string& img) { return "flags/" + img + ".png"; }

}  // namespace

Handle<Group> svcFlag::create(const Params& params) const {
  const FlagCode code = parse_flag_code(params.hex).value_or(FlagCode{});
  const Scale scale = scale_of(params);
  const Scale cloth_scale{scale.x / cloth_oversize, scale.y / cloth_oversize};
  const std::string canvas = canvas_img(flag_canvases[code.canvas - 1]);

  const auto flag = params.gr->add_group({.x = params.x, .y = params.y});
  flag->add_image(picture("stick_1"), {.scale = scale});
  const auto cloth = flag->add_image(picture(canvas), {.scale = cloth_scale});
  // The cloth and the emblem are painted grey, so a tint colours them just as a monotone filter would. A tint lies in
  // the vertices, which lets a row of flags go in one draw call.
  cloth->set_color(flag_colors[code.canvas_color - 1]);
  if (params.func) cloth->on_touch(params.func);
  flag->add_image(picture(canvas + "_k"), {.scale = cloth_scale});
  flag->add_image(picture(emblem_img(flag_emblems[code.emblem - 1])), {.scale = scale.x * flag_zooms[code.zoom - 1]})
      ->set_color(flag_colors[code.emblem_color - 1]);
  return flag;
}

Scale svcFlag::scale_of(const Params& params) const {
  if (params.width && params.height) return {*params.width / base_size.width, *params.height / base_size.height};
  if (params.width) return *params.width / base_size.width;
  if (params.height) return *params.height / base_size.height;
  return params.scale.value_or(_H * 0.0007);
}

std::vector<svcFlag::PictureOption> svcFlag::getCanvas() const {
  std::vector<PictureOption> list;
  list.reserve(std::size(flag_canvases));
  for (const int number : flag_canvases) list.push_back({canvas_img(number), option_name("form_title", list.size())});
  return list;
}

std::vector<svcFlag::PictureOption> svcFlag::getEmblem() const {
  std::vector<PictureOption> list;
  list.reserve(std::size(flag_emblems));
  for (const int number : flag_emblems) list.push_back({emblem_img(number), option_name("image_title", list.size())});
  return list;
}

std::vector<svcFlag::ZoomOption> svcFlag::getZoom() const {
  std::vector<ZoomOption> list;
  list.reserve(std::size(flag_zooms));
  for (const double zoom : flag_zooms) list.push_back({zoom, option_name("scale_title", list.size())});
  return list;
}

std::string svcFlag::option_name(const char* title, std::size_t index) const {
  return fmt::format("{} {}", game.TEXTS("obj_constructor", title), index + 1);
}

}  // namespace brisolt
