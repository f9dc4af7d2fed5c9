#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/kit/canvas.h"
#include "art/kit/files.h"

namespace brisolt::art {

/// Which frame of a sheet is being painted.
struct Frame {
  int index = 0;
  int count = 1;

  /// From 0 up to but not including 1: for what loops.
  double phase() const { return 1.0 * index / count; }
  /// From 0 on the first frame to 1 on the last: for what plays once.
  double progress() const { return count > 1 ? 1.0 * index / (count - 1) : 0; }
};

/// One file that the workshop makes.
struct Asset {
  std::string name;    ///< Below the asset root.
  std::string recipe;  ///< Whatever its contents depend on besides the code of its family.
  std::function<Bytes()> make;
  std::function<Canvas()> paint;  ///< Of pictures and sheets only.
};

/// Where a family declares its files. They are made later, on any thread, so painters capture by value.
class Catalogue {
 public:
  using Painter = std::function<void(Canvas&)>;
  using FramePainter = std::function<void(Canvas&, Frame)>;

  /// A PNG or a JPEG, by the ending of its name, which is below "images/".
  void picture(const std::string& name, int width, int height, Painter painter);
  /// The sheet of an entry of the animation table. The painter gets a canvas the size of one frame.
  void sheet(const std::string& animation_key, FramePainter painter);
  /// Any other file. Its name is below the asset root: "music/click.mp3".
  void file(const std::string& name, std::function<Bytes()> make);

  const std::vector<Asset>& assets() const { return assets_; }

 private:
  void image(const std::string& name, const std::string& recipe, const std::function<Canvas()>& paint);

  std::vector<Asset> assets_;
};

}  // namespace brisolt::art
