/*
 * Checks where the device folder lies, how paths on the device map to host paths inside it, and
 * which permissions the folder and its files get. The location comes from environment variables,
 * while the permission tests create real folders and read their modes back with stat. The umask is
 * process-wide, so the test that varies it confines each mask to an inner block.
 */
#include "platform/sys/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "platform/sys/file.h"
#include "platform/sys/profile_store.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scoped_umask.h"
#include "tests/support/temp_dir.h"

namespace {

// TALVERO_DEVICE is used as it is; otherwise a fixed subfolder is added to XDG_DATA_HOME, or to
// .local/share under HOME. An empty variable counts as unset, as rows two and four show.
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

// Both slashes separate, repeated ones collapse and single dots vanish. A component that is
// exactly two dots gives an empty path, wherever it stands, while names such as ..x are ordinary.
// The embedded null is refused too; its row passes a length because the literal would otherwise
// end at the null.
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

// The mask keeps the set-id and sticky bits as well as the permissions. A failed stat gives 0,
// which matches none of the modes expected below.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(sysDevice, TheDeviceFolderAndItsFilesArePrivateWhateverTheUmask) {
  // Mask 0277 even takes write access from the owner: a file created with 0600 would end up 0400,
  // and a folder with 0700 would end up 0500. Passing the right mode at creation is therefore not
  // enough.
  for (const mode_t mask : {0022, 0002, 0000, 0077, 0277}) {
    testing_support::TempDir temp;
    const auto device = temp / "Talvero" / "device";
    {
      testing_support::ScopedUmask umask(mask);
      ASSERT_TRUE(sys::CreateDeviceFolder(device)) << std::oct << mask;
      sys::ProfileStore profile(sys::RegistryPath(device));
      profile.SetRegistryKey(u"Quorvix\\Talvero");
      profile.SetApplicationName(u"Talvero");
      EXPECT_TRUE(profile.WriteProfileInt(u"Configuration", u"Version", 3)) << std::oct << mask;
      EXPECT_TRUE(sys::CreateExclusive(device / "report.rtf").IsValid()) << std::oct << mask;
    }
    EXPECT_EQ(ModeOf(temp / "Talvero"), 0700u) << std::oct << mask;
    EXPECT_EQ(ModeOf(device), 0700u) << std::oct << mask;
    EXPECT_EQ(ModeOf(sys::RegistryPath(device)), 0600u) << std::oct << mask;
    EXPECT_EQ(ModeOf(device / "report.rtf"), 0600u) << std::oct << mask;
    EXPECT_EQ(sys::DeviceFolderWarning(device), "") << std::oct << mask;
  }
}

TEST(sysDevice, AnExistingFolderKeepsItsModeAndIsWarnedAboutWhenOpenToOthers) {
  testing_support::TempDir temp;
  const auto device = temp / "device";
  const struct {
    mode_t mode;
    bool warned;
  } cases[] = {{0755, true}, {0711, true}, {0750, true}, {0700, false}};
  for (const auto& c : cases) {
    // From the second round on the folder exists and this call does nothing, so one folder passes
    // through all four modes. chmod ignores the umask and sets them exactly.
    std::filesystem::create_directory(device);
    ASSERT_EQ(::chmod(device.c_str(), c.mode), 0);
    EXPECT_TRUE(sys::CreateDeviceFolder(device));
    EXPECT_EQ(ModeOf(device), c.mode);
    const std::string warning = sys::DeviceFolderWarning(device);
    EXPECT_EQ(!warning.empty(), c.warned) << std::oct << c.mode;
    if (c.warned) EXPECT_NE(warning.find(device.string()), std::string::npos) << warning;
  }
  EXPECT_EQ(sys::DeviceFolderWarning(temp / "missing"), "");
  const auto file = temp / "file";
  std::ofstream(file) << "not a folder";
  EXPECT_FALSE(sys::CreateDeviceFolder(file));
  EXPECT_FALSE(sys::CreateDeviceFolder(file / "device"));
}

}  // namespace
