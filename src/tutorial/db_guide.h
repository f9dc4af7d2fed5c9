#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisolt {

/// A picture under a paragraph of a guide page. Sizes are in content units.
struct GuidePicture {
  std::string file;
  double scale = 1;
  double indent = 0;                  ///< From the paragraph's bottom to the picture's centre.
  double indent_x = 0;                ///< From the paragraph's centre, towards the end of the line.
  std::optional<double> indent_down;  ///< Below the picture, before the next paragraph.
};

/// A page of the guide. Its paragraphs are the texts `guide.<page>.1`, `.2` and on, up to the first that is missing.
struct GuidePage {
  std::map<int, GuidePicture> image;  ///< By paragraph.
  std::optional<double> add_height;   ///< The height to scroll over, when the paragraphs do not give it.
};

/// The guide's articles: a section lists others, a page is read. The root is `t_main`.
namespace guide {

inline constexpr std::string_view root = "t_main";

/// The articles that a section lists, in order; nothing for a page.
const std::vector<std::string>* children(std::string_view article);
/// The section that lists the article; nothing for the root.
std::optional<std::string> parent(std::string_view article);
/// The record of a page, its sizes for a screen of that height; nothing for a page that has none.
std::optional<GuidePage> page(std::string_view article, double screen_height);

}  // namespace guide
}  // namespace brisolt
