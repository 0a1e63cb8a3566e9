#pragma once
// The device folder: the object store, the profile store and the device's own
// file system all live in one host folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace sys {

// The value of the environment variable `name`; nullptr when unset or empty.
const char* NonEmptyVariable(const char* name);

// $TALVERO_DEVICE when set and not empty; else $XDG_DATA_HOME/Talvero/device
// (when set and not empty); else $HOME/.local/share/Talvero/device (relative
// to the working folder when HOME is unset). Nothing is created.
std::filesystem::path DeviceRoot();

// Creates the device folder, and each missing folder above it, with mode 0700
// whatever the umask: the money records inside are their owner's alone. An
// existing folder keeps its mode. false when the folder cannot be made.
bool CreateDeviceFolder(const std::filesystem::path& root);

// What a program says once at its start when other users may read or enter
// the device folder; empty when they may not (or it does not exist).
std::string DeviceFolderWarning(const std::filesystem::path& root);

std::filesystem::path ObjectStorePath(const std::filesystem::path& root);  // root/objectstore.db
std::filesystem::path RegistryPath(const std::filesystem::path& root);     // root/registry.ini

// A device path such as \temp\Quorvix0.rtf (backslashes or slashes) as a host
// path under root: root/temp/Quorvix0.rtf. Empty and "." components are
// skipped. A path with a ".." component or a NUL character gives an empty path,
// so no device path leads out of the device folder.
std::filesystem::path HostPath(const std::filesystem::path& root, std::u16string_view devicePath);

// The device path (\My Documents\ticket.jpg) of host path `host` when it lies
// inside root once symbolic links are followed (it need not exist); empty when
// it lies outside, is root itself, or either cannot be resolved.
std::u16string DevicePathOf(const std::filesystem::path& root, const std::filesystem::path& host);

}  // namespace sys
