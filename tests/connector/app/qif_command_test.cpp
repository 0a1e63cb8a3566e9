// The command line's QIF import against a real rapisrv.
#include "connector/app/qif_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "connector/app/connector_ids.h"
#include "connector/app/connector_resources.h"
#include "tests/connector/connector_device.h"

namespace connector {
namespace {

class QifCommandTest : public testing::ConnectorDevice {
 protected:
  QifCommandTest() { strings.Link(ConnectorResources()); }

  int Run(const std::string& bytes, const std::filesystem::path& socket) {
    const auto file = dir / "releve.qif";
    std::ofstream(file, std::ios::binary) << bytes;
    out.str("");
    err.str("");
    ConnectLimits limits;
    limits.event_wait = std::chrono::milliseconds(2000);
    return RunQifImport(socket, file, strings, out, err, limits);
  }
  std::size_t Bookings() {
    std::size_t count = 0;
    for (const auto& record : DirectRecords())
      if (record[0].AsUI2() == static_cast<std::uint16_t>(store::Kind::Booking)) ++count;
    direct.reset();
    return count;
  }

  ui::ResourceChain strings;
  std::ostringstream out, err;
};

TEST_F(QifCommandTest, ImportsWithoutAQuestionAndSaysHowMany) {
  EXPECT_EQ(Run("!Type:Bank\nD01/02/2024\nT-1\n^\nD01/03/2024\nT2\n^\nD01/03/2024\nT0\n^\n",
                dir / "rapi.sock"),
            0);
  EXPECT_EQ(out.str(), "2 écritures importées.\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(Bookings(), 2u);
}

TEST_F(QifCommandTest, ARefusalIsToldOnTheErrorStream) {
  EXPECT_EQ(Run("!Type:Bank\nD01/02/2024\nT-1\n^\nD99/99/2024\nT2\n^\n", dir / "rapi.sock"), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "La ligne 5 du fichier QIF n'a pas pu être lue :\nD99/99/2024\nAucune écriture n'a été "
            "importée.\n");
  EXPECT_EQ(Bookings(), 0u);
}

TEST_F(QifCommandTest, NoDeviceEndsWithCode18) {
  EXPECT_EQ(Run("D01/02/2024\nT-1\n^\n", dir / "nobody.sock"), ids::kExitConnectionEnded);
  EXPECT_EQ(err.str(), "La connexion à l'ordinateur de poche n'a pas pu être établie.\n");
}

TEST(QifOptions, TakesTheImportOutOfTheArguments) {
  struct Case {
    std::vector<std::string> arguments;
    bool ok;
    std::optional<std::filesystem::path> file;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {{"--socket", "s", "--import-qif", "a.qif"}, true, "a.qif", {"--socket", "s"}},
      {{"--import-qif", "a.qif", "--socket", "s"}, true, "a.qif", {"--socket", "s"}},
      {{"--script", "x"}, true, std::nullopt, {"--script", "x"}},
      {{"--import-qif"}, false, std::nullopt, {}},
      {{"--import-qif", "a", "--import-qif", "b"}, false, "a", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> storage = c.arguments;
    std::vector<char*> arguments;
    for (std::string& a : storage) arguments.push_back(a.data());
    std::optional<std::filesystem::path> file;
    std::string error;
    EXPECT_EQ(TakeQifOptions(arguments, file, &error), c.ok);
    EXPECT_EQ(file, c.file);
    if (c.ok)
      EXPECT_EQ(std::vector<std::string>(arguments.begin(), arguments.end()), c.left);
    else
      EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace connector
