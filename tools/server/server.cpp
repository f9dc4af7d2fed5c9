#include "server/server.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "server/handlers/handlers.h"
#include "server/links.h"
#include "server/net/descriptors.h"
#include "server/players/holdings.h"
#include "server/state/world_file.h"
#include "server/tables/reference_tables.h"
#include "server/town/town.h"
#include "server/world/bots.h"
#include "server/world/espionage.h"
#include "server/world/homeland.h"
#include "server/world/marches.h"
#include "server/world/sites.h"
#include "server/world/wilderness.h"

namespace brisolt::server {
namespace {

/// Tells when something that recurs is due.
class Every {
 public:
  explicit Every(Millis interval) : interval_(interval) {}

  bool is_due(Millis now) {
    if (now < next_) return false;
    next_ = now + interval_;
    return true;
  }

 private:
  Millis interval_;
  Millis next_ = 0;
};

/// The saved world, once the folder is held for this server alone, so that a second server of the same folder ends
/// before it could write over the first one's world.
std::optional<World> load_alone(WorldFile& file) {
  if (file.hold()) return file.load();
  throw std::runtime_error(fmt::format(
      "the world in {} is open in another server, most likely that of a game that ./play started. Close that game or "
      "server first: ./play keeps one local world, and takes --server HOST and the game's own options but no folder "
      "for another (./play --help lists them); a brisolt-server of your own keeps another world in another "
      "--data-dir.",
      file.folder().string()));
}

Realm make_realm(ServerOptions options, const Clock& clock, std::optional<World> saved) {
  const Random random(options.seed);
  Realm realm{.options = std::move(options), .clock = clock, .reference = reference_tables(), .random = random};
  if (saved) {
    realm.world = std::move(*saved);
  } else {
    create_world(realm);
  }
  realm.world.settle();
  return realm;
}

}  // namespace

struct Server::Parts {
  Parts(ServerOptions options, const Clock& clock)
      : file(options.data_dir),
        realm(make_realm(std::move(options), clock, load_alone(file))),
        socket_port(realm.options.settings.socket_port) {
    file.open(realm.world);
    // The indexes are made before the first request, which would otherwise wait for them with all those behind it.
    realm.world.index_accounts();
    occupancy(realm.world);
    place_for_a_castle(realm);
    realm.world.army_index.due(realm.world.armies, 0);
    add_handlers(routes);
    http_port.emplace(
        realm.options.settings.port,
        [this](const HttpRequest& request, const HttpPort::Respond& respond) { answer(request, respond); },
        HttpLimits{.most_connections = connections});
  }

  void answer(const HttpRequest& request, const HttpPort::Respond& respond) {
    HttpResponse response;
    WorldFile::Changes changes;
    // What needs no world, such as hashing a password, is done before the lock.
    Routes::Prepared prepared = routes.prepare(request);
    {
      const std::lock_guard lock(mutex);
      // Once the disk has refused a line, the world here holds what the disk does not: nothing more is answered from
      // it, a read neither, until the server has ended.
      if (file.failure()) return respond(std::move(response));
      response = routes.answer(realm, request, std::move(prepared));
      changes = file.take(realm.world);
    }
    // Made into text outside the lock, so that the requests' changes are written side by side.
    const std::uint64_t record = file.record(std::move(changes));
    // What the player is told has been done is on the disk by then; what cannot be written is answered as not done.
    // So is a look, whose own changes (a report marked as delivered, say) and whose view of the others' go to the disk
    // before it is answered: a request that changes nothing, after nothing that waits, is answered at once. The wait
    // holds neither the lock nor a thread, so that the changes of many requests reach the disk together.
    if (response.status != HttpStatus::ok) return respond(std::move(response));
    file.when_kept(record, [respond, response = std::move(response)](bool kept) mutable {
      respond(kept ? std::move(response) : HttpResponse());
    });
  }

  void advance() {
    const Millis now = realm.clock.steady();
    advance_armies(realm);
    advance_towns(now);
    if (town_turn.is_due(now)) advance_scouts(realm);
    if (upkeep.is_due(now)) {
      tend_bots(realm);
      forget_recovered_wilderness(realm);
    }
  }

  /// Each town comes round once a turn, a share of them at each poll, so that no poll holds the lock for them all.
  /// What this does follows from the records and the clock, and is done again after a restart: it goes to the disk with
  /// the player's next change. A player's own request advances his town first as well.
  void advance_towns(Millis now) {
    auto& players = realm.world.players.unnoted();
    // The first poll begins the round, so that a large world's first poll does not hold the lock for every town.
    const Millis since = last_towns_at ? std::clamp<Millis>(now - *last_towns_at, 0, second) : 0;
    last_towns_at = now;
    const auto due = static_cast<std::size_t>(
        std::ceil(static_cast<double>(players.size()) * static_cast<double>(since) / static_cast<double>(second)));
    auto player = players.upper_bound(last_town);
    for (std::size_t advanced = 0; advanced < std::min(due, players.size()); ++advanced, ++player) {
      if (player == players.end()) player = players.begin();
      drop_ended_bonuses(player->second, realm.now());
      advance_town(realm, player->second);
      last_town = player->first;
    }
  }

  std::mutex mutex;
  const std::size_t connections = connections_per_port();
  WorldFile file;
  Realm realm;
  Routes routes;
  SocketPort socket_port;
  Links links{realm, socket_port, connections};
  Every town_turn{second};
  std::optional<Millis> last_towns_at;
  Id last_town = 0;  ///< The last that came round.
  Every upkeep{minute};
  std::optional<HttpPort> http_port;
};

Server::Server(ServerOptions options, const Clock& clock)
    : parts_(std::make_unique<Parts>(std::move(options), clock)) {}

Server::~Server() {
  parts_->http_port.reset();
  parts_->file.save(parts_->realm.world);
}

int Server::http_port() const { return parts_->http_port->port(); }

int Server::socket_port() const { return parts_->socket_port.port(); }

void Server::poll() {
  const std::lock_guard lock(parts_->mutex);
  if (parts_->file.failure()) return;
  parts_->advance();
  parts_->links.receive();
  parts_->links.send();
  parts_->file.record(parts_->realm.world);
}

std::optional<std::string> Server::failure() const { return parts_->file.failure(); }

Traffic Server::traffic() const { return parts_->socket_port.traffic(); }

Realm& Server::realm() { return parts_->realm; }

}  // namespace brisolt::server
