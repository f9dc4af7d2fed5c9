#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/alliance.h"
#include "ui/kit/lazy_rows.h"
#include "ui/kit/window.h"

namespace brisolt {

class ScrollView;
class TextInput;

/// Alliances to join, two to a row: each one's card, a request to join, a search by name, and the way to found one.
class svcAllianceSelect final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_SELECT;
  struct Params {
    std::vector<Alliance> list;  ///< Those without a tag bear "XXX".
  };
  using Window::Window;

  void create(const Params& params);
  /// Draws the list again, from these alliances unless `is_flag`, and empties the search.
  void refresh(const Params& params, bool is_flag = false);
  /// A text field lies above everything, so it hides while a card lies over the browser.
  void hide_edit(bool status);

 private:
  void draw_list();
  void draw_entry(const Handle<Group>& cell, const Alliance& alliance);
  void open_card(const Alliance& alliance);
  void search();
  void found();

  void hide() override;

  std::vector<Alliance> list_;
  std::optional<LazyRows> rows_;  ///< Only those in view are drawn.

  struct {
    Handle<ScrollView> list;
    Handle<TextInput> search;
    Handle<Image> search_button;
  } GUI;
};

}  // namespace brisolt
