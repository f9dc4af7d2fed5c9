#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "world/rules/menu_params.h"

namespace brisolt {

struct Ring;
struct RingButton;

/// The ring of buttons around a tapped cell or map object. At most one is open.
class svcWorldMenu final : public Component {
 public:
  using Component::Component;

  /// Closes the open ring first.
  void show(const MenuParams& params);
  void hide();
  /// Moves the titles below the ring again, once the ring has moved with what it is around.
  void refit_titles();
  bool showed() const { return static_cast<bool>(GR); }
  /// Whether the last ring is gone without having been closed: it rode on a drawing that has ended.
  bool went_with_carrier() const { return !showed() && !GUI.empty(); }

  /// Explores the castle of the user `url`, and shows what was found. A failure is silent.
  void show_info_castle(Id url, int level);

  /// Whether any ring has opened since the game started.
  bool has_opened() const { return has_opened_; }
  /// Whether the open ring shows the tutorial's pointer.
  bool has_pointer() const;

  /// The open ring, around its origin. A moving object takes it into its own group, so it may go with that.
  Handle<Group> GR;
  /// Its parts: "ring", the cell's highlight "select", the tutorial's
  /// pointer "fire", and each button under its name.
  std::map<std::string, Handle<>, std::less<>> GUI;

 private:
  void open_for(const MenuParams& params);
  /// Moves the titles of what the ring is around below it, where its buttons leave them readable.
  void lower_titles(const MenuParams& params);
  void restore_titles();
  void show_my_army_menu(const TapData& army);
  void open(const Ring& ring);
  void draw(const Ring& ring, const Handle<Group>& layer, double zoom);
  void point_at(const Handle<>& button);
  void add_highlight(const std::string& picture);
  void add_button(const Handle<Group>& face, const RingButton& button, double ring_side);
  void add_badge(const Handle<Group>& face, const std::string& resource, Amount amount, double ring_side);

  bool has_opened_ = false;
  Handle<Group> face_;                               ///< The ring and its buttons, in the screen's units.
  std::vector<std::pair<Handle<>, Point>> lowered_;  ///< Titles and where they stood.
  std::optional<MenuParams> shown_for_;
};

}  // namespace brisolt
