// The command line's QIF import against a real rapisrv.
#include "connector/app/qif_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "connector/app/connector_ids.h"
#include "connector/app/connector_resources.h"
#include "connector/remote_record.h"
#include "tests/connector/connector_device.h"
#include "tests/support/scoped_env.h"

namespace connector {
namespace {

class QifCommandTest : public testing::ConnectorDevice {
 protected:
  // The command takes its messages from this chain, so it is linked before any test calls Run or
  // Export.
  QifCommandTest() { strings.Link(ConnectorResources()); }

  // Writes the bytes to a file and imports it as the command line would. Both streams are emptied
  // first, so a test that calls this more than once sees the output of the last call alone.
  int Run(const std::string& bytes, const std::filesystem::path& socket) {
    const auto file = dir / "releve.qif";
    std::ofstream(file, std::ios::binary) << bytes;
    out.str("");
    err.str("");
    ConnectLimits limits;
    // A bounded wait of two seconds, so that the tests aimed at a socket nobody listens on end
    // soon.
    limits.event_wait = std::chrono::milliseconds(2000);
    return RunQifImport(socket, file, strings, out, err, limits);
  }
  // Counterpart of Run for the export: the file is named in the options and written by the
  // command, so nothing is prepared here.
  int Export(const QifOptions& options, const std::filesystem::path& socket) {
    out.str("");
    err.str("");
    ConnectLimits limits;
    limits.event_wait = std::chrono::milliseconds(2000);
    return RunQifExport(socket, options, strings, out, err, limits);
  }
  // Reads the device's records directly and compares the first value, the kind, so the result does
  // not depend on what the command printed.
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
  // Three entries are given and the one with amount 0 is left out, so the message and the device
  // must both say 2.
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

TEST_F(QifCommandTest, ExportsTheBookingsOfThePeriodAndSaysHowMany) {
  // Set for this test alone, before any name is stored or exported.
  ScopedEnv locale("LC_ALL", "C.UTF-8");
  ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  const CRemoteTemplates templates(testing::kStartTime);
  // The day also picks the month: 28 means February, 1 and 31 mean March. Spelling out std::pair
  // in the first entry gives the list its element type, so the others can be plain braces.
  for (const auto& [name, day] : {std::pair{u"Février", 28}, {u"Mars", 1}, {u"Fin", 31}}) {
    CRemoteRecord booking;
    booking.Create(templates, store::Kind::Booking);
    booking.SetText(store::booking::Name, name);
    booking.SetDouble(store::booking::Amount, 4.5);
    booking.SetUInt16(store::booking::IsExpense, 1);
    booking.SetFileTime(store::booking::Date,
                        *sys::ToFileTime({2024, day == 28 ? 2 : 3, 0, day, 0, 0, 0, 0}));
    ASSERT_TRUE(booking.Add(*db));
  }
  // Closed before the export runs, so the test's own handle is out of the way when the command
  // opens the database for itself.
  db->Close();
  // From March 1 to March 31, both at midnight. Mars and Fin lie exactly on the ends and count;
  // Février lies one day and more before the start, so 2 are exported.
  QifOptions options{QifOptions::Mode::kExport, dir / "mars.qif",
                     sys::ToFileTime({2024, 3, 0, 1, 0, 0, 0, 0}),
                     sys::ToFileTime({2024, 3, 0, 31, 0, 0, 0, 0})};
  EXPECT_EQ(Export(options, dir / "rapi.sock"), 0);
  EXPECT_EQ(out.str(), "2 écritures exportées.\n");
  EXPECT_EQ(err.str(), "");
  std::ifstream in(options.file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // Plain ASCII names here, and no byte order mark at the start, unlike the export in
  // export_page_test.cpp with its ö and emoji.
  EXPECT_EQ(bytes,
            "!Type:Bank\r\nD03/01/2024\r\nT-4.50\r\nPMars\r\nM-\r\nL-\r\n^\r\n"
            "D03/31/2024\r\nT-4.50\r\nPFin\r\nM-\r\nL-\r\n^\r\n");

  // Only the start is dropped and the end stays at March 31. Février joins the other two, which
  // makes 3, and the same file is written again.
  options.from.reset();  // from the first booking on
  EXPECT_EQ(Export(options, dir / "rapi.sock"), 0);
  EXPECT_EQ(out.str(), "3 écritures exportées.\n");
}

TEST_F(QifCommandTest, AnExportRefusedIsToldOnTheErrorStream) {
  // The directory "nowhere" does not exist, so the file cannot be opened even though the device
  // answers.
  const QifOptions options{QifOptions::Mode::kExport, dir / "nowhere" / "x.qif", {}, {}};
  EXPECT_EQ(Export(options, dir / "rapi.sock"), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "Le fichier n'a pas pu être ouvert.\n");
  // The same impossible file, now without a device: the connection error must win, which fixes the
  // order in which the command meets the two problems.
  EXPECT_EQ(Export(options, dir / "nobody.sock"), ids::kExitConnectionEnded);
  EXPECT_EQ(err.str(), "La connexion à l'ordinateur de poche n'a pas pu être établie.\n");
}

TEST(QifOptions, TakesTheImportOrTheExportOutOfTheArguments) {
  using Mode = QifOptions::Mode;
  // Gives the same optional file time as the options hold, so an expected day can be compared
  // directly with a parsed one.
  const auto day = [](int y, int m, int d) { return sys::ToFileTime({y, m, 0, d, 0, 0, 0, 0}); };
  // `left` is what must remain in the arguments for the rest of the program, in its old order. It
  // is compared for accepted cases; for refused ones the test asks just for an error text.
  struct Case {
    std::vector<std::string> arguments;
    bool ok;
    QifOptions options;
    std::vector<std::string> left;
  };
  // The accepted cases show that the order of the options is free and that a period may be a
  // single day, with both ends on 2024-03-01. Refused are a missing value, an option given twice,
  // import together with export, a period without an export, a day that does not exist such as
  // 2024-02-30, a date not written as 2024-03-01, and a start after the end.
  const Case cases[] = {
      {{"--socket", "s", "--import-qif", "a.qif"}, true, {Mode::kImport, "a.qif"}, {"--socket", "s"}},
      {{"--import-qif", "a.qif", "--socket", "s"}, true, {Mode::kImport, "a.qif"}, {"--socket", "s"}},
      {{"--script", "x"}, true, {}, {"--script", "x"}},
      {{"--export-qif", "b.qif"}, true, {Mode::kExport, "b.qif"}, {}},
      {{"--to", "2024-03-31", "--export-qif", "b.qif", "--from", "2024-03-01"},
       true,
       {Mode::kExport, "b.qif", day(2024, 3, 1), day(2024, 3, 31)},
       {}},
      {{"--export-qif", "b.qif", "--from", "2024-03-01", "--to", "2024-03-01"},
       true,
       {Mode::kExport, "b.qif", day(2024, 3, 1), day(2024, 3, 1)},
       {}},
      {{"--import-qif"}, false, {}, {}},
      {{"--import-qif", "a", "--import-qif", "b"}, false, {}, {}},
      {{"--import-qif", "a", "--export-qif", "b"}, false, {}, {}},
      {{"--import-qif", "a", "--from", "2024-03-01"}, false, {}, {}},
      {{"--from", "2024-03-01"}, false, {}, {}},
      {{"--export-qif", "b", "--from", "2024-02-30"}, false, {}, {}},
      {{"--export-qif", "b", "--from", "1/3/2024"}, false, {}, {}},
      {{"--export-qif", "b", "--to", "2024-3-1"}, false, {}, {}},
      {{"--export-qif", "b", "--to", "2024-03-01", "--to", "2024-03-02"}, false, {}, {}},
      {{"--export-qif", "b", "--from", "2024-03-02", "--to", "2024-03-01"}, false, {}, {}},
      {{"--export-qif", "b", "--to"}, false, {}, {}},
  };
  for (const Case& c : cases) {
    // The parser takes char pointers as main gets them. They point into this copy, which has to
    // live, unchanged in size, until the remaining arguments have been compared.
    std::vector<std::string> storage = c.arguments;
    std::vector<char*> arguments;
    for (std::string& a : storage) arguments.push_back(a.data());
    QifOptions options;
    std::string error;
    EXPECT_EQ(TakeQifOptions(arguments, options, &error), c.ok) << ::testing::PrintToString(c.arguments);
    if (c.ok) {
      EXPECT_EQ(options, c.options) << ::testing::PrintToString(c.arguments);
      // Builds strings from the pointers that are left, so the comparison is by text and not by
      // address.
      EXPECT_EQ(std::vector<std::string>(arguments.begin(), arguments.end()), c.left);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
}

}  // namespace
}  // namespace connector
