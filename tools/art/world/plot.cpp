/*
 * Paints terrain tiles and registers them, one picture for each winter ending and one without.
 * Every tile is built on a canvas of its own, in the order ground, snow patches, dress, snow on
 * leaves, and then copied to the catalogue's canvas slightly darkened.
 */
#include "art/world/plot.h"

#include "art/world/ground.h"

namespace brisolt::art::world {
namespace {

/// The map brightens every tile by this much.
constexpr double kBrightening = 0.1;

/// In pixels, of which the cell takes 639 by 369.
Point picture_size(Relief relief) {
  // A flat tile leaves 40.5 pixels on each side of the cell and 25.5 above and below.
  switch (relief) {
    case Relief::flat: return {720, 420};
    case Relief::trees: return {780, 620};
    case Relief::peaks: return {840, 660};
  }
  return {};
}

/// In clumps with dark green between them, which reads as snow where an even dusting would only look pale.
void snow_on_leaves(iso::Model& model) {
  for (iso::Triangle& triangle : model.triangles()) {
    const iso::Vertex& corner = triangle.corners[0];
    if (triangle.material.texture != iso::Texture::leaves) continue;
    const Point at = iso::project(corner.at);
    // Upward faces catch snow more easily: one facing straight up needs noise above 0.33, an
    // upright one above 0.68.
    const bool laden = noise({at.x / 13, at.y / 6}) + 0.35 * corner.normal.z > 0.68;
    triangle.material.color = laden ? Color{0xeaf2ff} : mix(triangle.material.color, 0x143c48, 0.4);
  }
}

void paint_tile(Canvas& canvas, const Terrain& terrain, const std::string& winter) {
  // The terrain's name has to match a tile in AREA, which supplies the climate.
  const Climate climate = std::ranges::find(AREA.tiles(), terrain.name, &Tile::name)->climate;
  const bool snowy = !winter.empty() || climate == Climate::snow;
  Canvas picture(canvas.width(), canvas.height());
  // Seeding with the name and the ending gives each variant a scatter of its own that repeats on
  // every run.
  Plot plot(picture,
            {.origin = canvas.box().center(), .scale = kMapPictureDensity, .shadow = 0.36, .snow = snowy ? 0.15 : 0},
            Random(terrain.name + winter));
  paint_ground(plot, climate, terrain.wetness);
  if (!winter.empty()) snow_patches(plot);
  if (terrain.dress) terrain.dress(plot);
  // Comes after the dress, because it recolours leaves that are already in the model.
  if (snowy) snow_on_leaves(plot);
  if (!plot.triangles().empty()) plot.finish();

  canvas.shade(rect(canvas.box()), [&](Point at) {
    const Color color = picture.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    // Cancels the map's brightening: 0.6 is stored as 0.5 and shows as 0.6 again. Channels under
    // 0.1 stop at 0.
    const auto dimmed = [](double channel) { return std::max(0.0, channel - kBrightening); };
    return Color{dimmed(color.r), dimmed(color.g), dimmed(color.b), color.a};
  });
}

}  // namespace

void declare_terrain(Catalogue& catalogue, const Terrain& terrain) {
  const Point size = picture_size(terrain.relief);
  std::vector<std::string> seasons = terrain.winters;
  // Adds an empty ending for the plain tile, so a terrain without winters still gets one picture.
  seasons.emplace_back();
  for (const std::string& winter : seasons) {
    catalogue.picture("area/" + terrain.name + winter + ".png", static_cast<int>(size.x), static_cast<int>(size.y),
                      [=](Canvas& canvas) { paint_tile(canvas, terrain, winter); });
  }
}

}  // namespace brisolt::art::world
