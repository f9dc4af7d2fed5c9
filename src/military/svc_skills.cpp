/*
 * Shows two skill trees as tabs and spends the player's free points on the chosen skill. The tabs,
 * description panel and learn button are built once per opening, while the tree is thrown away and
 * drawn again at each tab change and after each skill learned. What must survive that, the chosen
 * skill and the scroll position, is kept per tab in state(). Drawing the tree fills parts.icons,
 * which both selecting a skill and the wings animation search, so it has to come before them.
 * Points and levels are read from game.CONFIG.skills, which a successful answer updates before the
 * redraw.
 */
#include "military/svc_skills.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "profile/svc_player.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// "infantry_def2" and "infantry_def1" share a picture.
std::string skill_icon(const std::string& id) {
  std::string stem = id;
  // Digits are removed wherever they stand in the id, not only at its end.
  std::erase_if(stem, [](char c) { return c >= '0' && c <= '9'; });
  return "interface/skills/" + stem + ".png";
}

// Shares of the tree's width, indexed by a place's column, which must therefore be 0, 1 or 2.
constexpr double columns[] = {0.2, 0.5, 0.8};

}  // namespace

void svcSkills::show() {
  cur_tab = SkillTab::army;
  tabs[0] = tabs[1] = {};
  // Dropping the old handles also makes the first select_tab() skip saving a scroll position, so a
  // fresh opening starts at the top with the first skill chosen.
  parts = {};
  GUI = {};

  add_backdrop(1, false);
  GR->add_image("skills/background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();

  const double strip_y = SAFE_Y + _H * 0.125;
  for (const SkillTab tab : {SkillTab::army, SkillTab::main}) {
    const int i = tab == SkillTab::army ? 0 : 1;
    const Placement place{
        .x = centerX + (i == 0 ? -1 : 1) * _W * 0.22, .y = strip_y, .width = _W * 0.42, .height = _H * 0.06};
    // Both pictures of a tab lie on the same spot, and select_tab() shows one of them. The press
    // belongs to the picture of the tab that is not chosen.
    const auto on = GR->add_image("interface/tasks/tasks_book_active.png", place);
    auto off_place = place;
    off_place.name = i == 0 ? "tab_army" : "tab_main";
    const auto off = GR->add_image("interface/tasks/tasks_bookmark_off.png", off_place);
    GR->add_text(game.TEXTS("pskill", i == 0 ? "army" : "main"),
                 {.font = font_title, .size = _H * 0.024, .color = white}, {.x = place.x, .y = place.y});
    press(off, {.action = [this, tab] { select_tab(tab); }, .sound = "ui/scroll.mp3", .pressed_alpha = 0.7});
    parts.tab_pictures[i] = {on, off};
  }

  parts.free_points =
      GR->add<ShadowedText>({.text = "", .style = {.font = font_title, .size = _H * 0.024, .color = colors::gold}},
                            {.x = centerX, .y = SAFE_Y + _H * 0.722});
  const double panel_y = SAFE_Y + _H * 0.84;
  GR->add_image("interface/desc.png", {.x = centerX, .y = panel_y, .width = _W * 0.94, .height = _H * 0.2})
      ->swallow_touches();
  parts.description = GR->add_text("", {.size = _H * 0.02, .color = white, .width = _W * 0.84, .height = _H * 0.1},
                                   {.x = centerX, .y = panel_y - _H * 0.035});
  GUI.learn = GR->add<Button>({.picture = "interface/btn_player_info.png",
                               .pressed_picture = "interface/btn_player_info_dark.png",
                               .size = Size{_H * 0.2, _H * 0.055},
                               .label = game.TEXTS("pskill.btn"),
                               .label_style = {.font = font_title, .size = _H * 0.024},
                               .on_press = [this] { game.sound.click(); },
                               .on_release = [this] { learn(); }},
                              {.x = centerX, .y = panel_y + _H * 0.06, .name = "learn"});

  add_frame({.title = game.TEXTS("pskill.capt"), .sep = SAFE_Y + _H * 0.085});
  draw_free_points();
  // Comes last because it fills in the tab pictures, the description and the learn button made
  // above.
  select_tab(SkillTab::army);
}

// Points may have been spent here, so the player's window is told to refresh on leaving.
void svcSkills::hide() { game.SCENES.get<svcPlayer>().refresh_free(); }

void svcSkills::draw_free_points() {
  parts.free_points->set_text(game.TEXTS("pskill.points") + " " + std::to_string(game.CONFIG.skills.sp_free));
}

void svcSkills::select_tab(SkillTab tab) {
  // The position is saved before cur_tab changes, since state() follows it, and before draw_tree()
  // removes the view that holds it.
  if (parts.tree) state().scroll_position = parts.tree->content_position().y;
  cur_tab = tab;
  for (int i = 0; i < 2; ++i) {
    // True when picture and tab agree: for the main tab, index 0 gives false and index 1 gives
    // true.
    const bool active = (i == 0) == (tab == SkillTab::army);
    parts.tab_pictures[i].first->set_visible(active);
    parts.tab_pictures[i].second->set_visible(!active);
  }
  draw_tree();
  const SkillTree& tree = skill_tree(cur_tab);
  // A tab with no skill chosen yet takes the first place of its tree.
  select_skill(state().cur_skill.empty() ? tree.at(tree.places().front()) : state().cur_skill);
  parts.tree->scroll_to({0, state().scroll_position});
  come_forward();
}

void svcSkills::draw_tree() {
  parts.tree->remove();
  // These handles point into the tree just removed, so they go with it.
  parts.icons.clear();
  parts.description->set_text("");
  const double top = SAFE_Y + _H * 0.165;
  const double height = _H * 0.52;
  parts.tree = game.scrollView.create({.gr = GR,
                                       .width = _W * 0.96,
                                       .height = height,
                                       .x = centerX,
                                       .y = top + height / 2,
                                       .friction = 0.6,
                                       .bounce = true});
  const auto content = parts.tree->content();
  const SkillTree& tree = skill_tree(cur_tab);
  const Skills& skills = game.CONFIG.skills;
  const double width = parts.tree->width();
  const double icon = _H * 0.085;
  // The rows come as close as it takes for the view to end where a row begins, its last whole row's points included:
  // a row cut in half under the free points looks covered by them.
  const double room = height - icon * 1.9;
  // Rounding up the number of rows makes the pitch at most 0.14 of _H and lets it fit the room a
  // whole number of times. The room is 0.52 - 0.1615 = 0.3585 of _H, or 2.56 rows; three rows give
  // a pitch of 0.1195.
  const double pitch = room / std::ceil(room / (_H * 0.14));
  const auto centre = [&](SkillTree::Place place) {
    return Point{width * columns[place.column], icon + pitch * static_cast<double>(place.row)};
  };

  // The links are added before the selection and the icons, so that the lines run beneath them.
  const auto links = content->add_group();
  for (const SkillTree::Place place : tree.places()) {
    for (const SkillTree::Place parent : tree.links(place)) {
      const Point from = centre(parent);
      const Point to = centre(place);
      const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
      const double length = std::hypot(to.x - from.x, to.y - from.y);
      // A link is one picture laid on the middle of the line, stretched to its length and turned.
      // The angle is converted to degrees: a parent straight above its child gives 90.
      const double angle = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
      links->add_image(
          is_maxed(skills, tree.at(parent)) ? "interface/skills/polosa_light.png" : "interface/skills/polosa_dark.png",
          {.x = middle.x, .y = middle.y, .width = length, .height = _H * 0.008, .rotation = angle});
    }
  }
  // Has no position yet; select_skill() moves it onto the chosen icon.
  parts.selection = content->add_image("interface/skills/selection.png", {.width = icon * 1.3, .height = icon * 1.3});
  for (const SkillTree::Place place : tree.places()) {
    const std::string& id = tree.at(place);
    const Point at = centre(place);
    const auto picture = content->add_image(
        skill_icon(id), {.x = at.x, .y = at.y, .width = icon, .height = icon, .name = "skill_" + id});
    // A skill that is not open yet turns grey but can still be pressed, so its description can be
    // read; only learning is refused.
    if (!is_open(tree, skills, place)) picture->set_filter(filter::Saturation{0});
    const SkillPoints points = points_of(skills, id);
    const auto level =
        content->add<ShadowedText>({.text = fraction(std::to_string(points.value), std::to_string(points.key)),
                                    .style = {.font = font_dig, .size = _H * 0.02}},
                                   {.x = at.x, .y = at.y + icon * 0.62});
    // Only a skill that is not selected yet grows and clicks when pressed.
    press(picture, {.action = [this, id] { select_skill(id); },
                    .enabled = [] { return true; },
                    .sound = "",
                    .pressed_alpha = 1,
                    .on_look =
                        [this, id, picture, level](bool pressed) {
                          const bool grows = pressed && id != state().cur_skill;
                          if (grows) game.sound.click();
                          for (const Handle<>& node : {Handle<>(picture), Handle<>(level)}) {
                            // Every other look, the release included, sets the scale back to 1, so
                            // no icon stays enlarged.
                            node->set_scale(grows ? Scale{1.1, 1.1} : Scale{1, 1});
                          }
                        }});
    parts.icons.emplace_back(id, picture);
  }
  // Spans from the top to one icon's height below the last row's centre; the tree must have at
  // least one row. With five rows this is 0.17 + 4 * 0.1195 = 0.648 of _H, and the half view added
  // next lets the last rows scroll up clear of the lower edge.
  const double extent = icon * 2 + pitch * static_cast<double>(tree.rows.size() - 1);
  parts.tree->set_scroll_size({width, extent + height / 2});
}

void svcSkills::select_skill(const std::string& id) {
  const auto found = std::ranges::find(parts.icons, id, &std::pair<std::string, Handle<Image>>::first);
  // A skill of the other tab has no icon here, so the present choice stays as it is.
  if (found == parts.icons.end()) return;
  state().cur_skill = id;
  parts.selection->set_position(found->second->x(), found->second->y());
  parts.description->set_text(game.TEXTS("pskill", id));

  const SkillTree& tree = skill_tree(cur_tab);
  const auto place = find_skill(id);
  // An id that find_skill() does not know cannot be learned, and the button stays grey.
  const bool may = place && can_learn(tree, game.CONFIG.skills, place->second);
  GUI.learn->set_enabled(may);
  GUI.learn->set_filter(may ? Filter{} : filter::Saturation{0});
}

void svcSkills::learn() {
  // A copy, because the player may choose another skill or tab before the answer comes.
  const std::string id = state().cur_skill;
  if (id.empty() || !GUI.learn->enabled()) return;
  // Switched off at once, so a second press does not send the same request again; select_skill()
  // decides anew when it next runs.
  GUI.learn->set_enabled(false);
  GUI.learn->set_filter(filter::Saturation{0});

  auto request = game.cgi.users.skill_add2;
  request.body["name"] = id;
  game.api.cgi_perform(request, [this, id, opening = opening()](const Reply& reply) {
    if (reply.succeeded()) {
      // Done before the check on the opening, so the new skills are kept and logged even if the
      // window has closed meanwhile.
      reply.read("skill", game.CONFIG.skills);
      game.LOG.dispatch({.action = "skills", .result = "add_skill", .target = id});
    } else {
      toast_failure(game, reply, "error_skill_add2");
    }
    if (!opening.alive()) return;
    // After a refusal, choosing the skill again gives the learn button back if the skill can still
    // be learned.
    if (!reply.succeeded()) return select_skill(id);
    draw_free_points();
    // The whole tree is drawn again, since one point may open further skills and light links. The
    // scroll position and the choice are kept, and the animation after it needs the new icons.
    select_tab(cur_tab);
    anim_wings();
  });
}

void svcSkills::anim_wings() {
  const auto found = std::ranges::find(parts.icons, state().cur_skill, &std::pair<std::string, Handle<Image>>::first);
  if (!parts.tree || found == parts.icons.end()) return;
  parts.wings->remove();
  const Handle<Image> icon = found->second;
  // The animation is sized to the icon: a width of 80 gives a scale of 0.6.
  const double scale = 0.0075 * icon->width();
  parts.wings =
      game.libANIMATION.play(parts.tree->content(), "skill_add_1",
                             {.x = icon->x(), .y = icon->y() - icon->height() / 10, .scale = {scale, scale}}, 1);
  // The handle is captured by value, so an animation that ends removes itself and not a newer one
  // held in parts.wings.
  parts.wings->on_end([wings = parts.wings] { wings->remove(); });
}

}  // namespace brisolt
