#pragma once

#include <array>
#include <string_view>

namespace brisolt {

struct FortSite {
  int x;                 ///< Column of the centre cell.
  int y;                 ///< Row of the centre cell.
  std::string_view key;  ///< Of its name, in the text group `forts`.
  std::string_view color;
  std::string_view type = "fort";
};

struct BigMineSite {
  int x;
  int y;
  std::string_view key;  ///< Of its kind, in the text group `builds.big`. Its name is that text, a blank and `number`.
  int number;
  std::string_view type;
  std::string_view res;
};

inline constexpr std::array<FortSite, 15> ar_fort{{
    {80, 200, "shal_er", "grey"},
    {240, 200, "verhan", "grey"},
    {402, 200, "getril", "grey"},
    {80, 576, "gothbar", "green"},
    {238, 576, "comurad", "blue"},
    {400, 576, "argin", "green"},
    {80, 960, "likar", "blue"},
    {240, 960, "lorutdun", "red"},
    {401, 960, "anskur", "blue"},
    {81, 1340, "inrabor", "green"},
    {241, 1340, "har_arbin", "blue"},
    {398, 1340, "eridat", "green"},
    {84, 1719, "hogmund", "grey"},
    {238, 1720, "van_keli", "grey"},
    {400, 1720, "sigrad", "grey"},
}};

/// The server lists the mines' owners in this order.
inline constexpr std::array<BigMineSite, 16> ar_mining{{
    {96, 384, "sawmill", 11, "big_sawmill", "wood"},
    {192, 384, "iron", 12, "big_iron", "ore_1"},
    {289, 381, "sawmill", 13, "big_sawmill", "wood"},
    {384, 381, "iron", 14, "big_iron", "ore_1"},
    {96, 768, "iron", 21, "big_iron", "ore_1"},
    {192, 768, "gold", 22, "big_gold", "gold"},
    {289, 764, "iron", 23, "big_iron", "ore_1"},
    {383, 759, "sawmill", 24, "big_sawmill", "wood"},
    {97, 1154, "iron", 31, "big_iron", "ore_1"},
    {192, 1145, "sawmill", 32, "big_sawmill", "wood"},
    {287, 1149, "gold", 33, "big_gold", "gold"},
    {385, 1148, "sawmill", 34, "big_sawmill", "wood"},
    {96, 1535, "sawmill", 41, "big_sawmill", "wood"},
    {193, 1531, "iron", 42, "big_iron", "ore_1"},
    {287, 1536, "sawmill", 43, "big_sawmill", "wood"},
    {384, 1526, "iron", 44, "big_iron", "ore_1"},
}};

}  // namespace brisolt
