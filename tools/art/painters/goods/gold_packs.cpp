// The gold packs of the shop, one picture for each amount that the server sells.

#include <fmt/format.h>

#include "art/kit/catalogue.h"
#include "art/kit/effects.h"
#include "art/kit/treasures.h"

namespace brisolt::art {

void declare_goods_gold_packs(Catalogue& catalogue) {
  // A cell of the gold tab is a quarter of the screen wide. Each pack holds visibly more than the one before: stacks
  // of coins, then bars behind them, then an open chest.
  constexpr std::pair<long, int> packs[] = {{15'000, 1},  {50'000, 2},  {120'000, 3},
                                            {330'000, 4}, {750'000, 5}, {2'000'000, 6}};
  for (const auto& [gold, size] : packs) {
    catalogue.picture(fmt::format("store/gold{}.png", gold), 240, 200, [size = size](Canvas& canvas) {
      const Box box = canvas.box();
      glow(canvas, box.at(0.5, 0.6), box.w * (0.22 + size * 0.04), Color(0xffd060, 0.4 + size * 0.05));
      if (size >= 5) chest(canvas, box.part(0.14, 0.0, 0.72, 0.7), {.bands = material::gold, .open = 1});
      if (size == 4 || size == 6) ingots(canvas, box.part(0.5, size == 6 ? 0.5 : 0.22, 0.44, 0.46), material::gold);
      constexpr int stacks[] = {0, 2, 3, 5, 6, 4, 5};
      const double pile = size >= 5 ? 0.46 : 0.4 + size * 0.08;
      coin_pile(canvas, box.part(size >= 5 ? 0.04 : 0.46 - pile * 0.6, 0.96 - pile, pile, pile), stacks[size]);
      coin(canvas, box.part(0.56, 0.6, 0.3, 0.34));
      for (int i = 0; i < size + 1; ++i) sparkle(canvas, box.at(0.14 + i * 0.12, 0.16 + (i % 2) * 0.14), 8 + size);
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
