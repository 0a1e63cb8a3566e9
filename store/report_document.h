#pragma once
// The report document both programs write: a rich-text (RTF) file built from
// templates (texts of the program's resources, markup written as stored) and
// data (names, dates, notes, amounts), which is never markup. Each piece is
// written as soon as it is given; nothing of the document is kept.
//
// The document goes into the folder of the run's report list and is named
// "Quorvix<n>.rtf" (the first n free) only when finished complete; finishing
// adds it to the list, whose end deletes it, and hands it to the document
// opener. A document that cannot be created or written leaves no file.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sys/document_file.h"
#include "platform/sys/report_file_list.h"

namespace store {

inline constexpr std::string_view kReportStem = "Quorvix";

// An amount or total as reports and their dialogs show it: FormatAmount's
// "%.2f" with a point, and "0.00" for a value that rounds to zero from below.
std::u16string ReportAmountText(double value);

class ReportDocument {
 public:
  // The text of a template by its number.
  using TemplateSource = std::function<std::u16string(int)>;

  // REQUIRES: `files` outlives the document.
  ReportDocument(sys::ReportFileList& files, TemplateSource templates);

  // False when the file could not be created: nothing will be written.
  bool IsOpen() const { return file_.IsOpen(); }

  // Template `id` as stored (loaded once per document).
  void Template(int id);
  // Template `id` with its "%1" standing for `text`, written as a data text.
  void Template(int id, std::u16string_view text);
  // A data text: braces and backslashes escaped, line breaks as "\line".
  void Text(std::u16string_view text);
  // "%.2f" with a point under any locale; a value that rounds to zero is "0.00".
  void Amount(double value);
  // A count of days or kilometres, "%d".
  void Count(std::int64_t value);
  // A whole number such as an odometer reading, "%.0f".
  void Whole(double value);

  // Completes the file, names it, adds it to the report list and opens it.
  // False when anything failed: no file is left and nothing is opened.
  bool Finish();

 private:
  // Data follows: a template ending in a control word gets its delimiter.
  void BeforeData();

  sys::ReportFileList& files_;
  TemplateSource templates_;
  sys::DocumentFile file_;
  std::unordered_map<int, std::pair<std::string, bool>> encoded_;  // bytes, ends in a word
  bool delimit_ = false;
  std::string scratch_;
};

}  // namespace store
