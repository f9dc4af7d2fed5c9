/*
 * Paints four mock screens of the game side by side from the pictures of the jobs, to show how
 * they look together. Each screen is drawn in its own full-size coordinates, while
 * `paint_style_sheet` shifts, shrinks and clips it into its place on the sheet. All drawing of
 * pictures goes through `put` and `picture`, which paints a picture on first use and keeps it for
 * the later screens. Later calls cover earlier ones, so the order within a screen is its layering.
 */
#include "art/runner/style_sheet.h"

#include <map>
#include <stdexcept>

#include "art/kit/lettering.h"
#include "art/kit/random.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

constexpr Box screen{0, 0, 1080, 1920};

class MockScreens {
 public:
  MockScreens(Canvas& canvas, const std::vector<Job>& jobs) : canvas_(canvas), jobs_(jobs) {}

  void title() {
    put("interface/bg.jpg", screen.center(), 1440);
    put("interface/brisolt_title.png", {540, 1344}, 1360);
    put("interface/pb2.png", {540, 1618}, 963);
    // The red bar has to come between the two pictures, so that it covers the first and is covered
    // by the second.
    canvas_.fill(rect({184, 1594, 480, 49}), Color{0x920000, 0.8});
    put("interface/pb1.png", {540, 1618}, 963);
  }

  void town() {
    canvas_.fill(palette::grass);
    canvas_.grain(rect(screen), 0.04, {120, 60});
    put("town/builds/castle_2.png", {540, 580}, 700);
    put("town/builds/barracks_1.png", {270, 1010}, 500);
    put("town/builds/stables_1.png", {800, 1030}, 500);
    put("town/builds/food_farm_1.png", {540, 1290}, 500);
    put("town/npc/guard_90.png", {540, 1640}, 760);
    panels("map");
  }

  void world() {
    constexpr Point cell{639, 369};
    constexpr const char* tiles[] = {"M1", "M3", "F1", "F4", "F2", "G4", "G1", "G2", "G6", "F6", "G3", "G7"};
    canvas_.fill(palette::grass);
    // The fixed seed gives the same map on each run.
    Random random(1);
    for (int row = 0; row < 12; ++row) {
      for (int column = 0; column < 3; ++column) {
        // The list is ordered from the top of the screen to the bottom. A row takes its own tile
        // or the next one, and the limit of 11 keeps the last row inside the list.
        const std::string name = std::string("area/_") + tiles[std::min(row + random.below(2), 11)] + ".png";
        // Odd rows shift by half a cell and rows are half a cell apart, which makes the diamonds
        // interlock. Row 2 starts at x = -0.15 * 639, about -96, and row 3 at 0.35 * 639, about
        // 224.
        put(name, {(column + row % 2 / 2.0 - 0.15) * cell.x, row * cell.y / 2}, picture(name).width());
      }
    }
    put("building/castles/20.png", {540, 880}, 525);
    message_box({540, 1410});
    panels("town");
  }

  void window() {
    cover(canvas_, rect(screen), Surface::damask);
    int index = 0;
    for (const char* key :
         {"gold", "ruby", "food", "wood", "cotton", "ore_1", "metal_1", "metal_2", "metal_3", "clouth_1", "clouth_2",
          "clouth_3", "stone_green", "stone_blue", "stone_red", "stone_viol"}) {
      // Sixteen goods in eight columns fill two rows. Index 9 is row 1, column 1, and lands at
      // {110 + 123, 220 + 125} = {233, 345}.
      put(std::string("raw/") + key + ".png", in_grid(index++, 8, {110, 220}, {123, 125}), 124);
    }
    index = 0;
    for (const char* key : {"chest_3", "potion_heal_m", "boost_b60", "vip_3", "gift_2", "skin2"}) {
      put(std::string("items/") + key + ".png", in_grid(index++, 6, {130, 520}, {164, 0}), 164);
    }
    put("interface/frame/sep.png", {540, 650}, 1037);
    // Thirty flags fill five rows of six, and the index also picks the cloth, colours and emblem
    // of each.
    for (index = 0; index < 30; ++index) flag(index, in_grid(index, 6, {125, 810}, {166, 232}));
    put("interface/title.jpg", {540, 76}, 1080);
    text("Flags and goods", {540, 76}, 48, palette::white);
    // The frame comes after the contents and the title so that it lies over their edges, and the
    // back button goes on top of it.
    put("interface/frame/new_frame.png", screen.center(), 1080);
    put("interface/frame/go_back.png", {82, 75}, 125);
  }

 private:
  // Counts from 0, along a row first and then down. `first` is the centre of the first cell, not
  // its corner.
  static Point in_grid(int index, int columns, Point first, Point step) {
    const auto [row, column] = std::div(index, columns);
    return first + Point{column * step.x, row * step.y};
  }

  // Only the first button differs between screens: the town offers the map, and the map offers the
  // town.
  void panels(const std::string& first_button) {
    canvas_.draw(picture("interface/upper_panel/upper_background.jpg"), {127, 0, 972, 190});
    int index = 0;
    for (const char* key : {"wood", "ore_1", "metal_1", "gold", "food", "cotton", "clouth_1", "ruby"}) {
      const Point at = in_grid(index++, 4, {273, 52}, {211, 87});
      put("interface/upper_panel/under_rss.png", at, 97);
      put(std::string("raw/") + key + ".png", at, 81);
      // The index was already raised when the position was taken, so the amounts run from 7.5k to
      // 56.5k.
      text(std::to_string(index * 7) + ".5k", at + Point{103, 0}, 35, palette::white);
    }
    put("interface/upper_panel/under_power.png", {613, 220}, 324);
    put("interface/upper_panel/icon_power.png", {543, 217}, 46);
    text("48.21k", {652, 217}, 39, 0xc9ffff);
    put("interface/upper_panel/icon_throne.png", {1034, 236}, 92);
    for (const char* layer : {"skins/avatar1.png", "interface/fr_avatar.png"}) put(layer, {94.5, 94.5}, 189);
    put("interface/vip/vip_active.png", {94.5, 215}, 246);
    text("VIP 3", {94.5, 215}, 32, 0xf9ff99);

    put("interface/down_pannel.jpg", {540, 1853}, 1080);
    index = 0;
    for (const std::string& key : {first_button, {"mails"}, {"items"}, {"alliance"}, {"market"}, {"event"}}) {
      const Point at = in_grid(index++, 6, {97, 1824}, {177, 0});
      put("interface/btn_" + key + ".png", at, 131);
      text(key, at + Point{0, 66}, 38, palette::white, Face::serif_bold);
    }
  }

  void message_box(Point center) {
    put("interface/msg_box.png", center, 1048);
    text("A call to arms:", center + Point{-305, -245}, 42, palette::black);
    text("Shall the army march at dawn?", center, 45, palette::black);
    // The sign puts one button 215 to the left of the centre and the other 215 to the right.
    for (const auto& [side, color, label] : {std::tuple{-1, "green", "March"}, {1, "red", "Wait"}}) {
      const Point at = center + Point{side * 215.0, 282};
      put(std::string("interface/msg_btn_") + color + ".png", at, 294);
      text(label, at, 40, palette::white);
    }
  }

  void flag(int index, Point center) {
    constexpr double width = 200;
    constexpr Color cloths[] = {0xcc3200, 0x336600, 0x3333ff, 0x660033, 0x00cccc, 0x6600cc, 0x606060};
    // The cloth changes with each row of six. There are seven colours to six columns, so each
    // colour moves one column to the left from row to row: index 7, in row 1, has cloth 2 and the
    // first colour again.
    const std::string cloth = "flags/flag_" + std::to_string(1 + index / 6 % 2);
    put("flags/stick_1.png", center, width);
    put_tinted(cloth + ".png", center, width, cloths[index % 7]);
    put(cloth + "_k.png", center, width);
    put_tinted("flags/emblem" + std::to_string(index + 1) + ".png", center, width / 2,
               index % 2 == 0 ? 0xffff33 : 0xffffff);
  }

  // The picture is drawn twice, first in a tinted layer and then multiplied over it, so that its
  // darker parts shade the tint while white parts leave it unchanged.
  void put_tinted(const std::string& name, Point center, double width, Color tint) {
    canvas_.layer({.tint = tint}, [&] { put(name, center, width); });
    put(name, center, width, Blend::multiply);
  }

  void put(const std::string& name, Point center, double width, Blend blend = Blend::normal) {
    const Canvas& source = picture(name);
    // The height follows from the width and the proportions of the picture, so nothing is
    // distorted.
    canvas_.draw(source, Box::around(center, width, width * source.height() / source.width()), 1, blend);
  }

  void text(const std::string& words, Point center, double size, Color color, Face face = Face::sans_bold) {
    const Path line = lettering(words, size, face);
    // Text is centred sideways by its outline. Vertically the baseline goes 0.35 of the size below
    // the centre, 14 for a size of 40, so words with and without tails line up.
    canvas_.fill(line.moved(center + Point{-line.bounds().center().x, size * 0.35}), color);
  }

  // The returned reference stays valid while more pictures are added, because a std::map does not
  // move its elements.
  const Canvas& picture(const std::string& name) {
    if (const auto known = painted_.find(name); known != painted_.end()) return known->second;
    // Jobs carry the prefix "images/", which the names used by the screens leave out.
    const auto job = std::ranges::find(jobs_, "images/" + name, [](const Job& each) { return each.asset.name; });
    if (job == jobs_.end()) throw std::runtime_error("the style sheet needs " + name);
    return painted_.emplace(name, job->asset.paint()).first->second;
  }

  Canvas& canvas_;
  // Both are references, so the canvas and the jobs must outlive this object.
  const std::vector<Job>& jobs_;
  std::map<std::string, Canvas> painted_;
};

}  // namespace

Canvas paint_style_sheet(const std::vector<Job>& jobs) {
  constexpr int gap = 16;
  constexpr int width = 540;
  constexpr int height = 960;
  const auto screens = {&MockScreens::title, &MockScreens::town, &MockScreens::world, &MockScreens::window};
  // Four screens with a gap around each give 16 + 4 * 556 = 2240 by 992.
  Canvas sheet(gap + static_cast<int>(screens.size()) * (width + gap), height + 2 * gap);
  sheet.fill(palette::slate.darker(0.6));
  // One object serves all the screens, so a picture that several of them use is painted once.
  MockScreens mock(sheet, jobs);
  Point corner{gap, gap};
  for (const auto paint : screens) {
    // The scale is 540 / 1080 = 0.5, which also turns 1920 into the 960 of `height`; the three
    // sizes have to keep that proportion. The clipping stops map tiles that run over the edge from
    // spilling onto the next screen.
    sheet.placed({.at = corner, .scale = width / screen.w},
                 [&] { sheet.clipped(rect(screen), [&] { (mock.*paint)(); }); });
    corner.x += width + gap;
  }
  return sheet;
}

}  // namespace brisolt::art
