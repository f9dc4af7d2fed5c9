#pragma once

#include <string>

#include "core/state/battle_report.h"
#include "military/reports/rules/report_rows.h"
#include "ui/kit/window.h"

namespace brisolt {

class Pane;

/// A battle between two players in detail, side by side, with a way to post it in the chat as a link.
class svcTotalReport final : public Window {
 public:
  static constexpr Scene key = Scene::TOTAL_REPORT;
  struct Params {
    BattleReport obj;
    BattleSides sets;
    bool transition_chat = false;  ///< Opened from a link in the chat: it names the winner and is not shared again.
  };
  using Window::Window;

  void show(const Params& params);

  /// The link of the report that is shown, as it is posted in the chat.
  const std::string& link() const { return PARAMS_ID; }
  /// Posts the link to "main" or "alliance", every time it is asked.
  void publish_chat(const std::string& room);

 private:
  struct Column {
    UnitCounts total, lost, wounded;
    const Resources* resources = nullptr;
    bool is_spy = false;
  };
  void draw_header(const Pane& screen, const Params& params);
  void draw_column(const Pane& screen, double x, double height, const Column& column);
  void draw_share(const Pane& screen);
  void publish(bool shown);

  std::string PARAMS_ID = "BR#0";
  Handle<Group> GR_PUBLISH;
};

}  // namespace brisolt
