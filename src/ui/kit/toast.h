#pragma once

#include <string>
#include <string_view>

namespace brisolt {

class Game;
struct Reply;

/// The toast in its usual, widened form.
void toast(Game& game, const std::string& text);

/// The toast with that key of the `error_server` texts.
void toast_error(Game& game, std::string_view key);

/// For a request that did not succeed: the operation's own `error_server` text, or `connect` when no reply came.
void toast_failure(Game& game, const Reply& reply, std::string_view key);
/// The same for an operation without a text of its own.
void toast_failure(Game& game, const Reply& reply);

}  // namespace brisolt
