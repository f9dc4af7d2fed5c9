/*
 * Builds a window with two tabs of skills and a button that spends a free point on the chosen one.
 * show copies the record it is given and lays out the frame, select_tab rebuilds the tree from
 * that copy, and select_skill moves the marker and decides whether the learn button appears. learn
 * asks the server; a successful reply replaces the copy and the tree is drawn again from it, so
 * the counts follow the server's answer and not the press. The group GR has to exist before
 * select_tab runs, as the tree is added to it.
 */
#include "military/svc_skills_classic.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "profile/svc_player.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// The older skills borrow the pictures of their newer kin.
std::string classic_icon(const std::string& id) {
  // Both infantryDefence2 and infantryDefence use the infantry_def picture. A skill added to the
  // classic trees needs a row here, or its icon gets an empty path.
  static const std::pair<const char*, const char*> icons[] = {
      {"infantryDefence2", "infantry_def"}, {"archerAttack", "archers_att"},  {"infantryAttack", "infantry_att"},
      {"cavalryAttack", "cavalry_att"},     {"archerDefence", "archers_def"}, {"infantryDefence", "infantry_def"},
      {"cavalryDefence", "cavalry_def"},    {"buildSpeed", "boost_build"},    {"guildProduction", "boost_guild"},
      {"farmProduction", "boost_farm"},     {"prodProduction", "boost_prod"}};
  for (const auto& [skill, stem] : icons) {
    if (id == skill) return fmt::format("interface/skills/{}.png", stem);
  }
  return "";
}

}  // namespace

void svcSkillsClassic::show(const Skills& record) {
  // Takes down a window that is still open, before GR is pointed at a new group.
  hide();
  skills = record;
  cur_tab = SkillTab::army;
  GR = registry_.layer(Layer::screens)->add_group({.name = "SKILLS_CLASSIC"});
  add_veil(game, GR, 1);
  GR->add_image("skills/background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  // The bookmarks stand 0.22 of _W either side of the centre and are 0.42 wide, which leaves a gap
  // of 0.02 between them.
  for (const SkillTab tab : {SkillTab::army, SkillTab::main}) {
    const bool army = tab == SkillTab::army;
    const auto button =
        GR->add_image("interface/tasks/tasks_bookmark_off.png", {.x = centerX + (army ? -1 : 1) * _W * 0.22,
                                                                 .y = SAFE_Y + _H * 0.06,
                                                                 .width = _W * 0.42,
                                                                 .height = _H * 0.06,
                                                                 .name = army ? "btn1" : "btn2"});
    GR->add_text(game.TEXTS("pskill", army ? "btn1" : "btn2"), {.font = font_title, .size = _H * 0.024},
                 {.x = button->x(), .y = button->y()});
    on_press(game, button, {.action = [this, tab] { select_tab(tab); }, .sound = "ui/scroll.mp3"});
  }
  const auto back = GR->add_image("interface/mobs_info_close.png",
                                  {.x = SAFE_X + _W * 0.92, .y = SAFE_Y + _H * 0.13, .name = "close"});
  on_press(game, back, [this] { hide(); });
  select_tab(SkillTab::army);
}

// Does nothing when no window is up. Otherwise the group goes with all that was added to it, and
// the player window is told to refresh its free points, which may have been spent here.
void svcSkillsClassic::hide() {
  if (!GR) return;
  GR->remove();
  game.SCENES.get<svcPlayer>().refresh_free();
}

void svcSkillsClassic::select_tab(SkillTab tab) {
  cur_tab = tab;
  tree->remove();
  // The button is a child of GR, not of the tree, so removing the tree would leave it standing.
  learn_button->remove();
  tree = GR->add_group();
  const double icon = _H * 0.09;
  // Skills are placed by fractions of the screen: an x of 0.5 lies half of _W to the right of
  // SAFE_X.
  const auto centre = [&](const ClassicSkill& skill) { return Point{SAFE_X + _W * skill.x, SAFE_Y + _H * skill.y}; };
  for (const ClassicSkill& skill : classic_tree(tab)) {
    const ClassicSkill* parent = skill.parent.empty() ? nullptr : find_classic_skill(skill.parent);
    if (!parent) continue;
    const Point from = centre(*parent);
    const Point to = centre(skill);
    // The line takes its look from the child: it is light once the skill at its lower end in the
    // chain is open.
    const bool full = is_classic_open(skills, skill);
    // One picture is stretched and turned to join the two centres. From (100, 200) to (100, 300)
    // it sits at (100, 250), is 100 long and is rotated by 90 degrees.
    tree->add_image(full ? "interface/skills/polosa_light.png" : "interface/skills/polosa_dark.png",
                    {.x = (from.x + to.x) / 2,
                     .y = (from.y + to.y) / 2,
                     .width = std::hypot(to.x - from.x, to.y - from.y),
                     .height = _H * 0.008,
                     .rotation = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi});
  }
  // Added after the lines and before the icons, so it lies between them; being 1.3 icons wide, it
  // shows around the icon's edge. select_skill gives it its place.
  marker = tree->add_image("interface/skills/selection.png", {.width = icon * 1.3, .height = icon * 1.3});
  for (const ClassicSkill& skill : classic_tree(tab)) {
    const Point at = centre(skill);
    const auto picture = tree->add_image(
        classic_icon(skill.id), {.x = at.x, .y = at.y, .width = icon, .height = icon, .name = "skill_" + skill.id});
    // A closed skill is grey but can still be chosen; it just gets no learn button.
    if (!is_classic_open(skills, skill)) picture->set_filter(filter::Saturation{0});
    const SkillPoints points = points_of(skills, skill.id);
    tree->add<ShadowedText>({.text = fraction(std::to_string(points.value), std::to_string(points.key)),
                             .style = {.font = font_dig, .size = _H * 0.02}},
                            {.x = at.x, .y = at.y + icon * 0.62});
    // Chosen as soon as the finger comes down.
    on_touch_down(picture, [this, id = skill.id] { select_skill(id); });
  }
  select_skill(classic_tree(tab).front().id);
}

// Marks the skill and offers the learn button if a point can go into it. The old button is removed
// first, so the early return below leaves none behind.
void svcSkillsClassic::select_skill(const std::string& id) {
  cur_skill = id;
  learn_button->remove();
  const ClassicSkill* skill = find_classic_skill(id);
  const SkillPoints points = points_of(skills, id);
  if (skill) marker->set_position(SAFE_X + _W * skill->x, SAFE_Y + _H * skill->y);
  // key is the skill's ceiling: at 5 of 5 there is no button, however many points are free.
  if (!skill || !is_classic_open(skills, *skill) || points.value >= points.key || skills.sp_free <= 0) return;
  const Point at{SAFE_X + _W * skill->x, SAFE_Y + _H * skill->y};
  // The button is centred 0.085 of _H below the icon's centre, so its top edge is at 0.065, clear
  // of the icon's lower edge at 0.045.
  learn_button = GR->add<Button>({.picture = "interface/btn_player_info.png",
                                  .pressed_picture = "interface/btn_player_info_dark.png",
                                  .size = Size{_H * 0.12, _H * 0.04},
                                  .label = game.TEXTS("pskill.btn"),
                                  .label_style = {.font = font_title, .size = _H * 0.02},
                                  .on_press = [this, id] { learn(id); }},
                                 {.x = at.x, .y = at.y + _H * 0.085, .name = "learn"});
}

void svcSkillsClassic::learn(const std::string& id) {
  // Greyed and disabled at once, so that a second press cannot send another request while this one
  // waits.
  learn_button->set_enabled(false);
  learn_button->set_filter(filter::Saturation{0});
  // Remembered from the press, so that the reply hides the loader exactly when it was shown, even
  // if the tab has changed since.
  const bool army = cur_tab == SkillTab::army;
  if (army) game.SCENES.get<svcLoader>().mini_load_show();
  auto request = game.cgi.users.skill_add;
  request.body["name"] = id;
  game.api.cgi_perform(request, [this, id, army, lifetime = scope.lifetime()](const Reply& reply) {
    if (army) game.SCENES.get<svcLoader>().mini_load_hide();
    if (!lifetime.alive() || !GR || !reply.succeeded()) return select_skill(id);
    reply.read("skill", skills);
    // select_tab ends by choosing the tree's first skill, so the learned one has to be chosen
    // again after it.
    select_tab(cur_tab);
    select_skill(id);
    const auto icon = tree->find(std::string("skill_") + id);
    // The other tab may have been opened while the request was out; its tree has no such icon, and
    // no wings are played.
    if (!icon) return;
    // The wings come out 1.8 times as wide as the marker: for a marker 100 wide the scale is 0.9,
    // and a frame of 200 is drawn 180 wide.
    const double scale = 1.8 * marker->width() / 200;  // The sheet's frames are 200 wide.
    const auto wings =
        game.libANIMATION.play(tree, "skill_add_1", {.x = icon->x(), .y = icon->y(), .scale = {scale, scale}}, 1);
    wings->on_end([wings] { wings->remove(); });
  });
}

}  // namespace brisolt
