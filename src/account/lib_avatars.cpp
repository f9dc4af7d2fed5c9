#include "account/lib_avatars.h"

#include <fmt/core.h>

#include <algorithm>

#include "account/lib_avatar_manager.h"
#include "account/rules/avatar_names.h"
#include "core/game.h"
#include "core/net/lib_api.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/stage.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Millis batch_time = 10'000;
constexpr std::size_t batch_size = 10;
/// Stands in for a skin that the server knows and this client does not.
constexpr auto plain_avatar = "skins/avatar1.png";

struct Photo {
  std::string name;
  std::string body;

  void fields(auto& field) {
    field("name", name);
    field("body", body);
  }
};

}  // namespace

std::string libAvatars::picture_of(std::string_view photo, int skin) {
  if (const auto picture = game.avatarMANAGER.photo(photo)) return *picture;
  addNewFromImage(photo);
  const std::string stock = fmt::format("skins/avatar{}.png", skin);
  return game.engine.stage.pictures().look_up(stock).available() ? stock : plain_avatar;
}

void libAvatars::addNew(Id userId) {
  if (!batch_timer_.running()) {
    // A batch that a logout cut short is not the next player's.
    avatarList.clear();
    batch_timer_ = game.session.after(batch_time, [this] { fetch_batch(); });
  }
  // Whoever is left out is asked for again when next drawn.
  if (avatarList.size() < batch_size && std::ranges::count(avatarList, userId) == 0) avatarList.push_back(userId);
}

void libAvatars::addNewFromImage(std::string_view fileName) {
  if (const auto owner = owner_of_photo(fileName)) addNew(*owner);
}

void libAvatars::fetch_batch() {
  std::string ids;
  for (const Id id : avatarList) ids += std::to_string(id) + "_";
  auto request = game.cgi.avatars.get;
  request.body["str_ids"] = ids;

  game.api.cgi_perform(request, [this](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    if (!reply.succeeded()) return;
    for (const auto& [name, body] : reply.value<std::vector<Photo>>("avatars")) {
      if (!game.avatarMANAGER.setBinBase64(name, body)) logging::warning("A photo from the server was not stored");
    }
  });
}

}  // namespace brisolt
