#pragma once

#include "art/kit/figures/beast.h"

namespace brisolt::art::figures {

struct Cart {
  Color awning;  ///< Of its stripes. Transparent for an open cart with a load of goods.
  Beast draught = horse();
  Person driver;
};

/// A four-wheeled cart with its beast and driver, about 4.5 units long and centred on the origin.
void add_cart(Model& model, const Cart& cart, Motion motion);

/// Upright on its rim above the origin. It looks the same again after a turn of an eighth.
void add_wheel(Model& model, double radius, double turn);

}  // namespace brisolt::art::figures
