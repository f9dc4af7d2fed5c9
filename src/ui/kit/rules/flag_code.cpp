#include "ui/kit/rules/flag_code.h"

#include <fmt/format.h>

#include "engine/base/crypto.h"

namespace brisolt {

std::string FlagCode::hex() const {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}{:02X}", canvas, canvas_color, emblem, emblem_color, zoom);
}

std::optional<FlagCode> parse_flag_code(std::string_view hex) {
  constexpr std::array option_counts{flag_canvases.size(), flag_colors.size(), flag_emblems.size(), flag_colors.size(),
                                     flag_zooms.size()};
  const std::optional<std::string> bytes = crypto::from_hex(hex);
  if (!bytes || bytes->size() != option_counts.size()) return std::nullopt;

  std::array<unsigned char, option_counts.size()> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    fields[i] = static_cast<unsigned char>((*bytes)[i]);
    if (fields[i] < 1 || fields[i] > option_counts[i]) return std::nullopt;
  }
  return FlagCode{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

}  // namespace brisolt
