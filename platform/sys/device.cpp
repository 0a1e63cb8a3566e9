/*
 * Finds the device folder, creates it, reports loose permissions on it, and translates between
 * device paths and host paths. The functions share no state: callers obtain a root, usually from
 * DeviceRoot, and pass it to the others. HostPath works on the text alone, while DevicePathOf
 * consults the file system to resolve links.
 */
#include "platform/sys/device.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/sys/text.h"

namespace sys {

const char* NonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::filesystem::path DeviceRoot() {
  if (const char* device = NonEmptyVariable("TALVERO_DEVICE")) return device;
  if (const char* data = NonEmptyVariable("XDG_DATA_HOME")) {
    return std::filesystem::path(data) / "Talvero" / "device";
  }
  // An empty HOME has the same effect as an unset one: the path then starts at ".local", relative
  // to the working folder.
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".local" / "share" / "Talvero" / "device";
}

bool CreateDeviceFolder(const std::filesystem::path& root) {
  if (root.empty()) return false;
  std::filesystem::path folder;
  // Builds the path up one component at a time, so parents exist before their children; only
  // folders made here get the chmod.
  for (const auto& part : root) {
    folder /= part;
    if (::mkdir(folder.c_str(), 0700) == 0) {
      ::chmod(folder.c_str(), 0700);  // the umask may have taken the owner's bits
    } else if (errno != EEXIST) {
      return false;
    }
  }
  // mkdir also reports EEXIST for a plain file, so the result must still be confirmed to be a
  // folder.
  struct stat info {};
  return ::stat(root.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string DeviceFolderWarning(const std::filesystem::path& root) {
  struct stat info {};
  // Any single group or other bit is enough: 0710 warns, 0700 does not.
  if (::stat(root.c_str(), &info) != 0 || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0) return {};
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
  return "the device folder " + root.string() + " is open to other users (mode " + mode +
         "), who may reach the money records in it; chmod 700 keeps them out";
}

std::filesystem::path ObjectStorePath(const std::filesystem::path& root) { return root / "objectstore.db"; }

std::filesystem::path RegistryPath(const std::filesystem::path& root) { return root / "registry.ini"; }

std::filesystem::path HostPath(const std::filesystem::path& root, std::u16string_view devicePath) {
  if (devicePath.find(u'\0') != std::u16string_view::npos) return {};
  std::filesystem::path host = root;
  while (!devicePath.empty()) {
    const auto separator = devicePath.find_first_of(u"\\/");
    const std::u16string_view component = devicePath.substr(0, separator);
    devicePath = separator == std::u16string_view::npos ? std::u16string_view() : devicePath.substr(separator + 1);
    if (component == u"..") return {};
    // A component holds no slash, so it cannot be an absolute path, which /= would let replace the
    // root. For "\temp\a.rtf" the empty piece before the first backslash is skipped, leaving
    // root/temp/a.rtf.
    if (!component.empty() && component != u".") host /= ToUtf8(component);
  }
  return host;
}

std::u16string DevicePathOf(const std::filesystem::path& root, const std::filesystem::path& host) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::weakly_canonical(root, error);
  if (error) return {};
  const std::filesystem::path target = std::filesystem::weakly_canonical(host, error);
  if (error) return {};
  const std::filesystem::path inside = target.lexically_relative(base);
  // The relative path is "." for the root itself and starts with ".." for anything outside it.
  // Whole components are compared, so a file named "..x" inside still counts.
  if (inside.empty() || *inside.begin() == ".." || *inside.begin() == ".") return {};
  std::u16string device;
  for (const std::filesystem::path& part : inside) device += u"\\" + part.u16string();
  return device;
}

}  // namespace sys
