#include "art/kit/glyph.h"

#include <stdexcept>

#include "art/kit/files.h"

namespace brisolt::art {

Path glyph(std::string_view name, Box box) {
  // The set is pinned by its checksum and every entry is a single path, so a search does in place of a JSON parser.
  static const Bytes set = read_file(BRISOLT_GLYPH_FILE);
  constexpr std::string_view data_start = R"( d=\")";
  const std::size_t entry = set.find("\t\t\"" + std::string(name) + "\": {\n\t\t\t\"body\"");
  if (entry == Bytes::npos) throw std::runtime_error("no glyph is named " + std::string(name));
  const std::size_t start = set.find(data_start, entry) + data_start.size();
  return svg(std::string_view(set).substr(start, set.find('\\', start) - start)).fitted(box);
}

}  // namespace brisolt::art
