#include "platform/sys/device.h"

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
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".local" / "share" / "Talvero" / "device";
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
    if (!component.empty() && component != u".") host /= ToUtf8(component);
  }
  return host;
}

}  // namespace sys
