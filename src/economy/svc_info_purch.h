#pragma once

#include <string>

#include "core/component.h"
#include "core/state/table.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The small boxes that show what an action has just given: things, or resources. One at a time, above everything.
class svcInfoPurch final : public Component {
 public:
  struct Things {
    std::string capt;
    Table<ThingId, Amount> things;  ///< By how many of each were received.
  };
  struct NewYearRes {
    std::string capt;
    Resources resources;  ///< The whole table after the gain; the box compares it with `res` of `CONFIG`.
  };
  using Component::Component;

  void buyThings(const Things& p);
  void buyNewYearRes(const NewYearRes& p);
  void hide();

  bool showed() const;

 private:
  Handle<Group> open(const std::string& frame, double width, double height, const std::string& capt);

  Handle<Group> GR;
};

}  // namespace brisolt
