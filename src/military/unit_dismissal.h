#pragma once

#include <string>
#include <vector>

#include "core/component.h"
#include "core/state/reference_rows.h"
#include "engine/time/scope.h"
#include "ui/kit/pane.h"

namespace brisolt {

class svcUnits;
class TextInput;

/// The panel over the recruiting window that sends units home for half their price.
class UnitDismissal {
 public:
  explicit UnitDismissal(svcUnits& screen);

  /// For that unit, with at most `count` of it. Nothing while a panel is open.
  void show_dismiss(const UnitRow& unit, Amount count);
  void hide_dismiss();
  bool showed() const { return static_cast<bool>(group_); }

 private:
  void update_res_dimiss();
  Amount amount() const;
  void dismiss();

  svcUnits& screen_;
  Scope scope_;
  UnitRow unit_;
  Amount largest_ = 0;
  Handle<Group> group_;
  Handle<TextInput> field_;
  std::vector<std::pair<std::string, Handle<ShadowedText>>> figures_;
};

}  // namespace brisolt
