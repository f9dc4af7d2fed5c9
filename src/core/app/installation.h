#pragma once

namespace brisolt {

struct DeviceInfo;
struct Settings;

/// Fills in what the settings leave to the machine: the data folder, the locale, the device id and the password of the
/// local files. The last two are made at the first launch and kept in the data folder. Throws `std::runtime_error`
/// when they cannot be kept, since files written under them could never be read again.
void complete_settings(Settings& settings, const DeviceInfo& device);

}  // namespace brisolt
