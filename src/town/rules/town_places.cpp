/*
 * Holds the fixed coordinates of the building slots and the parade squads, with small lookups for
 * how an empty slot is drawn. A slot is known by its number, which is its position in the table,
 * so the table, the range check and the mirrored slots have to change together.
 */
#include "town/rules/town_places.h"

namespace brisolt {
namespace {

constexpr int landmark = 1;
constexpr int civic = 2;
constexpr int workshop = 3;
constexpr int field = 4;
constexpr int event = 20;

// Only landmarks differ by id, and the four large sizes apply to ids 1 to 4; other landmarks share
// 1.9 with the civic and workshop slots.
double size_factor(int category, int id) {
  if (category == field || category == event) return 1.75;
  if (category == landmark && id == 1) return 3.5;
  if (category == landmark && (id == 2 || id == 3)) return 2.5;
  if (category == landmark && id == 4) return 2.4;
  return 1.9;
}

std::string_view name_of(SlotKind kind) {
  switch (kind) {
    case SlotKind::work: return "work";
    case SlotKind::farm: return "farm";
    case SlotKind::func: break;
  }
  return "func";
}

}  // namespace

// Order matters: moving an entry gives its place to another slot number.
constexpr std::array<SlotPlace, town_slot_count> params_slots{{
    {SlotKind::func, {1570, 650}, landmark},  {SlotKind::func, {1905, 1080}, landmark},
    {SlotKind::func, {2100, 500}, landmark},  {SlotKind::func, {700, 2000}, landmark},
    {SlotKind::func, {1160, 1200}, civic},    {SlotKind::func, {990, 820}, civic},
    {SlotKind::func, {1220, 970}, civic},     {SlotKind::func, {480, 1080}, civic},
    {SlotKind::func, {600, 1270}, civic},     {SlotKind::func, {774, 1420}, civic},
    {SlotKind::func, {1820, 1312}, civic},    {SlotKind::func, {1340, 1350}, civic},
    {SlotKind::work, {1380, 1920}, workshop}, {SlotKind::work, {1380, 1670}, workshop},
    {SlotKind::work, {1150, 1790}, workshop}, {SlotKind::work, {1590, 1790}, workshop},
    {SlotKind::work, {2000, 1560}, workshop}, {SlotKind::work, {2180, 1400}, workshop},
    {SlotKind::farm, {190, 1654}, field},     {SlotKind::farm, {210, 2090}, field},
    {SlotKind::farm, {350, 1890}, field},     {SlotKind::farm, {548, 2200}, field},
    {SlotKind::farm, {870, 2100}, field},     {SlotKind::farm, {860, 2290}, field},
    {SlotKind::func, {1460, 1110}, event},
}};

// In each squad the first four places step to the right and up, and the last four step to the left
// and down, leaving a gap between the two halves.
constexpr std::array<ParadeSquad, 3> parade_squads{{
    {"archers",
     {{{2095, 1977},
       {2160, 1947},
       {2225, 1917},
       {2290, 1887},
       {1950, 2060},
       {1885, 2090},
       {1820, 2120},
       {1755, 2150}}}},
    {"swordsman",
     {{{2140, 2040},
       {2200, 2010},
       {2265, 1980},
       {2325, 1950},
       {1980, 2120},
       {1920, 2150},
       {1855, 2180},
       {1790, 2210}}}},
    {"riders",
     {{{2195, 2110},
       {2250, 2080},
       {2305, 2050},
       {2360, 2020},
       {2030, 2190},
       {1960, 2224},
       {1895, 2253},
       {1830, 2282}}}},
}};

const SlotPlace* find_slot_place(int slot) {
  // Slot 1 is index 0 and slot 25 is index 24; 0 and 26 give null.
  return slot >= 1 && slot <= town_slot_count ? &params_slots[slot - 1] : nullptr;
}

std::string slot_picture(SlotKind kind, bool active) {
  return "town/slot/" + std::string(name_of(kind)) + (active ? "_slot_active.png" : "_slot_closed.png");
}

// Landmark 1 gets 3.5 * 0.3 = 1.05, so its 512 pixels span about 538 design units.
double slot_picture_scale(int category, int id) { return size_factor(category, id) * 0.3; }

// These are the slots in params_slots with x of 2000 or more: 2100, 2000 and 2180.
bool slot_is_mirrored(int slot) { return slot == 3 || slot == 17 || slot == 18; }

}  // namespace brisolt
