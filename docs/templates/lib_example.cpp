/*
 * Logs the two numbers of its parameters as one information line.
 */
#include "templates/lib_example.h"

#include "engine/base/log.h"

namespace brisolt {

void libExample::example_funtcion(const Params& params) const { logging::info("a = {}, b = {}", params.a, params.b); }

}  // namespace brisolt
