/*
 * Shows the buildings that an empty slot can be offered, and leads from a choice to the box that
 * confirms it. Rows come from the creation rules: an available one gets two buttons, another gets
 * the reasons why it is closed. Pressing the build button closes this window and goes on to
 * show_buy, which checks for the military centre and then for the resources. The building itself
 * is ordered only by the action of that box's "yes" button.
 */
#include "town/windows/svc_create_build.h"

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "panels/svc_down_panel.h"
#include "town/lib_town.h"
#include "town/rules/building_costs.h"
#include "town/rules/building_kinds.h"
#include "town/rules/building_times.h"
#include "town/rules/town_regulation.h"
#include "town/windows/svc_info_build.h"
#include "town/windows/window_parts.h"
#include "tutorial/tutorial_core.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/look.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/task_ring.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

constexpr double window_width = 1000;
constexpr double row_pitch = 216;
constexpr Size row_size{940, 200};
constexpr double text_start = -215;
constexpr double button_side = 128;

ShapeStyle dark_box(double alpha, double trim_alpha) {
  return {.fill = black.with_alpha(alpha),
          .stroke = colors::gold.with_alpha(trim_alpha),
          .stroke_width = 3,
          .corner_radius = 26};
}

}  // namespace

// Worked out from the present buildings at each call, so the list is not kept between openings.
std::vector<svcCreateBuild::Row> svcCreateBuild::get_list(int slot) const {
  return creation_list(game.CONFIG.buildings, game.REFERENCE, slot);
}

void svcCreateBuild::show_wnd(const int& slot) {
  // Drops the handles from an earlier opening, so that a row without buttons this time can't leave
  // an old one in the tables.
  GUI = {};
  const auto rows = get_list(slot);
  // One pitch more than there are rows, to hold the title: three rows make a height of 864.
  const Size size{window_width, row_pitch * static_cast<double>(rows.size() + 1)};
  const double top = -size.height / 2;
  const Pane window = open_dialog({.size = size, .veil = 0.4});
  window.rect(size, dark_box(0.5, 1))->swallow_touches();
  window.image("interface/title_scene.png", {.y = top + 92, .width = 760, .height = 150});
  window.label(game.TEXTS("town_obj.create_build.capt_wnd"),
               {.y = top + 88, .size = 46, .color = colors::gold, .room = 520, .font = font_title});

  int number = 0;
  for (const Row& row : rows) {
    ++number;
    // For three rows top is -432, and the row middles fall at -129.6, 86.4 and 302.4. The last row
    // ends at 402.4, inside the lower edge at 432.
    draw_row(window.part({.y = top + row_pitch * (number + 0.4)}), row, number);
  }
  // Has to follow the loop, which fills btn_build. The ring goes to the row that matches the
  // active task.
  highlight(GUI.btn_build.of(row_of_task(game.SCENES.get<svcDownPanel>().active_task.id, slot)));
}

// An available row keeps its name centred and narrow, with room for the buttons on the right.
// Otherwise the name moves up by 48 to leave space for the notes, and may run wider.
void svcCreateBuild::draw_row(const Pane& pane, const Row& row, int number) {
  const bool available = row.available();
  const std::string_view kind = B2ID(row.type);
  pane.rect(row_size, available ? dark_box(0.7, 0.55) : dark_box(0.5, 0.15));
  set_grey(draw_building(pane, building_picture(kind), {-350, 0}, 184), available);
  pane.label(game.TEXTS("town_obj.capt", kind), {.x = text_start,
                                                 .y = available ? 0.0 : -48,
                                                 .size = 42,
                                                 .color = available ? colors::gold : grey(0.65),
                                                 .room = available ? 380.0 : 650,
                                                 .align = Align::left,
                                                 .font = font_title});
  available ? draw_buttons(pane, row, number) : draw_notes(pane, row);
}

// The two conditions are checked separately, so a row can show both notes, at heights 10 and 56.
// Each ends with the figure that the row asks for.
void svcCreateBuild::draw_notes(const Pane& pane, const Row& row) {
  Pane::Words note{.x = text_start, .y = 10, .size = 34, .color = rgb(0xff6a58), .room = 650, .align = Align::left};
  const auto add_note = [&](const char* text, int figure) {
    pane.label(game.TEXTS("town_obj.create_build", text) + std::to_string(figure), note);
    note.y += 46;
  };
  if (!row.flag_count) add_note("count_n", row.max_count);
  if (!row.flag_level) add_note("level_n", row.min_level);
}

// The row's number goes into both the table key and the node's name: row 2 has "btn_build_2".
// Numbers count the unavailable rows too, so they may have gaps.
void svcCreateBuild::draw_buttons(const Pane& pane, const Row& row, int number) {
  const auto add_button = [&](const std::string& picture, double x, const std::string& name, Action action) {
    const auto button = pane.image("town/buttons/" + picture + ".png",
                                   {.x = x, .fit_width = button_side, .name = name + std::to_string(number)});
    press(button, std::move(action));
    return button;
  };
  // The actions capture the row by value, because the list in show_wnd is gone by the time a
  // button is pressed.
  GUI.btn_info[number] = add_button(game.right_to_left() ? "arab_btn_info" : "btn_info", 245, "btn_info_", [this, row] {
    game.SCENES.show<svcInfoBuild>({.name = row.name, .type = row.type, .level = row.min_level});
  });
  GUI.btn_build[number] = add_button("btn_build", 388, "btn_build_", [this, row] {
    close();
    show_buy(row);
  });
}

// An empty handle means that no button is to be marked, and nothing is drawn.
void svcCreateBuild::highlight(const Handle<Image>& button) {
  if (!button) return;
  // The ring is added to the button's parent at the button's own coordinates, and scaled by its
  // width: a button shown 100 wide gives 0.7.
  GUI.fire =
      add_task_ring(game, button->parent(),
                    {.x = button->x(), .y = button->y(), .scale = button->shown_width() * 0.007}, "anim_zone_tutorial");
}

// The missing military centre is checked first and ends the method with a different box. For the
// others one box is prepared in full, and then its wording is changed where a case calls for it.
void svcCreateBuild::show_buy(const Row& row) {
  const Buildings& buildings = game.CONFIG.buildings;
  if (lacks_military_center(buildings, row.name)) return propose_military_center_for(row);

  const char* question_mark = game.right_to_left() ? "؟" : "?";
  // The row is copied into the action, which runs later, when the box is answered.
  const auto create = [this, row] { game.libTOWN.create_build(row.slot, row.type); };
  svcMessage::BuildCost box{
      .title = game.TEXTS("gui.create_build.1"),
      .text = game.TEXTS("gui.create_build.2") + " \"" + game.TEXTS("town_obj.capt", row.name) + "\"" + question_mark,
      .build = row.name,
      .res = creation_cost(game.REFERENCE, row.name),
      .time = time2str(creation_time(game.CONFIG, game.REFERENCE, row.name)),
      .btn = {{"yes", game.TEXTS("gui.create_build.3"), create}, {"no", game.TEXTS("gui.create_build.4")}}};
  // Lack of resources takes precedence: the warning about a further miners' guild appears only
  // when the cost can be met. Both cases keep the building, cost and time already set.
  if (!can_afford(game.CONFIG.res, box.res)) {
    box.title = game.TEXTS("gui.create_build_error_1.1");
    box.text = game.TEXTS("gui.create_build_error_1.2");
  } else if (row.name == kinds::guild_of_miners && buildings.named(row.name)) {
    box.text = game.TEXTS("gui.create_guild2");
    box.color = rgb(0xc00000);
  }
  game.coreTUTORIAL.GR_BTN->set_alpha(0);
  game.SCENES.show(&svcMessage::info_build, box);
}

// Takes the place of the question about building. The box is given the way to the military centre
// as its control, and its one listed button is "canceled".
void svcCreateBuild::propose_military_center_for(const Row& row) {
  game.SCENES.show(&svcMessage::no_upgrade_build,
                   {.title = game.TEXTS("gui.create_build_error_3.1"),
                    .text = game.TEXTS("gui.create_build_error_3.2"),
                    .build = row.name,
                    .control = {propose_military_center(game.CONFIG.buildings, game.REFERENCE)},
                    .btn = {{"canceled", game.TEXTS("gui.create_build_error_3.3")}}});
}

}  // namespace brisolt
