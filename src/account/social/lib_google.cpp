/*
 * Turns every identifier away: a call only raises the counter and writes a log line that leaves
 * the identifier out.
 */
#include "account/social/lib_google.h"

#include "engine/base/log.h"

namespace brisolt {

void libGoogle::authRegGmail(const std::string& /*identifier*/) {
  ++refused_;
  logging::info("This device has no service that signs an account in by its address; nobody was signed in.");
}

}  // namespace brisolt
