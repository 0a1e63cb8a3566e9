#include "platform/sys/device.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/scoped_env.h"

namespace {

TEST(sysDevice, DeviceRootComesFromTheEnvironment) {
  using Value = std::optional<std::string>;
  const struct {
    Value device, dataHome, home;
    std::filesystem::path expected;
  } cases[] = {
      {"/dev1", "/data", "/home/u", "/dev1"},
      {"", "/data", "/home/u", "/data/Talvero/device"},
      {std::nullopt, "/data", "/home/u", "/data/Talvero/device"},
      {std::nullopt, "", "/home/u", "/home/u/.local/share/Talvero/device"},
      {std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/Talvero/device"},
  };
  for (const auto& c : cases) {
    ScopedEnv device("TALVERO_DEVICE", c.device);
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(sys::DeviceRoot(), c.expected);
  }
}

TEST(sysDevice, FilesOfTheDevice) {
  EXPECT_EQ(sys::ObjectStorePath("/d"), "/d/objectstore.db");
  EXPECT_EQ(sys::RegistryPath("/d"), "/d/registry.ini");
}

TEST(sysDevice, HostPathStaysInsideTheDeviceFolder) {
  const struct {
    std::u16string devicePath;
    std::filesystem::path expected;
  } cases[] = {
      {u"\\temp\\Quorvix0.rtf", "/d/temp/Quorvix0.rtf"},
      {u"/temp/Quorvix0.rtf", "/d/temp/Quorvix0.rtf"},
      {u"temp\\\\sub//x.txt", "/d/temp/sub/x.txt"},
      {u"\\.\\temp\\.\\x", "/d/temp/x"},
      {u"\\My Documents\\caf\u00E9.qif", "/d/My Documents/caf\xC3\xA9.qif"},
      {u"\\", "/d"},
      {u"\\temp\\..x\\x..", "/d/temp/..x/x.."},
      {u"\\temp\\..\\x", ""},
      {u"..", ""},
      {u"\\temp/../../etc/passwd", ""},
      {u"..\\", ""},
      {std::u16string(u"a\0b", 3), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(sys::HostPath("/d", c.devicePath), c.expected) << c.expected;
}

}  // namespace
