#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/load_step.h"
#include "core/screen.h"

namespace brisolt {

struct Request;
enum class RegMessage;

/// The loading screen, which runs the load pipeline after a sign-in. It also owns the loading overlay.
class svcLoader final : public Screen {
 public:
  static constexpr Scene key = Scene::LOADER;
  using Screen::Screen;

  void show();

  /// The overlay dims everything and blocks touches and the back key. It stays up whatever opens or closes.
  void mini_load_show();
  void mini_load_hide();

  /// The overlay, while it is up.
  Handle<Group> mini_bg;

 private:
  struct Step {
    std::string title;  ///< Its key among the `load.info` texts.
    std::function<void(const LoadStep&)> run;
  };

  std::vector<Step> init();
  void load_reference(const Request& request, const std::string& name, bool last, const LoadStep& step);
  template <typename S>
  Step scene_step(std::string title);
  void set_load();
  void complete();
  void failed(RegMessage message);

  void draw();
  void draw_bands();
  void update_progress();

  std::vector<Step> load_params_;
  std::size_t cur_ = 0;  ///< The running step, counted from 1.
  /// Alive while the running step may still answer: it dies when the step answers or runs out of time.
  std::shared_ptr<const void> step_;

  struct {
    Handle<Image> bar;
    Handle<Rect> fill;
    Handle<Text> percentage;
    Handle<Text> title;
  } GUI;
};

}  // namespace brisolt
