/*
 * Runs the miners' guild window, where a fixed number of workers is divided between wood and ore.
 * The division is held in one number, axe, the workers on wood; the rest are miners. Pressing a
 * tool changes axe and check_res redraws both crews, while the server hears of it only in hide.
 * The strip of mines is asked for at the opening and drawn when the reply comes, and the
 * information signs open a note over the picture.
 */
#include "town/windows/svc_guild.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "town/lib_town.h"
#include "town/rules/building_kinds.h"
#include "town/rules/production.h"
#include "town/windows/mines_strip.h"
#include "town/windows/send_on_closing.h"
#include "town/windows/window_parts.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

constexpr Size picture_size{890, 330};
constexpr double picture_y = -525;
constexpr double mines_y = 368;
constexpr Millis fade_time = 300;
constexpr auto fade_tag = "anim_alpha";

}  // namespace

// The level's figures and the workers are set before the drawing, because the rate, the gems and
// check_res read them. The crews must exist before check_res is called, as it writes to their
// labels and glows.
void svcGuild::create(const Params& building) {
  const UpgradeRow* listed = game.REFERENCE.upgrade(kinds::guild_of_miners, building.level);
  // A level that the reference does not list falls back to a default row instead of reading
  // through a null pointer.
  const UpgradeRow level = listed ? *listed : UpgradeRow{};
  bld_info = building;
  speed_ = level.speed;
  // A share, not a percentage: 0.25 is shown as 25% in the section's title.
  main_flag = guild_rate(game.CONFIG.buildings, game.REFERENCE, building.id);
  axe = workers_on_wood(building);

  // A finger that comes down beside the frame, or on the close button, closes the window at once and silently.
  const Action leave = [this] { back(); };
  press_at_touch(add_backdrop(0.5, false), leave, "");
  window_ = Pane::window(game, GR, tall_frame_size, FULL_W * (IS_IPAD ? 0.65 : 0.97));
  draw_tall_frame(game, window_, kinds::guild_of_miners);
  window_.image("interface/guild/guild_picture.png", {.y = picture_y, .fit_width = picture_size.width});

  // Read from the right, the rate comes before the section's name.
  const std::string rate = persian_signs_after({fmt::to_string(main_flag * 100), "%"}, game.right_to_left());
  const std::string collect = game.TEXTS("guild.collect");
  draw_section(-310,
               game.right_to_left() ? fmt::format("({}) {}", rate, collect) : fmt::format("{} ({})", collect, rate),
               "green", "info_one");
  woodcutters_ = draw_crew(-238, true);
  miners_ = draw_crew(-42, false);
  draw_section(165, game.TEXTS("guild.income"), "green", "info_two");
  draw_section(578, game.TEXTS("guild.finding_gems"), "orange", "info_three");
  draw_gems(level);
  press_at_touch(window_.close_button(tall_frame_corner), leave, "");

  check_res();
  check_mine();
}

// The order is sent only if the division differs from the one the building had at the opening, so
// trying the tools and returning to the first setting costs no request.
void svcGuild::hide() {
  if (axe == workers_on_wood(bld_info)) return;

  auto request = game.cgi.building.order;
  request.url = bld_info.id;
  // The server gets a quantity for the wood order, not a count of workers, hence the factor. The
  // miners' share is not sent.
  request.body["quantity"] = axe * order_per_worker;
  request.body["type"] = 1;
  // This call puts up the loading overlay, so it must come before the window's group is moved into
  // it. When all scenes are closing there is no overlay and the group is not moved.
  send_on_closing(game, request, [this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "guild");
    game.libTOWN.take_building(reply);
  });
  // The window stays in sight under the overlay, and goes with it.
  if (!game.SCENES.closing_all()) game.SCENES.get<svcLoader>().mini_bg->insert(window_.group, 0);
}

void svcGuild::draw_section(double y, const std::string& title, const std::string& band, const std::string& info) {
  window_.image("interface/guild/background_" + band + ".png", {.y = y});
  window_.label(title, {.y = y - 2, .size = 38, .room = 700, .font = font_title});
  // The game's one information sign, which the town's buttons and the map's rings wear too.
  press(window_.image("town/buttons/btn_info.png", {.x = 402, .y = y, .fit_width = 72, .name = info}),
        {.action = [this, info] { massage_info(info); }, .sound = "", .pressed_alpha = 0.7});
}

// Makes the income line and the row of tools for one crew, and returns the handles that Crew::show
// updates later. The "0" is a placeholder until check_res runs.
svcGuild::Crew svcGuild::draw_crew(double y, bool on_wood) {
  Crew crew;
  const Pane line = window_.part({.y = y});
  line.label(game.TEXTS("guild.income_ph") + ":",
             {.x = -130, .color = frame_lettering, .room = 290, .align = Align::right});
  line.image(resource_icon(on_wood ? "wood" : "ore_1"), {.x = -80, .fit_height = 60});
  crew.income = line.label("0", {.x = 40, .size = 42, .color = figure_yellow, .room = 160});
  line.label(game.TEXTS("guild.per_hour"), {.x = 130, .color = frame_lettering, .room = 290, .align = Align::left});

  const std::string tool = on_wood ? "axe" : "pickaxe";
  for (int count = 1; count <= guild_workers; ++count) {
    // The tools stand 165 apart with the third in the middle: the first is at -330 and the third
    // at 0.
    const Pane place = window_.part({.x = (count - 3) * 165.0, .y = y + 98});
    crew.glows.push_back(place.image(fmt::format("interface/guild/lighting_{}.png", on_wood ? "green" : "orange")));
    // Both crews set the number on wood. The second axe puts 2 there; the second pickaxe puts
    // guild_workers - 2 there, which leaves 2 miners. The last pickaxe gives 0 on wood and the
    // last axe leaves no miners.
    on_touch_up(place.image("interface/guild/" + tool + ".png", {.name = tool + std::to_string(count)}),
                [this, workers = on_wood ? count : guild_workers - count] {
                  axe = workers;
                  check_res();
                });
  }
  return crew;
}

void svcGuild::draw_gems(const UpgradeRow& level) {
  double x = -290;
  for (const auto& [gem, chance] :
       {std::pair{"green", level.chance_green}, {"blue", level.chance_blue}, {"red", level.chance_red}}) {
    const Pane cell = window_.part({.x = x, .y = 700});
    cell.image(fmt::format("items/stone_{}.png", gem), {.x = -62, .fit_height = 120});
    // The chance is worked out as a share and shown as a percentage rounded to two places: 0.0125
    // becomes 1.25.
    cell.label(
        persian_signs_after({fmt::to_string(math_round(gem_chance(game.CONFIG, chance, main_flag) * 100, 2)), " ", "%"},
                            game.right_to_left()),
        {.x = 6, .size = 40, .color = figure_yellow, .room = 145, .align = Align::left});
    x += 290;
  }
}

void svcGuild::Crew::show(int workers, Amount per_hour) const {
  income->set_text(std::to_string(per_hour));
  // Lights the first glows up to the number of workers and hides the others, so it works for a
  // rise and a fall alike.
  for (int i = 0; i < std::ssize(glows); ++i) glows[i]->set_visible(i < workers);
}

// Call this after a change to axe. Both crews are redrawn from the same number, so their workers
// always add up to guild_workers.
void svcGuild::check_res() {
  const GuildOutput output = guild_output_per_hour(game.CONFIG, speed_, axe, main_flag);
  woodcutters_.show(axe, output.wood);
  miners_.show(guild_workers - axe, output.ore);
}

// The reply may come after the window has closed, so the handler goes through the guard of this
// opening.
void svcGuild::check_mine() {
  game.api.cgi_perform(game.cgi.users.get_mine_info, opening().guard([this](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    // A reply that arrived but reports no success leaves the strip's place empty, without a
    // message.
    if (reply.succeeded())
      draw_mines_strip(game, window_.part({.y = mines_y}), reply.value<std::vector<double>>("Mines"));
  }));
}

void svcGuild::massage_info(const std::string& tag) {
  // Removes the note before, so two are never held at once.
  GR_MSG->remove();
  GR_MSG = GR->add_group();
  // Almost invisible, but it covers the screen to catch the press that dismisses the note.
  const auto catcher = add_veil(game, GR_MSG, 0.005);

  const Pane note(game, GR_MSG->add_group({.scale = window_.group->scale(), .alpha = 0}));
  // The longer note on the mines grows upwards: every note ends at the same height over the picture.
  const double rise = tag == "info_two" ? 0.1 : 0;
  // The heights are 231 for an ordinary note and 264 for "info_two". The taller one has its middle
  // 16.5 higher, so both end at -409.5 in the window's coordinates.
  const Size size{picture_size.width * 0.9, picture_size.height * (0.7 + rise)};
  note.group->set_position(window_.group->to_screen({0, picture_y - picture_size.height * rise / 2}));
  note.rect(size, {.fill = rgb(0xFDF2AA), .stroke = black, .stroke_width = 3, .corner_radius = 12},
            {.name = "guild_note"});
  note.paragraph(game.TEXTS("guild", tag), {.size = 34, .color = black, .room = size.width - 50}, size.height - 24);
  note.group->tween({.time = fade_time, .delay = 100, .alpha = 1, .tag = fade_tag});

  // The group is captured by value, so the fade removes its own note even if GR_MSG has since been
  // given another. Removal waits for the fade to end.
  const auto dismiss = [popup = GR_MSG] {
    popup->tween({.time = fade_time, .alpha = 0, .tag = fade_tag, .on_complete = [popup] { popup->remove(); }});
  };
  on_press(game, catcher, {.action = dismiss, .sound = "", .pressed_alpha = 1});
}

}  // namespace brisolt
