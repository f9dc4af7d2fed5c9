#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brisolt {

/// A value as it travels in a form or a path. Assign it a text, a number or a flag.
class WireValue {
 public:
  WireValue() = default;
  WireValue(std::string text) : text_(std::move(text)) {}
  WireValue(std::string_view text) : text_(text) {}
  WireValue(const char* text) : text_(text) {}
  WireValue(bool flag) : text_(flag ? "true" : "false") {}
  WireValue(std::integral auto number) : text_(std::to_string(number)) {}
  WireValue(double number);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

using FormFields = std::map<std::string, WireValue, std::less<>>;

enum class Method { GET, POST };

/// A request template. Callers copy one from `cgi`, fill `body` and `url`, and hand it to `cgi_perform`.
struct Request {
  /// What goes into the `did` header.
  enum class Sender { player, device, nobody };

  std::string name;  ///< Group and key, such as "building.upgrade".
  std::string uri;
  Method type = Method::POST;
  Sender sender = Sender::player;
  FormFields body;
  WireValue url;           ///< The last segment of the path.
  bool no_mobile = false;  ///< `uri` follows the port directly.
  bool is_short = false;   ///< The path ends with `uri`.

  /// Adds a text to `uri` as one segment.
  void extend_uri(const WireValue& segment);
  /// All that follows the port.
  std::string path() const;
};

inline constexpr std::string_view uri_prefix = "/api/mobile/";

std::string params2uri(const FormFields& fields);
/// Percent-encoded so that it stays one segment, whatever it holds.
std::string path_segment(std::string_view text);

}  // namespace brisolt
