#include "core/svc_loader.h"

#include "account/title/svc_start.h"
#include "account/title/title_scenery.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_add_load.h"
#include "core/lib_exit_game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/lib_skills.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rewards/lib_special_events.h"
#include "economy/rewards/svc_event_center.h"
#include "economy/rewards/svc_gift.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "events/svc_new_year_tree.h"
#include "military/reports/lib_battle_reports.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "town/view/svc_town.h"
#include "tutorial/tutorial_core.h"
#include "ui/kit/look.h"
#include "ui/kit/reg_message.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

/// Longer than a request's own time-out, so that a step that asked the server fails for the server's silence first.
constexpr Millis step_limit = 45'000;

}  // namespace

void svcLoader::show() {
  load_params_ = init();
  cur_ = 0;
  draw();
  set_load();
}

template <typename S>
svcLoader::Step svcLoader::scene_step(std::string title) {
  return {std::move(title), [this](const LoadStep& step) {
            game.SCENES.show<S>({.event = [this, step] {
              GR->to_front();
              step.success();
            }});
          }};
}

std::vector<svcLoader::Step> svcLoader::init() {
  std::vector<Step> steps{{"start", [](const LoadStep& step) { step.success(); }}};

  const auto tables = game.cgi.group("reference");
  for (const Request* request : tables) {
    const std::string name = request->name.substr(request->name.find('.') + 1);
    const bool last = request == tables.back();
    steps.push_back({name, [=, this](const LoadStep& step) { load_reference(*request, name, last, step); }});
  }

  const auto run = [](auto& service, auto operation) { return std::bind_front(operation, &service); };
  const auto tasks = [this](svcEventCenter::Tab list) {
    return [this, list](const LoadStep& step) {
      game.SCENES.get<svcEventCenter>().set_tasks_server({.tasks = list, .save = false}, step);
    };
  };
  steps.insert(steps.end(),
               {{"tutorial", run(game.coreTUTORIAL, &TutorialCore::_set_tutorial)},
                {"vip", run(game.api, &libAPI::update_vip)},
                {"markers", run(game.api, &libAPI::load_markers)},
                {"dialogs", run(game.api, &libAPI::update_dialogs)},
                {"bonus", run(game.api, &libAPI::update_bonuses)},
                {"gifts_player", run(game.GIFT, &svcGift::get_gift_list)},
                {"start_daily_tasks", tasks(svcEventCenter::Tab::daily)},
                {"start_special_tasks", tasks(svcEventCenter::Tab::special)},
                {"check_special_tasks", run(game.SPECIAL_EVENTS, &libSpecialEvents::start_tasks_starter)},
                {"check_special_tasks", run(game.REPORTS, &libBattleReports::get_server_list)},
                {"get_skills", run(game.skills, &libSkills::getSkillsFromServer)},
                {"get_new_year_tree", run(game.SCENES.get<svcNewYearTree>(), &svcNewYearTree::set_slots_server)},
                {"start_socket", run(game.sockets, &libSockets::start_socket)},
                scene_step<svcDownPanel>("launch_down_pannel"),
                scene_step<svcRes>("launch_up_pannel"),
                scene_step<svcWorld>("launch_map"),
                scene_step<svcTown>("launch_city")});
  return steps;
}

void svcLoader::load_reference(const Request& request, const std::string& name, bool last, const LoadStep& step) {
  game.api.cgi_perform(request, opening().guard([this, name, last, step](const Reply& reply) {
    if (!reply.ok()) return failed(RegMessage::no_connection);
    if (!reply.succeeded() || !game.REFERENCE.replace(name, reply.json[name])) return step.failed();
    // The file is written once, when all the tables are in.
    if (last) game.DATA.save_reference();
    step.success();
  }));
}

void svcLoader::set_load() {
  if (cur_ == load_params_.size()) return complete();
  const Step step = load_params_[cur_++];
  update_progress();

  // Closing the screen ends the run, and so does a logout that has not got to closing it yet. A step that has run out
  // of time has failed, whatever it says later.
  step_ = std::make_shared<char>();
  const auto in_this_step = [&](Action action) {
    const Lifetime this_step(step_);
    return opening().guard(game.session.lifetime().guard(this_step.guard([this, action = std::move(action)] {
      step_.reset();
      action();
    })));
  };
  const Action failure = in_this_step([this] { failed(RegMessage::refused); });
  scope.after(step_limit, failure);
  step.run({.success = in_this_step([this] { set_load(); }), .failed = failure});
}

void svcLoader::complete() {
  game.libADDLOAD.start();
  close();
}

void svcLoader::failed(RegMessage message) {
  game.libEXIT.start({.from = "svcLoader: failed"});
  // The logout is ignored while an earlier one, which signed in by itself, has its last step to go.
  close();
  game.SCENES.show<svcStart>();
  toast(game, message);
}

void svcLoader::draw() {
  add_title_scenery(game, GR, 0.7);

  // Just under the logo's lettering, which fills less of its picture than the picture's own height.
  const double scale = std::min(_H * 0.00044, _W * 0.00088);
  GUI.bar = GR->add_image("interface/pb2.png", {.x = centerX, .y = SAFE_Y + _H * 0.84, .scale = scale});
  const auto [x, y] = GUI.bar->position();
  GUI.fill = GR->add_rect({0, GUI.bar->shown_height() / 2}, {.fill = rgb(0x920000, 0.8)},
                          {.x = x - GUI.bar->shown_width() * 0.37, .y = y, .anchor = anchor::left});
  GR->add_image("interface/pb1.png", {.x = x, .y = y, .scale = scale});
  GUI.percentage = GR->add_text(percent("0"), {.size = _H * 0.02, .color = rgb(0xfffeb3)}, {x, y});

  draw_bands();
}

void svcLoader::draw_bands() {
  const Size band{_W, _H * 0.04};
  const Placement lower{.x = centerX, .y = SAFE_Y + _H - band.height / 2};
  const Placement upper{.x = centerX, .y = lower.y - band.height};

  GR->add_rect(band, {.fill = black.with_alpha(0.5)}, lower);
  // The game's chance is seeded from the clock once, at start-up, so that each launch shows other tips and a run
  // given its seed plays out alike; it is not seeded again here.
  if (const auto tips = game.TEXTS.list("load.tips"); !tips.empty()) {
    GR->add_text(game.engine.random.pick(tips), {.size = _H * 0.022}, lower)->shrink_to_fit({.width = _W * 0.9});
  }
  GR->add_rect(band, {.fill = rgb(0x594c25, 0.5)}, upper);
  GUI.title = GR->add_text("...", {.size = _H * 0.022, .color = colors::gold}, upper);
}

void svcLoader::update_progress() {
  const std::size_t total = load_params_.size();
  GUI.fill->set_width(GUI.bar->shown_width() * 0.765 * static_cast<double>(cur_) / static_cast<double>(total));
  GUI.title->set_text(game.TEXTS("load.info", load_params_[cur_ - 1].title));
  GUI.percentage->set_text(percent(fmt::to_string(cur_ * 100 / total)));
}

}  // namespace brisolt
