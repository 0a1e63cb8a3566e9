/*
 * Assembles a report by writing template markup and data in turn, then opens the finished file.
 * `delimit_` carries state between the calls: markup that ends in an open control word sets it,
 * and the next data write puts a space first and clears it. Each method that writes data therefore
 * calls BeforeData just before its own write.
 */
#include "store/report_document.h"

#include <cstdio>

#include "platform/sys/rtf_text.h"
#include "platform/sys/shell.h"
#include "platform/sys/text.h"
#include "store/amount_text.h"

namespace store {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when `markup` ends in a control word (\letters, maybe a number) that
// nothing has ended yet: text written next would run into it.
bool EndsInControlWord(std::string_view markup) {
  // Reads backwards over digits, a minus, letters and the backslash: "\fs-20" is still open, while
  // "\b " is not, as the space has ended it.
  std::size_t end = markup.size();
  while (end > 0 && IsDigit(markup[end - 1])) --end;
  if (end > 0 && markup[end - 1] == '-') --end;
  const std::size_t letters_end = end;
  while (end > 0 && IsLetter(markup[end - 1])) --end;
  if (end == letters_end || end == 0 || markup[end - 1] != '\\') return false;
  std::size_t backslashes = 0;  // "\\word" is an escaped backslash and text
  while (end > backslashes && markup[end - 1 - backslashes] == '\\') ++backslashes;
  // An odd count leaves one backslash to start the word; in "\\b" the two form an escaped pair and
  // the b is plain text.
  return backslashes % 2 == 1;
}

}  // namespace

std::u16string ReportAmountText(double value) {
  std::u16string text = FormatAmount(value);
  return text == u"-0.00" ? u"0.00" : text;
}

ReportDocument::ReportDocument(sys::ReportFileList& files, TemplateSource templates)
    : files_(files), templates_(std::move(templates)), file_(files.folder(), std::string(kReportStem)) {}

void ReportDocument::Template(int id) {
  // Encoding and the control word scan run once per id; later uses take both results from the map.
  auto found = encoded_.find(id);
  if (found == encoded_.end()) {
    std::string markup = sys::RtfMarkup(templates_(id));
    const bool open_word = EndsInControlWord(markup);
    found = encoded_.emplace(id, std::make_pair(std::move(markup), open_word)).first;
  }
  const auto& [markup, open_word] = found->second;
  file_.Write(markup);
  // Empty markup leaves a control word from the previous write still open, so the flag has to
  // survive it.
  if (!markup.empty()) delimit_ = open_word;
}

void ReportDocument::Template(int id, std::u16string_view text) {
  const std::u16string markup = templates_(id);
  const std::size_t at = markup.find(u"%1");
  // Without a marker the text is dropped and the template is written whole.
  if (at == std::u16string::npos) {
    Template(id);
    return;
  }
  const std::string before = sys::RtfMarkup(std::u16string_view(markup).substr(0, at));
  const std::string after = sys::RtfMarkup(std::u16string_view(markup).substr(at + 2));
  file_.Write(before);
  if (!before.empty()) delimit_ = EndsInControlWord(before);
  Text(text);
  file_.Write(after);
  if (!after.empty()) delimit_ = EndsInControlWord(after);
}

void ReportDocument::BeforeData() {
  if (delimit_) file_.Write(" ");  // a control word's delimiter, never shown
  delimit_ = false;
}

void ReportDocument::Text(std::u16string_view text) {
  BeforeData();
  scratch_.clear();
  sys::AppendRtfDataText(scratch_, text);
  file_.Write(scratch_);
}

void ReportDocument::Amount(double value) {
  BeforeData();
  file_.Write(sys::ToUtf8(ReportAmountText(value)));
}

void ReportDocument::Count(std::int64_t value) {
  BeforeData();
  file_.Write(std::to_string(value));
}

void ReportDocument::Whole(double value) {
  // The largest double has 309 digits before the point, so it fits together with a sign and the
  // terminator.
  char buffer[512];  // no decimal point: the same under any locale
  std::snprintf(buffer, sizeof buffer, "%.0f", value);
  BeforeData();
  file_.Write(buffer);
}

bool ReportDocument::Finish() {
  const std::filesystem::path name = file_.Finish();
  if (name.empty()) return false;
  // Added before opening, so the file stays on the list even when it cannot be opened.
  files_.Add(name);
  return sys::OpenDocument(name);
}

}  // namespace store
