#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/group.h"
#include "world/rules/map_object.h"

// The small things that several kinds of object wear. Each is told by every push what to show, and touches its nodes
// only when that has changed. Plates and dots are pictures, which cost a frame far less than round shapes do.
namespace brisolt {

class Game;

/// The name of a title's group, by which a ring finds the titles of what it rings.
inline constexpr std::string_view title_name = "title";

/// Adds the titles that lie anywhere in the group.
void collect_titles(const Group& group, std::vector<Handle<>>& titles);

/// A line in the map's title font, on a faint plate that keeps it readable on snow and sand.
class Title {
 public:
  Title(const Handle<Group>& parent, Point place, const std::string& text = {});

  /// An empty text hides the plate too.
  void show(const std::string& text, Color color = white);
  double width() const { return text_->width(); }
  void set_alpha(double alpha) { gr_->set_alpha(alpha); }

  /// Puts a level badge from that folder left of the text as it reads now.
  void add_badge(std::string_view folder, int level, double side);

 private:
  Handle<Group> gr_;
  Handle<> plate_;
  Handle<Text> text_;
  std::string shown_;
};

/// The badge of monsters, rebels and caravans.
void create_level(Title& title, int level);

class AllianceFlag {
 public:
  AllianceFlag(Game& game, Handle<Group> parent, double width)
      : game_(game), parent_(std::move(parent)), width_(width) {}

  /// No code shows no flag. True when that changed anything but its place.
  bool show(const std::optional<std::string>& code, Point place);
  /// The object's flag, unless its code is empty.
  void show(const MapObject& object, Point place);

 private:
  Game& game_;
  Handle<Group> parent_;
  double width_;
  std::optional<std::string> code_;
  Handle<Group> flag_;
};

/// An alliance's flag over its tag. The tag is written and coloured when the flag changes.
class AllianceMark {
 public:
  struct Layout {
    Point flag;
    Point tag;
    double flag_width = 0;
  };

  AllianceMark(Game& game, const Handle<Group>& parent, const Layout& layout);

  void show(const std::optional<std::string>& code, const std::string& alias);
  /// The mark of the object's owner, if that has both a flag and a tag.
  void show(const MapObject& object);

 private:
  Game& game_;
  Point flag_place_;
  AllianceFlag flag_;
  Title tag_;
};

/// The time left of a siege or a freeze. It does not count down by itself.
class CountdownPlate {
 public:
  enum class Kind { siege, freeze };

  CountdownPlate(Game& game, const Handle<Group>& parent, Kind kind, Point place);

  /// `end` is on the server's clock; 0 hides the plate.
  void show(Seconds end, const std::string& alias);
  bool is_shown() const { return gr_->visible(); }

 private:
  Game& game_;
  Handle<Group> gr_;
  Handle<class ShadowedText> time_;
};

/// A dot from green to red: how strong a foe is against the player's selected army.
class DangerMark {
 public:
  DangerMark(Game& game, const Handle<Group>& parent, double radius);

  void show(Amount foe_power);

 private:
  Game& game_;
  Handle<> dot_;
};

/// A column of red dots, one for each army of a group.
class GroupMarks {
 public:
  explicit GroupMarks(const Handle<Group>& parent) : gr_(parent->add_group()) {}

  void show(int count);

 private:
  Handle<Group> gr_;
};

}  // namespace brisolt
