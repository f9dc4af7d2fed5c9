#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/component.h"
#include "core/load_step.h"
#include "core/net/socket_commands.h"
#include "core/protocol/frame_decoder.h"

namespace brisolt {

class SocketHandlers;
class TcpStream;
struct Reply;

/// The one lasting connection to the game server: paces the commands out and hands each message to its handler.
class libSockets final : public Component {
 public:
  /// What has been received, for diagnostics.
  struct Traffic {
    Amount summ = 0;
    std::deque<Amount> last;  ///< The lengths of the latest reads.

    Amount middle() const;
    std::string info() const;
  };

  explicit libSockets(Game& owner);
  ~libSockets() override;

  /// The load step ends with the first message. A connection that fails or is lost ends in a logout.
  void start_socket(const LoadStep& step = {});
  /// Drops the commands that are still queued.
  void stop_socket();
  bool is_open() const { return stream_ != nullptr; }

  /// Queues a command's JSON text. While the channel is closed it is dropped.
  void send(std::string command);

  SocketCommands client;
  const std::unique_ptr<SocketHandlers> server;
  Traffic trafic;

 private:
  void poll();
  void poll_in_steps();
  void take_in(const std::string& chunk);
  void write_next();
  void dispatch(const Json& message);
  void take_connect_reply(const Reply& reply);
  void finish_load_step(bool succeeded);

  std::unique_ptr<TcpStream> stream_;
  FrameDecoder decoder_;
  std::deque<std::string> stack_;
  std::optional<LoadStep> load_step_;
  bool is_connect_ = false;         ///< Whether the server has accepted the player on this connection.
  std::int64_t current_quant_ = 0;  ///< Counts the poll cycles.
  std::int64_t last_quant_ = 0;     ///< The last cycle that wrote or received.
};

}  // namespace brisolt
