#include "engine/render/damage.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace brisolt {

namespace {

bool has_area(const Bounds& box) { return box.left < box.right && box.top < box.bottom; }

/// Boxes that merely touch stay apart.
bool share_pixels(const Bounds& a, const Bounds& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double area_of(const Bounds& box) { return box.width() * box.height(); }

}  // namespace

void Damage::add(const Bounds& area) {
  if (whole_ || !has_area(area)) return;
  Bounds grown = area;
  // Whatever it overlaps becomes part of it, until it overlaps nothing.
  for (auto overlapping = rectangles_.begin(); overlapping != rectangles_.end();) {
    if (share_pixels(*overlapping, grown)) {
      grown = grown.united(*overlapping);
      rectangles_.erase(overlapping);
      overlapping = rectangles_.begin();
    } else {
      ++overlapping;
    }
  }
  if (rectangles_.size() < most_rectangles) return rectangles_.push_back(grown);
  // Too many: it joins the one whose union with it wastes least.
  const auto waste = [&](const Bounds& box) { return area_of(box.united(grown)) - area_of(box) - area_of(grown); };
  const auto nearest = std::ranges::min_element(rectangles_, {}, waste);
  const Bounds joined = nearest->united(grown);
  rectangles_.erase(nearest);
  add(joined);
}

void Damage::add(const Damage& other) {
  if (other.whole_) whole_ = true;
  for (const Bounds& area : other.rectangles_) add(area);
}

void Damage::clear() {
  rectangles_.clear();
  whole_ = false;
}

double Damage::area() const {
  double sum = 0;
  for (const Bounds& box : rectangles_) sum += area_of(box);
  return sum;
}

Damage Damage::between(std::span<const Footprint> before, std::span<const Footprint> after, double most_area) {
  Damage damage;
  const auto too_much = [&] {
    if (damage.area() <= most_area) return false;
    damage.add_whole();
    return true;
  };
  // Mostly the same nodes come in the same order, and only some of them look different.
  std::size_t same = 0;
  for (; same < std::min(before.size(), after.size()) && before[same].node == after[same].node; ++same) {
    if (before[same] == after[same]) continue;
    damage.add(before[same].area);
    damage.add(after[same].area);
    if (too_much()) return damage;
  }
  before = before.subspan(same);
  after = after.subspan(same);
  if (before.empty() && after.empty()) return damage;

  std::unordered_map<const Node*, std::size_t> earlier;
  earlier.reserve(before.size());
  for (std::size_t at = 0; at < before.size(); ++at) earlier.emplace(before[at].node, at);
  // The nodes that look the same in both, in the order of each.
  std::vector<bool> kept(before.size());
  std::vector<const Node*> kept_after;
  for (const Footprint& now : after) {
    const auto found = earlier.find(now.node);
    if (found != earlier.end() && before[found->second] == now) {
      kept[found->second] = true;
      kept_after.push_back(now.node);
    } else {
      damage.add(now.area);
    }
  }
  std::size_t order = 0;
  for (std::size_t at = 0; at < before.size(); ++at) {
    // Those that keep their place among the unchanged keep their order with each other; the rest are drawn again.
    if (!kept[at] || kept_after[order++] != before[at].node) damage.add(before[at].area);
  }
  too_much();
  return damage;
}

}  // namespace brisolt
