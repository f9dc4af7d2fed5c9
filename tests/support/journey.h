#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "drive/driver.h"

namespace brisolt {

using drive::Client;
using drive::Start;

/// A player whose game has just been launched, against a server of its own.
class Launched : public testing::Test {
 protected:
  explicit Launched(drive::DriverOptions world = {}, drive::ClientOptions client = {})
      : driver(world), player(driver.add_client(std::move(client))) {}

  /// A function, since a restart replaces the game.
  Game& game() const { return player.game(); }

  drive::Driver driver;
  Client& player;
};

/// A player who has signed in and stands in the town: a veteran, unless a derived fixture says otherwise.
class Journey : public Launched {
 protected:
  using Launched::Launched;

  void SetUp() override {
    player.sign_in();
    player.sent();
  }
};

/// A game with an empty stage and no server, for single boxes and services. `player.wire.reply` answers its requests.
class Offline : public Launched {
 protected:
  explicit Offline(drive::ClientOptions client = {})
      : Launched({.with_server = false}, not_started(std::move(client))) {}

 private:
  static drive::ClientOptions not_started(drive::ClientOptions client) {
    client.start_up = false;
    return client;
  }
};

}  // namespace brisolt
