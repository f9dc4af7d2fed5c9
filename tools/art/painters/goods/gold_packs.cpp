// The gold packs of the shop, one picture for each amount that the server sells.

#include <fmt/format.h>

#include "art/kit/catalogue.h"
#include "art/kit/effects.h"
#include "art/kit/treasures.h"

namespace brisolt::art {

void declare_goods_gold_packs(Catalogue& catalogue) {
  // A cell of the gold tab is a quarter of the screen wide.
  constexpr std::pair<long, int> packs[] = {{15'000, 1},  {50'000, 2},  {120'000, 3},
                                            {330'000, 4}, {750'000, 5}, {2'000'000, 6}};
  for (const auto& [gold, size] : packs) {
    catalogue.picture(fmt::format("store/gold{}.png", gold), 240, 200, [size = size](Canvas& canvas) {
      const Box box = canvas.box();
      glow(canvas, box.at(0.5, 0.6), box.w * (0.2 + size * 0.05), Color(0xffd060, 0.5));
      if (size >= 5) chest(canvas, box.part(0.1, 0.05, 0.8, 0.7), {.bands = material::gold, .open = 1});
      coin_pile(canvas, box.part(0.5 - size * 0.06, 0.45, size * 0.12, 0.5), std::min(size, 4));
      if (size < 5) coin(canvas, box.part(0.62, 0.55, 0.26, 0.3));
      for (int i = 0; i < size; ++i) sparkle(canvas, box.at(0.2 + i * 0.12, 0.2 + (i % 2) * 0.15), 10);
    });
  }
  // Rubies gained, on the reward cards: a heap of three stones.
  catalogue.picture("store/ruby_pack_40.png", 240, 200, [](Canvas& canvas) {
    const Box box = canvas.box();
    glow(canvas, box.at(0.5, 0.6), box.w * 0.34, Color(0xff6080, 0.45));
    gem(canvas, box.part(0.12, 0.44, 0.4, 0.46), 0xe81c48);
    gem(canvas, box.part(0.48, 0.44, 0.4, 0.46), 0xd01840);
    gem(canvas, box.part(0.29, 0.14, 0.42, 0.5), 0xf02c58);
    sparkle(canvas, box.at(0.24, 0.24), 10);
    sparkle(canvas, box.at(0.8, 0.36), 8);
  });
}

}  // namespace brisolt::art
