/*
 * Opening the promo code screen passes straight to close_unbuilt().
 */
#include "economy/rewards/svc_promocode.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcPromocode::show() { close_unbuilt(game, key); }

}  // namespace brisolt
