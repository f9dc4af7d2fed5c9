#include "server/state/world_file.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "server/state/world.h"

namespace brisolt::server {
namespace {

bool is_whole(const World& world) {
  const auto has_owner = [&](const auto& entry) { return world.players.contains(entry.second.owner); };
  return world.last_id > 0 && std::ranges::all_of(world.armies, has_owner);
}

}  // namespace

WorldFile::WorldFile(const std::filesystem::path& folder) : path_(folder / "world.json") {
  std::filesystem::create_directories(folder);
}

std::optional<World> WorldFile::load() const {
  if (!std::filesystem::exists(path_)) return {};
  auto world = read_as<World>(Json::parse(files::read(path_).value_or(""), Json::file_depth));
  if (!world || !is_whole(*world)) {
    throw std::runtime_error(fmt::format("{} is damaged; move it away to begin a new world", path_.string()));
  }
  return world;
}

void WorldFile::save(const World& world) {
  std::string text = to_json(world);
  if (text == saved_) return;
  if (files::replace(path_, text)) {
    saved_ = std::move(text);
  } else {
    logging::error("server: cannot write {}", path_.string());
  }
}

}  // namespace brisolt::server
