#include "platform/sys/profile_store.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/sys/file.h"
#include "platform/sys/text.h"

namespace sys {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

// Backslash, line breaks and tabs are escaped everywhere; a blank at either
// end is escaped so that trimming the line cannot take it away.
std::string Escape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c == ' ' && (i == 0 || i + 1 == value.size())) out += "\\s";
    else out += c;
  }
  return out;
}

// The inverse of Escape; a backslash that starts no known escape is kept as is.
std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const std::string_view escapes = "\\nrts";
    const std::string_view meanings = "\\\n\r\t ";
    const auto known = text[i] == '\\' && next != '\0' ? escapes.find(next) : std::string_view::npos;
    if (known == std::string_view::npos) {
      out += text[i];
    } else {
      out += meanings[known];
      ++i;
    }
  }
  return out;
}

// One line of the file, as the reader sees it.
struct ParsedLine {
  enum class Kind { kOther, kSection, kEntry } kind = Kind::kOther;
  std::string_view name;   // section or entry name
  std::string_view value;  // escaped value of an entry
};

ParsedLine Parse(std::string_view line) {
  const std::string_view text = Trim(line);
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    return {ParsedLine::Kind::kSection, text.substr(1, text.size() - 2), {}};
  }
  const auto equals = text.find('=');
  if (text.empty() || text.front() == ';' || text.front() == '#' || equals == std::string_view::npos) {
    return {};
  }
  return {ParsedLine::Kind::kEntry, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// The file's lines; none when it does not exist; nullopt when it exists but
// cannot be read (a write must then leave it alone).
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    if (exists || error) return std::nullopt;
    return std::vector<std::string>{};
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  if (in.bad()) return std::nullopt;
  return lines;
}

// Where an entry lives in the file: the line holding it (when present) and
// the line after which a new entry of that section goes (when the section is).
struct Location {
  std::optional<std::size_t> entryLine;
  std::optional<std::size_t> insertAfter;
};

// The first entry of that name in any part of that section wins; a new entry
// joins the first part of the section, after its last non-blank line.
Location Find(const std::vector<std::string>& lines, std::string_view section, std::string_view entry) {
  Location found;
  bool inSection = false;
  bool inFirstPart = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine line = Parse(lines[i]);
    if (line.kind == ParsedLine::Kind::kSection) {
      inSection = EqualIgnoringAsciiCase(line.name, section);
      inFirstPart = inSection && !found.insertAfter;
      if (inFirstPart) found.insertAfter = i;
      continue;
    }
    if (!inSection) continue;
    if (inFirstPart && !Trim(lines[i]).empty()) found.insertAfter = i;
    if (line.kind == ParsedLine::Kind::kEntry && EqualIgnoringAsciiCase(line.name, entry)) {
      found.entryLine = i;
      return found;
    }
  }
  return found;
}

// A line that is no section, entry, comment or blank: a damaged or foreign
// file. Reads pass over it; a write leaves it out, so the file comes back clean.
bool IsUnreadable(std::string_view line) {
  const std::string_view text = Trim(line);
  return Parse(line).kind == ParsedLine::Kind::kOther && !text.empty() && text.front() != ';' &&
         text.front() != '#';
}

bool IsAllowedSection(std::string_view name) { return name.find_first_of("\r\n") == std::string_view::npos; }

bool IsAllowedEntry(std::string_view name) {
  return !name.empty() && name.find_first_of("=\r\n") == std::string_view::npos && Trim(name) == name &&
         std::string_view("[;#").find(name.front()) == std::string_view::npos;
}

}  // namespace

ProfileStore::ProfileStore(std::filesystem::path iniFile) : iniFile_(std::move(iniFile)) {}

void ProfileStore::SetRegistryKey(std::u16string key) { registryKey_ = std::move(key); }

void ProfileStore::SetApplicationName(std::u16string name) { applicationName_ = std::move(name); }

std::string ProfileStore::FullSectionName(std::u16string_view section) const {
  if (registryKey_.empty()) return ToUtf8(section);
  return ToUtf8(registryKey_ + u"\\" + applicationName_ + u"\\" + std::u16string(section));
}

int ProfileStore::GetProfileInt(std::u16string_view section, std::u16string_view entry,
                                int defaultValue) const {
  const std::string text = ToUtf8(GetProfileString(section, entry, {}));
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : defaultValue;
}

std::u16string ProfileStore::GetProfileString(std::u16string_view section, std::u16string_view entry,
                                              std::u16string_view defaultValue) const {
  const auto lines = ReadLines(iniFile_);
  if (!lines) return std::u16string(defaultValue);
  const Location location = Find(*lines, FullSectionName(section), ToUtf8(entry));
  if (!location.entryLine) return std::u16string(defaultValue);
  return FromUtf8(Unescape(Parse((*lines)[*location.entryLine]).value));
}

bool ProfileStore::WriteProfileInt(std::u16string_view section, std::u16string_view entry, int value) {
  return WriteProfileString(section, entry, FromUtf8(std::to_string(value)));
}

bool ProfileStore::WriteProfileString(std::u16string_view section, std::u16string_view entry,
                                      std::u16string_view value) {
  const std::string sectionName = FullSectionName(section);
  const std::string entryName = ToUtf8(entry);
  if (!IsAllowedSection(sectionName) || !IsAllowedEntry(entryName)) return false;

  auto read = ReadLines(iniFile_);
  if (!read) return false;
  std::vector<std::string>& lines = *read;
  std::erase_if(lines, [](const std::string& line) { return IsUnreadable(line); });
  const Location location = Find(lines, sectionName, entryName);
  std::string entryLine = entryName + "=" + Escape(ToUtf8(value));
  if (location.entryLine) {
    lines[*location.entryLine] = std::move(entryLine);
  } else if (location.insertAfter) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*location.insertAfter) + 1, std::move(entryLine));
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + sectionName + "]");
    lines.push_back(std::move(entryLine));
  }

  std::string contents;
  for (const std::string& line : lines) contents += line + "\n";
  return WriteFileAtomically(iniFile_, contents);
}

}  // namespace sys
