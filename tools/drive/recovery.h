#pragma once

namespace brisolt::drive {

class Client;

/// Lets the server behave, and then gets back to the town with nothing but the back key and the title screen. Fails
/// when an overlay or a lock stays up, or when the town and the map no longer answer to taps.
void recover(Client& player);

}  // namespace brisolt::drive
