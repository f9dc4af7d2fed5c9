/*
 * Answers requests for the reference tables. Each reply holds one table, read from the realm when
 * the request comes in, under a key cut from the request's own name.
 */
#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

template <typename Content>
void serve(Routes& routes, const Request& request, Content Reference::*table) {
  // Keeps what follows the first dot, so "a.b" gives "b". Without a dot, find returns npos, adding
  // 1 wraps to 0, and the whole name is kept.
  const std::string name = request.name.substr(request.name.find('.') + 1);
  routes.on(request, [name, table](Call& call, Player&) { return success().set(name, call.realm.reference.*table); });
}

}  // namespace

void add_reference_handlers(Routes& routes) {
  const auto& reference = routes.cgi.reference;
  serve(routes, reference.things, &Reference::things);
  serve(routes, reference.upgrades, &Reference::upgrades);
  serve(routes, reference.items, &Reference::items);
  serve(routes, reference.slots, &Reference::slots);
  serve(routes, reference.levels, &Reference::levels);
  serve(routes, reference.units, &Reference::units);
  serve(routes, reference.resources, &Reference::resources);
  serve(routes, reference.gifts, &Reference::gifts);
  serve(routes, reference.building, &Reference::building);
  serve(routes, reference.store, &Reference::store);
  serve(routes, reference.skins, &Reference::skins);
}

}  // namespace brisolt::server
