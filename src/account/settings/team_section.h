#pragma once

#include <vector>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The last section of the settings: the portraits of the team. Whoever taps them all away is shown a rain of words.
class TeamSection final : public Component {
 public:
  /// `window` is the screen's group, over which the words fall.
  TeamSection(Game& owner, Handle<Group> section, Handle<Group> window);

  /// Ends the show, if it runs or is about to, and puts the portraits back.
  void hide_matrix();

 private:
  struct Portrait {
    Handle<Image> photo;
    Point home;
  };

  void draw_member(const char* member, double x, double room);
  void draw_stamp();
  void fling(const Handle<Image>& photo);
  void show_matrix();
  void matrix_add();
  double random_x() const;

  Handle<Group> section_;
  Handle<Group> window_;
  Handle<Group> matrix_;
  std::vector<Portrait> portraits_;
  std::size_t eggs = 0;  ///< Taps since the last show.
};

}  // namespace brisolt
