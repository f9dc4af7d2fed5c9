/*
 * Declares the window that takes a promo code and shows its gift.
 */
#pragma once

#include <string>

#include "core/state/table.h"
#include "ui/kit/window.h"

namespace brisolt {

struct Reply;
class TextInput;

/// Takes a promo code, and shows what it brought.
class svcPromocode final : public Window {
 public:
  static constexpr Scene key = Scene::PROMOCODE;
  using Window::Window;

  // verify() treats text equal to this as an empty field.
  static constexpr std::string_view placeholder = "- - - - - - - - - - - - - - - - - -";
  static constexpr Millis slide_time = 700;

  void show();

 private:
  void verify();
  void take(const Reply& reply);
  void gift_panel();
  void rendering_gift(const std::string& picture, Amount count, int total, int number);
  void slide_out(const Handle<Group>& panel);

  Handle<Group> input_panel_;
  Handle<Group> gift_panel_;
  Handle<TextInput> field_;
  // Set by show(); the other sizes derive from it.
  double panel_width_ = 0;
  // True once the gift panel may be dismissed.
  bool accept_ = false;
};

}  // namespace brisolt
