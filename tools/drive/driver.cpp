/*
 * Runs a server and its clients on one virtual clock. A turn advances the clock, polls the link,
 * then runs the clients in the order they were added, settling the link after each. All the
 * waiting here comes down to such turns, and differs in the step and in what ends it.
 */
#include "drive/driver.h"

#include "drive/failure.h"
#include "engine/base/crypto.h"

namespace brisolt::drive {
namespace {

/// The game saves often, and each turn waits until the writes are on the disk, so a folder in memory is much quicker.
std::filesystem::path quickest_place() {
  const std::filesystem::path memory = "/dev/shm";
  return std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
}

/// Its secrets follow from the seed, so that a run repeats. They guard nothing but this run's folder.
Settings shared_settings(std::uint64_t seed) {
  int count = 0;
  // Each call hashes the seed with the next count, so the order of the calls below is part of the
  // result: one put in between changes all that follow.
  const auto digits = [&](std::size_t length) {
    return crypto::to_hex(crypto::sha256(fmt::format("{} {}", seed, ++count))).substr(0, length);
  };
  Settings settings;
  settings.ENVIRONMENT = "simulator";
  settings.device_token = digits(8);
  for (const int length : {4, 4, 4, 12}) settings.device_token += "-" + digits(length);
  settings.DEFAULT_PASSWORD = digits(32);
  settings.credential_key = digits(32);
  settings.credential_vector = digits(16);
  settings.derivation_key = digits(32);
  settings.derivation_vector = digits(16);
  return settings;
}

}  // namespace

// The link is built from the settings, the folder and the clock, so its member must stay declared
// after theirs.
Driver::Driver(DriverOptions options)
    : options_(options),
      folder_(quickest_place()),
      settings_(shared_settings(options.seed)),
      link_(options, settings_, folder_ / "server", clock_) {
  if (options.with_server) link_.start();
}

Driver::~Driver() = default;

Client& Driver::add_client(ClientOptions options) {
  const std::size_t number = clients_.size() + 1;
  if (options.name.empty()) options.name = fmt::format("player{}", number);

  Settings settings = settings_;
  settings.data_dir = folder_ / fmt::format("client{}", number);
  std::filesystem::create_directory(settings.data_dir);
  // The vector holds pointers, so this reference outlasts the adding of more clients.
  return *clients_.emplace_back(std::make_unique<Client>(*this, options, std::move(settings), options_.seed + number));
}

void Driver::wait(Millis time) { skip(time, frame); }

void Driver::skip(Millis time) {
  constexpr Millis shortest_step = 1000, most_turns = 100;
  // Rounded up, to stay within the hundred turns: an hour goes in steps of 36,000 ms, a minute in
  // sixty of 1000.
  skip(time, std::max(shortest_step, (time + most_turns - 1) / most_turns));
}

void Driver::skip(Millis time, Millis step) {
  // Even a time of 0 takes one turn. The last step is cut to fit: 50 ms by 20 goes as 20, 20 and
  // 10.
  do {
    turn(std::min(time, step));
    time -= step;
  } while (time > 0);
}

bool Driver::wait_for(const std::function<bool()>& condition, Millis limit) {
  // The condition is asked before any time passes and again after the last turn. A limit of 50
  // allows three turns, 60 ms.
  for (Millis waited = 0; !condition(); waited += frame) {
    if (waited >= limit) return false;
    turn(frame);
  }
  return true;
}

void Driver::wait_until(std::string_view what, const std::function<bool()>& condition, Millis limit) {
  if (!wait_for(condition, limit)) throw Failure("waited {} ms in vain for {}", limit, what);
}

void Driver::turn(Millis time) {
  clock_.advance(time);
  link_.poll();
  for (const auto& client : clients_) {
    client->turn();
    link_.settle();
  }
}

}  // namespace brisolt::drive
