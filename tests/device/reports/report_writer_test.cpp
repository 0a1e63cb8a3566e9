// The three report layouts as documents: what a reader sees in them, the
// names they take, what user text can and cannot do to them, amounts under
// any locale, and a report that cannot be written.

#include <gmock/gmock.h>
#include <locale.h>

#include "device/reports/list_report.h"
#include "device/reports/trip_expense_report.h"
#include "device/reports/trip_list_report.h"
#include "store/amount_text.h"
#include "tests/device/reports/report_fixture.h"

namespace reports_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds reports directly through the report classes, without a dialog, and reads the finished
// files back. A report is constructed with its head, takes its rows one call at a time, and is
// complete once Finish() returns true, so the file is read after that. All reports of a test draw
// their names from the shared file list, which is why a second one is found as Report(1).
// BookingsHead gives a ready head with texts already formatted; its total is whatever the caller
// passes and is not derived from the rows.
reports::ListReportHead BookingsHead(double total) {
  return {u"Opérations comptabilisées", u"01/03/24 - 31/03/24",
          {u"Tous les comptes", u"Tous les types de recettes", u"Tous les types de dépenses"},
          total, reports::ListKind::kBookings};
}

TEST_F(ReportTest, ListReportShowsItsFilterBlockRowsAndTotal) {
  reports::CListReport report(*files, Templates(), BookingsHead(60.0));
  ASSERT_TRUE(report.IsOpen());
  // Dates arrive as text and are printed unchanged. The rows give 100.00 - 40.00 = 60.00, the same
  // total the head was given.
  report.Row(u"05/03/24", u"Salaire", u"", 100.0);
  report.Row(u"06/03/24", u"Courses", u"Maison", -40.0);
  EXPECT_DOUBLE_EQ(report.total(), 60.0);
  ASSERT_TRUE(report.Finish());
  // Comparing the whole text pins the order of the blocks as well as their content. The empty
  // third argument must still leave its cell, seen as two tabs in a row, or the amount would slide
  // under the wrong title.
  EXPECT_EQ(ReportText(Report(0)),
            "Analyse \u201CTalvero\u201D\n"
            "\nFiltre \n"
            "Statut\tPériode\tCritère\t\n"
            "Opérations comptabilisées\t01/03/24 - 31/03/24\tTous les comptes\t\n"
            " \t \tTous les types de recettes\t\n"
            " \t \tTous les types de dépenses\t\n"
            "  Total:  60.00\n\n"
            "Du / au\tObjet\tDate\tMontant\t\n"
            "05/03/24\tSalaire\t\t100.00\t\n"
            "06/03/24\tCourses\tMaison\t-40.00\t\n");
  EXPECT_THAT(LogLines(dir / "opened.log"), ElementsAre("open " + Report(0).string()));
}

TEST_F(ReportTest, TravelListAndTripListTakeTheirOwnTitles) {
  {
    reports::ListReportHead head = BookingsHead(0.0);
    // The kind selects the titles: the same report class now prints the travel heading and the
    // travel column names instead of the bookings ones.
    head.kind = reports::ListKind::kTravel;
    head.status = u" Genève";
    reports::CListReport report(*files, Templates(), head);
    ASSERT_TRUE(report.Finish());
  }
  EXPECT_THAT(ReportText(Report(0)), HasSubstr("Frais de voyage \u201D\n\n\n\nFiltre \n"
                                               "Voyage / classeur\tBut\tDépenses\t\n Genève\t"));
  {
    // The empty status keeps its cell, so the period stays in the second column of the filter
    // block.
    reports::CTripListReport report(*files, Templates(), u"", u"01/03/24 - 31/03/24", 7.0);
    report.Row(u"2024 Genève", u"01/03/24", u"03/03/24", 7.0);
    ASSERT_TRUE(report.Finish());
  }
  EXPECT_THAT(ReportText(Report(1)),
              HasSubstr("Report des Voyages \n\nFiltre \nStatus\tPériode\t\n\t01/03/24 - 31/03/24\t\n\n"
                        "  Total:  7.00\n\n\n"
                        "Départ\tArrivée\tKm\tForfait\tMontant\t\n"
                        "2024 Genève\t01/03/24\t03/03/24\t7.00\t\n"));
}

TEST_F(ReportTest, TripExpenseReportComputesItsRowsAndSum) {
  reports::CTripExpenseReport report(
      *files, Templates(), {u"Toutes les dépenses", u"12 Genève", u"Salon", u"Stand A3\r\nHall 2"});
  // Days times the daily rate: 3 x 25.00 = 75.00.
  report.DaysRow(u"01/03/24", u"03/03/24", 3, 25.0);
  // The amount is the distance times the rate, 250 x 0.30 = 75.00. The distance is an argument of
  // its own beside the two meter readings, and the readings print without decimals.
  report.KilometreRow(12000.0, 12250.0, 250, 0.3);
  report.ExpenseRow(u"02/03/24", u"Repas", u"", 12.5, u"");
  // Notes get a row of their own below the expense; the Repas row above has none and so no "Notes
  // :" line. A carriage return and line feed count as one line break.
  report.ExpenseRow(u"02/03/24", u"Taxi", u"Gare", 7.0, u"aller\r\nretour");
  ASSERT_TRUE(report.Finish());
  const std::string text = ReportText(Report(0));
  // The closing sum covers all three blocks: 75.00 + 75.00 + 12.50 + 7.00 = 169.50.
  EXPECT_EQ(text,
            "Analyse \u201CFrais de voyage \u201D\n\n\n"
            "Voyage / classeur\tBut\tDépenses\t\n"
            "12 Genève\tSalon\tToutes les dépenses\t\n"
            "Notes :\tStand A3\nHall 2\t\n"
            "\n\nDépart\tArrivée\tJours\tForfait\tMontant\t\n"
            "01/03/24\t03/03/24\t3\t25.00\t75.00\t\n"
            "\nDépart\tArrivée\tKm\tForfait\tMontant\t\n"
            "12000\t12250\t250\t0.30\t75.00\t\n"
            "\n\nDépenses\n\n"
            "Date\tType de dépense\tObjet\tMontant\t\n"
            "02/03/24\tRepas\t\t12.50\t\n"
            "02/03/24\tTaxi\tGare\t7.00\t\n"
            "Notes :\taller\nretour\t\n"
            "\nSomme : 169.50");
}

TEST_F(ReportTest, ATripWithoutNotesOrExpensesHasNoNotesRowsAndNoExpenseTable) {
  reports::CTripExpenseReport report(*files, Templates(), {u"Toutes les dépenses", u"Lyon", u"", u""});
  // Zero days' money and zero kilometres are still valid rows. As ExpenseRow is never called here,
  // even the titles of the expense table must be missing, while the sum is printed all the same.
  report.DaysRow(u"01/03/24", u"01/03/24", 1, 0.0);
  report.KilometreRow(0, 0, 0, 0.0);
  ASSERT_TRUE(report.Finish());
  const std::string text = ReportText(Report(0));
  EXPECT_THAT(text, Not(HasSubstr("Notes")));
  EXPECT_THAT(text, Not(HasSubstr("Type de dépense")));
  EXPECT_THAT(text, HasSubstr("Somme : 0.00"));
}

TEST_F(ReportTest, UserTextIsNeverMarkupAndNothingIsDropped) {
  // A control word, unbalanced braces with a trailing backslash, letters outside Latin-1 with one
  // character needing a surrogate pair, and an accent next to a backslash.
  const std::u16string names[] = {u"{\\rtf evil}", u"a}b{c\\", u"Łódź 日本 \U0001F600", u"café \\par"};
  {
    reports::ListReportHead head = BookingsHead(0.0);
    // Criteria and period also carry user text, so the head has to be escaped just like the rows.
    head.criteria = {u"Compte = {\\b gras}"};
    head.period = u"\\par}{";
    reports::CListReport report(*files, Templates(), head);
    for (const std::u16string& name : names) report.Row(u"01/03/24", name, name, 1.0);
    ASSERT_TRUE(report.Finish());
  }
  const std::string bytes = Contents(Report(0));
  EXPECT_THAT(bytes, HasSubstr("\\{\\\\rtf evil\\}"));
  EXPECT_THAT(bytes, HasSubstr("caf\\'e9"));
  EXPECT_THAT(bytes, HasSubstr("\\u321?"));
  const std::string text = ReportText(Report(0));
  EXPECT_THAT(text, HasSubstr("\\par}{\tCompte = {\\b gras}\t"));
  for (const std::u16string& name : names) {
    const std::string utf8 = sys::ToUtf8(name);
    EXPECT_THAT(text, HasSubstr("01/03/24\t" + utf8 + "\t" + utf8 + "\t1.00\t\n")) << utf8;
  }
}

TEST_F(ReportTest, ReportsTakeTheFirstFreeNameAndGoWhenTheRunEnds) {
  // Opening an output stream does not create folders, so the folder has to exist before the two
  // older files are placed in it.
  std::filesystem::create_directory(dir / "temp");
  std::ofstream(Report(0)) << "older";
  std::ofstream(Report(1)) << "older";
  for (int run = 0; run < 2; ++run) {
    reports::CTripListReport report(*files, Templates(), u"", u"", 0.0);
    ASSERT_TRUE(report.Finish());
  }
  // Names 0 and 1 are taken by files the program did not write, so the two reports become 2 and 3
  // and the older files keep their content.
  EXPECT_EQ(files->files(), (std::vector<std::filesystem::path>{Report(2), Report(3)}));
  EXPECT_EQ(Contents(Report(0)), "older");
  // The program ends; the reports of its run go, the files it found stay.
  files = std::make_unique<sys::ReportFileList>(dir / "temp");
  // Replacing the list destroys the old one, and the reports it had on record go with it.
  EXPECT_FALSE(std::filesystem::exists(Report(2)));
  EXPECT_FALSE(std::filesystem::exists(Report(3)));
  // The older files are not the list's to delete, so the test removes them to free number 0. The
  // next report then takes 0 and does not continue with 4.
  std::filesystem::remove(Report(0));
  std::filesystem::remove(Report(1));
  reports::CTripListReport report(*files, Templates(), u"", u"", 0.0);
  ASSERT_TRUE(report.Finish());
  EXPECT_EQ(files->files().back(), Report(0)) << "numbering starts again at 0";
}

TEST_F(ReportTest, AReportThatCannotBeCreatedLeavesNothingAndOpensNothing) {
  std::ofstream(dir / "temp") << "a plain file";
  reports::CListReport report(*files, Templates(), BookingsHead(0.0));
  EXPECT_FALSE(report.IsOpen());
  // Adding a row to a report that never opened must do no harm; the failure is reported by IsOpen
  // and again by Finish.
  report.Row(u"01/03/24", u"x", u"", 1.0);
  EXPECT_FALSE(report.Finish());
  EXPECT_TRUE(files->files().empty());
  EXPECT_EQ(Contents(dir / "temp"), "a plain file");
  EXPECT_FALSE(std::filesystem::exists(dir / "opened.log"));
}

TEST_F(ReportTest, AmountsKeepThePointUnderADecimalCommaLocale) {
  testing_support::TempDir locales;
  const std::string build =
      "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' 2>/dev/null";
  if (std::system(build.c_str()) != 0) GTEST_SKIP() << "localedef cannot build de_DE.UTF-8";
  // LOCPATH has to name the freshly built locale before setlocale is called, or de_DE.UTF-8 may
  // not be found.
  ScopedEnv path("LOCPATH", locales.path().string());
  // Kept as a copy, because a later setlocale call may overwrite the string it returned.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  // Proves that the decimal comma is really in force; without it the amounts below would pass
  // under any locale.
  char check[16];
  std::snprintf(check, sizeof check, "%.1f", 1.5);
  EXPECT_STREQ(check, "1,5") << "the locale has a decimal comma";
  {
    // -0.001 rounds to zero and must print without a sign. The total comes from the head, so the
    // large amounts in the rows do not change it.
    reports::CListReport report(*files, Templates(), BookingsHead(-0.001));
    report.Row(u"", u"a", u"", store::ParseAmount(u"12.5"));
    report.Row(u"", u"b", u"", -1234567.891);
    report.Row(u"", u"c", u"", -0.004);
    ASSERT_TRUE(report.Finish());
  }
  // A typed comma is accepted as the decimal sign, yet the formatted amount has a point.
  EXPECT_EQ(store::FormatAmount(store::ParseAmount(u"3,25")), u"3.25");
  // The locale belongs to the whole process, so it is put back before anything else runs.
  std::setlocale(LC_ALL, before.c_str());
  const std::string text = ReportText(Report(0));
  EXPECT_THAT(text, HasSubstr("Total:  0.00\n"));
  EXPECT_THAT(text, HasSubstr("\ta\t\t12.50\t"));
  EXPECT_THAT(text, HasSubstr("\tb\t\t-1234567.89\t"));
  EXPECT_THAT(text, HasSubstr("\tc\t\t0.00\t")) << "never -0.00";
}

// Where a word processor's converters are installed, they read the same amounts.
TEST_F(ReportTest, OtherReadersShowTheSameAmounts) {
  {
    reports::CListReport report(*files, Templates(), BookingsHead(60.0));
    report.Row(u"05/03/24", u"{Salaire}", u"", 100.0);
    report.Row(u"06/03/24", u"Courses\r\nmarché", u"", -40.0);
    ASSERT_TRUE(report.Finish());
  }
  bool any = false;
  // unrtf prints the text, whereas soffice writes a file into "out"; the cd makes that folder land
  // inside the test's own directory.
  for (const auto& [tool, command] :
       {std::pair{"unrtf", std::string("unrtf --text")},
        std::pair{"soffice", "cd '" + dir.path().string() +
                                 "' && soffice --headless --convert-to txt:Text --outdir out"}}) {
    if (!HasTool(tool)) continue;
    any = true;
    std::string text = ToolText(command, Report(0));
    // The converted file replaces what soffice printed, which is not the document's text.
    if (std::string(tool) == "soffice") text = Contents(dir / "out" / "Quorvix0.txt");
    EXPECT_THAT(text, HasSubstr("60.00")) << tool;
    EXPECT_THAT(text, HasSubstr("100.00")) << tool;
    EXPECT_THAT(text, HasSubstr("-40.00")) << tool;
    // Both braces come through as text; unrtf puts a brace that opens a
    // cell before the cell's tab, so they are looked for apart.
    EXPECT_THAT(text, HasSubstr("Salaire}")) << tool;
    EXPECT_THAT(text, HasSubstr("{")) << tool;
  }
  if (!any) GTEST_SKIP() << "neither unrtf nor soffice is installed";
}

}  // namespace
}  // namespace reports_test
