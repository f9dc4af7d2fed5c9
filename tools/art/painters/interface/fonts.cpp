/*
 * Files a fixed list of font names in the catalogue, with several names sharing one face and
 * differing just in their file name.
 */
#include "art/kit/catalogue.h"
#include "art/kit/lettering.h"

namespace brisolt::art {

void declare_interface_fonts(Catalogue& catalogue) {
  const std::pair<std::string, Face> fonts[] = {
      {"3976", Face::sans_bold},     {"buccaneer_cyr", Face::serif_bold}, {"metro", Face::sans_bold},
      {"impact", Face::narrow_bold}, {"comic", Face::sans_bold},          {"ubuntu", Face::sans_bold},
      {"system", Face::sans},        {"fallback_arabic", Face::arabic},   {"fallback_symbols", Face::symbols},
  };
  for (const auto& [name, face] : fonts) {
    // The init capture copies the face, so the closure keeps no reference to the local table.
    catalogue.file("fonts/" + name + ".ttf", [face = face] { return font_file(face); });
  }
}

}  // namespace brisolt::art
