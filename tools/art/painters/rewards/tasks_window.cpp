#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

void declare_chests(Catalogue& catalogue) {
  // Above the marks 6, 8 and 10 of the bar: 0.075 of the screen height, 144 at 1920.
  constexpr int size = 160;
  catalogue.picture("interface/tasks/tasks_chest.png", size, size,
                    [](Canvas& canvas) { chest(canvas, canvas.box().inset(8), {.bands = material::gold}); });
  catalogue.picture("interface/tasks/tasks_chest_fade.png", size, size, [](Canvas& canvas) {
    chest(canvas, canvas.box().inset(8), {.wood = palette::iron, .bands = material::iron});
  });
  catalogue.picture("interface/tasks/task_chest_opened.png", size, size,
                    [](Canvas& canvas) { chest(canvas, canvas.box().inset(8), {.bands = material::gold, .open = 1}); });
}

}  // namespace

void declare_rewards_tasks_window(Catalogue& catalogue) {
  catalogue.picture("interface/tasks/background.jpg", 1080, 1920,
                    [](Canvas& canvas) { backdrop(canvas, Surface::slate, palette::slate.darker(0.2)); });
  // Each tab is 0.46 of the screen wide and 0.056 of its height high.
  declare_tabs(catalogue, "interface/tasks/tasks_book_active.png", "interface/tasks/tasks_bookmark_off.png", 500, 108);
  catalogue.picture("interface/tasks/tasks_line.png", 1000, 14,
                    [](Canvas& canvas) { separator(canvas, canvas.box()); });
  // The daily bar, 0.82 of the screen wide.
  catalogue.picture("interface/tasks/tasks_progress_bar.png", 900, 50,
                    [](Canvas& canvas) { bar_track(canvas, canvas.box()); });
  catalogue.picture("interface/tasks/tasks_progress_filler.png", 880, 34,
                    [](Canvas& canvas) { bar_fill(canvas, canvas.box(), palette::gold); });
  // The track of a special task's progress, 0.42 of the screen wide.
  catalogue.picture("interface/tasks/progress_track.png", 460, 50,
                    [](Canvas& canvas) { bar_track(canvas, canvas.box()); });
  declare_chests(catalogue);
  // Every second row of the daily list: 0.94 of the screen wide, 0.058 of its height high.
  catalogue.picture("interface/tasks/tasks_colorbar.jpg", 1016, 112, [](Canvas& canvas) {
    canvas.fill(Paint(palette::slate.darker(0.2)));
    band(canvas, canvas.box(), Color{0x495669, 0.9});
  });
  declare_icon(catalogue, "interface/tasks/tasks_ok.png", 80, {.glyph = "check-mark", .material = material::gold});
  catalogue.picture("interface/tasks/tasks_panel_gift.png", 420, 320, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(4), {.surface = Surface::slate, .rim_width = 4, .radius = 18});
  });
  // The headers of the two sections of the special tab, 0.94 of the screen wide.
  for (const auto& [name, color] :
       {std::pair{"task_bar_active", Color(0x2c4a70)}, {"task_bar_done", Color(0x2f5a2c)}}) {
    catalogue.picture(std::string("interface/tasks/") + name + ".jpg", 1000, 108, [color = color](Canvas& canvas) {
      canvas.fill(Paint(palette::slate.darker(0.2)));
      plate(canvas, canvas.box().inset(2), {.surface = Surface::slate, .color = color, .rim_width = 3, .radius = 8});
    });
  }
  catalogue.picture("interface/tasks/open_close_btn.png", 80, 80, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral});
    emboss(canvas, chevron_sign(canvas.box().scaled(0.45), pi / 2), material::gold, {.shadow = 1});
  });
  // The reward button of a finished task: 0.2 of the screen wide.
  declare_button(catalogue, "interface/tasks/btn_reward_normal.png", "interface/tasks/btn_reward_hit.png", 220, 92,
                 {.color = role::confirm});
}

}  // namespace brisolt::art
