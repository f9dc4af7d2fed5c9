#pragma once

#include <optional>
#include <string>

#include "ui/kit/window.h"

namespace brisolt {

class ScrollView;

/// The help guide: sections that list articles, and pages of paragraphs and pictures.
class svcTutorial final : public Window {
 public:
  static constexpr Scene key = Scene::TUTORIAL;
  using Window::Window;

  /// Opens the guide at its root.
  void create();
  /// Opens the guide on that article.
  void create_page(const std::string& page);

  /// The article shown, and the one that the back arrow returns to.
  std::string select = "t_main";
  std::optional<std::string> memory;

 private:
  void hide() override;
  void open();
  void refresh();
  void show_section();
  void show_page();
  void add_back_arrow();
  void go_to(const std::string& article);

  Handle<Text> title_;
  Handle<Group> article_;  ///< What the article shows, removed together when another is drawn.
  Bounds strip_;           ///< The title strip's.
  Bounds close_;           ///< The close button's.
};

}  // namespace brisolt
