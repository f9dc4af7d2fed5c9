#include "drive/gallery_run.h"

#include <ostream>
#include <string>
#include <vector>

#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "drive/failure.h"
#include "drive/fingertips.h"
#include "drive/footprint.h"
#include "drive/known_overlaps.h"
#include "drive/overlaps.h"
#include "engine/base/missing_assets.h"
#include "engine/engine.h"
#include "engine/pictures/shared_pictures.h"
#include "engine/scene/group.h"
#include "engine/scene/stage.h"

namespace brisolt::drive {
namespace {

constexpr Millis toast_time = 5000;

/// Overlaps that are meant in every scene where they show, as what the panels keep on the screen makes them.
const std::vector<std::string> meant_everywhere{
    // In Persian the words of the special-task line begin at the middle of its icon.
    "special tasks>special task line"};

/// A game at the starting point of some scenes.
class Studio {
 public:
  Studio(From from, const GalleryOptions& options, SharedPictures& pictures)
      : from_(from),
        driver_({.start = from == From::first_load ? Start::beginner : Start::veteran,
                 .seed = options.seed,
                 .with_server = from != From::empty_stage,
                 .pictures = &pictures}),
        player_(driver_.add_client(client_options(options.client))) {
    if (from == From::town) player_.sign_in();
    if (from == From::first_load) player_.sign_in_and_load();
    if (from == From::title) player_.wait_for(Scene::START);
    screens_ = game().SCENES.get_list();
    layers_ = layers();
  }

  From from() const { return from_; }
  /// The road that the last scene took in this game, if it was on one.
  std::string road;

  /// Returns what was missing, and the texts that something covers. The known faults go to `known`.
  std::vector<std::string> shoot(const GalleryScene& scene, const std::string& name, const std::filesystem::path& file,
                                 std::optional<int> width, bool strict, std::vector<std::string>& known) {
    scene.open(player_, game());
    player_.wait(player_.pause);
    player_.shot(file, width);
    auto faults = player_.missing();
    for (std::string& fault : faults) fault.insert(0, "missing ");
    game().engine.missing.clear();
    for (const Overlap& overlap : find_overlaps(game().engine.stage)) {
      if (is_meant(overlap, scene.setup.overlaps) || is_meant(overlap, meant_everywhere)) continue;
      if (const KnownOverlap* fault = known_overlap(name, overlap)) {
        known.push_back(fmt::format("{} ({})", overlap.line(), fault->why));
      } else if (!strict) {
        known.push_back(fmt::format("{} (not yet judged)", overlap.line()));
      } else {
        faults.push_back("overlap: " + overlap.line() + "\n           " + overlap.names());
      }
    }
    const Metrics& screen = game().metrics;
    for (const CrampedControl& control :
         find_cramped_controls(game().engine.stage, {0, 0, screen.FULL_W, screen.FULL_H})) {
      faults.push_back("too small for a fingertip: " + control.line());
    }
    for (const OverflowingLabel& label : find_overflowing_labels(game().engine.stage)) {
      faults.push_back("label off its face: " + label.line());
    }
    return faults;
  }

  /// Closes what a scene has opened. False when something of it stays.
  bool put_back() {
    const std::vector<Scene> open = game().SCENES.get_list();
    for (auto screen = open.rbegin(); screen != open.rend(); ++screen) {
      if (std::ranges::count(screens_, *screen) == 0) game().SCENES.hide(*screen);
    }
    return game().SCENES.get_list() == screens_ && driver_.wait_for([&] { return layers() == layers_; }, toast_time);
  }

  Footprint repeat(const GalleryScene& scene, int rounds) {
    return gain_over(player_, rounds, [&] {
      scene.open(player_, game());
      player_.wait(Driver::frame);
      put_back();
    });
  }

 private:
  Game& game() const { return player_.game(); }

  ClientOptions client_options(ClientOptions options) const {
    options.start_up = from_ != From::empty_stage;
    return options;
  }

  /// All that lies directly on the stage and in each of the game's layers.
  std::vector<std::vector<Handle<>>> layers() const {
    std::vector<std::vector<Handle<>>> all{game().engine.stage.root()->children(),
                                           game().engine.stage.overlay()->children()};
    for (std::size_t layer = 0; layer < layer_count; ++layer) {
      all.push_back(game().SCENES.layer(static_cast<Layer>(layer))->children());
    }
    return all;
  }

  From from_;
  Driver driver_;
  Client& player_;
  std::vector<Scene> screens_;
  std::vector<std::vector<Handle<>>> layers_;
};

/// Returns the scene's faults, and leaves a studio only if the next scene can use it.
std::vector<std::string> run_scene(const GalleryScene& scene, const std::string& name, const GalleryOptions& options,
                                   SharedPictures& pictures, std::optional<Studio>& studio, std::ostream& report) {
  try {
    if (!studio || studio->from() != scene.setup.from || studio->road != scene.setup.road) {
      studio.emplace(scene.setup.from, options, pictures);
    }
    std::vector<std::string> known;
    auto faults = studio->shoot(scene, name, options.folder / (name + ".png"), options.shot_width,
                                options.strict_overlaps, known);
    for (const std::string& line : known) report << "       known overlap: " << line << '\n';
    if (!scene.setup.road.empty() && faults.empty()) {
      studio->road = std::string(scene.setup.road);  // The next scene on the road goes on from here.
      return faults;
    }
    if (scene.setup.changes_state || !scene.setup.road.empty() || !studio->put_back()) studio.reset();
    if (studio && options.rounds > 0) {
      const Footprint gain = studio->repeat(scene, options.rounds);
      report << "       " << name << ": " << gain.line() << '\n';
      if (gain.is_leak(options.rounds)) faults.emplace_back("something piles up");
    }
    return faults;
  } catch (const Failure& failure) {
    studio.reset();
    return {failure.what()};
  }
}

}  // namespace

Building& building_at(Game& game, int slot) {
  Building* building = game.CONFIG.buildings.at_slot(slot);
  if (!building) throw Failure("the town has no building in slot {}", slot);
  return *building;
}

Army& army_at(Game& game, int position) {
  Army* army = game.CONFIG.arms.at_position(position);
  if (!army) throw Failure("the player has no army at position {}", position);
  return *army;
}

std::vector<GalleryScene> gallery_doors(const std::vector<GalleryArea>& areas) {
  std::vector<GalleryScene> doors;
  for (const GalleryArea& area : areas) {
    Gallery gallery;
    area.declare(gallery);
    for (GalleryScene& scene : gallery.scenes) {
      const bool in_town = scene.setup.from == From::town || scene.setup.from == From::empty_stage;
      if (!scene.setup.door || !in_town) continue;
      scene.name.insert(0, area.name + "-");
      doors.push_back(std::move(scene));
    }
  }
  return doors;
}

bool run_gallery(const std::vector<GalleryArea>& areas, const GalleryOptions& options, std::ostream& report) {
  std::filesystem::create_directories(options.folder);
  int count = 0, failed = 0;
  // Most scenes begin a new game, which would otherwise decode the same images again.
  SharedPictures pictures;
  for (const GalleryArea& area : areas) {
    if (!options.area.empty() && area.name != options.area) continue;
    Gallery gallery;
    area.declare(gallery);
    std::optional<Studio> studio;
    for (const GalleryScene& scene : gallery.scenes) {
      const std::string name = area.name + "-" + scene.name;
      if (name.find(options.filter) == name.npos) continue;
      const auto faults = run_scene(scene, name, options, pictures, studio, report);
      report << (faults.empty() ? "ok     " : "FAILED ") << name << std::endl;
      for (const std::string& fault : faults) report << "         " << fault << '\n';
      ++count;
      failed += !faults.empty();
    }
  }
  report << fmt::format("{} scenes, {} failed\n", count, failed);
  return count > 0 && failed == 0;
}

}  // namespace brisolt::drive
