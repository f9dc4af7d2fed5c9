// Any bytes as a local file, and as the JSON inside one: what loads must save, and load again the same.

#include <cstdlib>

#include "core/state/config.h"
#include "core/state/options.h"
#include "core/state/reference.h"
#include "engine/base/crypto.h"

namespace brisolt {
namespace {

template <typename Record>
void check_round_trip(const Json& stored) {
  const auto record = read_as<Record>(stored);
  if (!record) return;
  const Json saved = Json::parse(to_json(*record), Json::file_depth);
  const auto again = read_as<Record>(saved);
  if (!again || Json::parse(to_json(*again), Json::file_depth) != saved) std::abort();
}

}  // namespace
}  // namespace brisolt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brisolt;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  crypto::decrypt_with_password(crypto::from_base64(bytes).value_or(std::string(bytes)), "password");

  const Json stored = Json::parse(bytes);
  check_round_trip<Config>(stored);
  check_round_trip<Reference>(stored);
  check_round_trip<Options>(stored);
  return 0;
}
