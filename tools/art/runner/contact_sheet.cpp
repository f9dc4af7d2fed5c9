/*
 * Paints the pictures of all jobs on one sheet, with captions. The pictures are painted in
 * parallel first, since their sizes decide the layout; the layout then gives the height of the
 * sheet, and only after that is anything drawn on it.
 */
#include "art/runner/contact_sheet.h"

#include <optional>
#include <utility>

#include "art/kit/lettering.h"

namespace brisolt::art {
namespace {

constexpr double gap = 8;
constexpr double label_size = 12;
constexpr double label_room = 2.4 * label_size;

struct Exhibit {
  std::optional<Canvas> picture;
  Path label;
  Box place;
};

Path label_of(const std::string& name, const Canvas& picture) {
  const std::string size = std::to_string(picture.width()) + " × " + std::to_string(picture.height());
  return lettering(name.substr(name.rfind('/') + 1), label_size, Face::sans)
      .add(lettering(size, label_size * 0.85, Face::sans).moved({0, label_size}));
}

/// Lays the exhibits out in rows and returns the height that they take.
double arrange(std::vector<Exhibit>& exhibits, const ContactSheetStyle& style) {
  Point pen{gap, gap};
  double row_height = 0;
  for (auto& [picture, label, place] : exhibits) {
    const Box own = picture->box();
    // The smallest limit wins. On a sheet 1800 wide, a picture 3000 wide is shrunk to at most 1784
    // / 3000, or about 0.59, so it fits a row of its own.
    const double scale = std::min({style.zoom, style.tallest / own.h, (style.width - 2 * gap) / own.w});
    const double width = std::ceil(std::max(own.w * scale, label.bounds().right()));
    // The exchange hands over the height of the finished row and resets it to 0 for the new one.
    if (pen.x + width > style.width) pen = {gap, pen.y + std::exchange(row_height, 0) + gap};
    place = {pen.x, pen.y, own.w * scale, own.h * scale};
    pen.x += width + gap;
    row_height = std::max(row_height, std::ceil(place.h + label_room));
  }
  return pen.y + row_height + gap;
}

}  // namespace

Canvas paint_contact_sheet(const std::vector<Job>& jobs, const ContactSheetStyle& style) {
  std::vector<Exhibit> exhibits(jobs.size());
  // Each job writes only to its own element of a vector that no longer grows, so no lock is
  // needed.
  run_jobs(jobs, [&](std::size_t index) {
    Exhibit& exhibit = exhibits[index];
    exhibit.picture = jobs[index].asset.paint();
    exhibit.label = label_of(jobs[index].asset.name, *exhibit.picture);
  });
  Canvas sheet(style.width, static_cast<int>(arrange(exhibits, style)));
  sheet.fill(style.background);
  const Color contrast = style.background.luminance() > 0.55 ? palette::black : palette::white;
  for (const auto& [picture, label, place] : exhibits) {
    sheet.fill(rect(place), contrast.alpha(0.05));
    sheet.draw(*picture, place);
    sheet.fill(label.moved(place.at(0, 1) + Point{0, label_size}), contrast);
  }
  return sheet;
}

}  // namespace brisolt::art
