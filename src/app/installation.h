#pragma once

namespace brisolt {

struct DeviceInfo;
struct Settings;

/// Fills in what the settings leave to the machine: the data folder, the locale, the device id and the password of the
/// local files. The last two are made at the first launch and kept in the data folder; when that file cannot be
/// written, `installation_unwritten` says so. Throws `std::runtime_error` only when a password had to be made and
/// cannot be kept, since files written under it could never be read again.
void complete_settings(Settings& settings, const DeviceInfo& device);

}  // namespace brisolt
