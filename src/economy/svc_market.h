#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/rules/market_rules.h"
#include "ui/kit/window.h"

namespace brisolt {

class ShadowedText;
struct Reply;

/// Buying and selling resources for gold. A sale is settled at once; a purchase comes later by caravan, which the
/// player may speed up for rubies.
class svcMarket final : public Window {
 public:
  static constexpr Scene key = Scene::MARKET;
  using Window::Window;

  enum class Tab { sell, buy };

  /// Fetches the prices behind the loading overlay and opens the market; with a resource key, on buying that.
  void start_service(const std::string& res_buy = {});
  void show();

  void check_tab(Tab tab);
  /// Lets a gain and a loss between the two tables rise over the screen.
  void show_res(const Resources& fresh, const Resources& old);
  /// The unit price of a row on the tab, as the dialog is offered it.
  double price_of(const std::string& res, Tab tab) const;

  Tab select_tab = Tab::sell;
  MarketPrices prices;
  std::optional<Purchase> purchase;
  std::optional<std::string> bf;  ///< The row whose amount dialog is open.

 private:
  struct Row {
    std::string res;
    Handle<Group> group;
    Handle<Text> price;
    Handle<Text> stock;
  };

  void hide() override;
  void draw_tabs(double top);
  void draw_list(double top);
  void refresh();
  void open_dialog(const std::string& res);
  void check_prices();
  void show_indicator();
  void hide_indicator();
  void arrived();
  void ask_speed_up();
  void collected(const Reply& reply);
  Seconds left() const;

  std::vector<Row> rows_;
  Handle<ScrollView> list_;
  std::vector<Handle<Text>> headings_;  ///< Of the list's columns, which the caravan replaces.
  Table<Tab, Handle<Image>> tab_on_;
  Table<Tab, Handle<Image>> tab_off_;
  Table<Tab, Handle<ShadowedText>> tab_label_;
  Handle<Group> indicator_;
  Handle<Text> countdown_;
  Handle<Image> force_button_;
  int tick_ = 0;
};

}  // namespace brisolt
