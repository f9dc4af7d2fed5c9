#pragma once

#include <string>

#include "engine/scene/node.h"

namespace brisolt {

struct Picture;

/// Frames of one size in one picture, left to right, then top to bottom.
struct Sheet {
  std::string picture;
  int frame_width = 0;
  int frame_height = 0;
  int frames = 1;
  Millis time = 1000;  ///< Of one pass.
};

/// An animation from a sheet. It starts stopped, on its first frame.
class Sprite : public Node {
 public:
  Sprite();
  Sprite(Stage& stage, Sheet sheet);

  std::string picture() const;
  /// Stops on the first frame of the new sheet.
  void set_sheet(Sheet sheet);
  /// `endless` at first.
  void set_passes(int passes);

  /// Goes on from the present frame, or starts again after the last pass.
  void play();
  void stop();
  bool playing() const;
  /// Counted from 0.
  int frame() const;
  void set_frame(int frame);

  /// Runs when a pass has ended and another begins.
  void on_loop(Action action);
  /// Runs when the last pass has ended.
  void on_end(Action action);

  Drawing drawing() const override;

 private:
  Millis now() const;
  bool on_beats() const;
  /// When the frame shown now gives way to another.
  Millis next_turn() const;
  void start_at_frame();
  void await_end_of_pass();
  void end_pass();

  Sheet sheet_;
  const Picture* picture_ = nullptr;
  int passes_ = endless;
  Millis passes_done_ = 0;
  bool playing_ = false;
  bool ended_ = false;
  int frame_ = 0;  ///< While it plays, the frame is read from the clock instead.
  Millis pass_start_ = 0;
  Timer pass_timer_;
  Action on_loop_;
  Action on_end_;
};

}  // namespace brisolt
