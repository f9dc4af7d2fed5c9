#include "ui/kit/svc_decor_fr2.h"

#include "core/game.h"

namespace brisolt {

Handle<Group> svcDecorFr2::show(const Params& params) {
  return game.svcDecorFr.show({.gr = params.gr,
                               .title = params.title,
                               .sep = params.sep,
                               .sep2 = params.sep2,
                               .sep3 = params.sep3,
                               .icon = params.icon});
}

}  // namespace brisolt
