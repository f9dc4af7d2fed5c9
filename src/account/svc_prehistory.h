#pragma once

#include <string>

#include "core/screen.h"

namespace brisolt {

class ShadowedText;

/// The story that a new player is told: four panning pictures with captions, which can be skipped.
class svcPrehistory final : public Screen {
 public:
  static constexpr Scene key = Scene::PREHISTORY;
  using Screen::Screen;
  bool over_cards() const override { return true; }

  void show();

 private:
  struct Slide {
    Handle<Group> group;
    Handle<Image> picture;
    Handle<ShadowedText> caption;
  };

  void hide() override;

  void draw_skip_button();
  void begin_story();
  /// Counted from 1. Each slide starts the next.
  void start_slide(int number);
  Slide draw_slide(int number);
  Handle<Image> add_picture(const Handle<Group>& parent, const std::string& name) const;
  void play_ending(const Slide& slide, Millis pan_time);

  Handle<Group> slides_;
  Handle<Image> btn_skip;
  Handle<Text> btn_skip_t;
};

}  // namespace brisolt
