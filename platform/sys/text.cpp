#include "platform/sys/text.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cstddef>

namespace sys {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point starting at text[i]; advances i past it. A lone surrogate
// gives U+FFFD.
char32_t NextFromUtf16(std::u16string_view text, std::size_t& i) {
  char32_t c = text[i++];
  if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i])) {
    return 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
  }
  return IsHighSurrogate(c) || IsLowSurrogate(c) ? kReplacement : c;
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The code point starting at utf8[i]; advances i past it. A malformed
// sequence gives one U+FFFD for its longest valid prefix (at least one byte),
// so decoding resumes at the first byte that broke it.
char32_t NextFromUtf8(std::string_view utf8, std::size_t& i) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
  const unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;

  int length = 0;
  unsigned char secondMin = 0x80, secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondMin = 0xA0;  // no overlong forms
    if (lead == 0xED) secondMax = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondMin = 0x90;  // no overlong forms
    if (lead == 0xF4) secondMax = 0x8F;  // nothing past U+10FFFF
  } else {
    return kReplacement;
  }

  char32_t c = lead & (0xFF >> (length + 1));
  for (int k = 1; k < length; ++k) {
    const unsigned char min = k == 1 ? secondMin : 0x80;
    const unsigned char max = k == 1 ? secondMax : 0xBF;
    if (i >= utf8.size() || byte(i) < min || byte(i) > max) return kReplacement;
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  return c;
}

// The five bytes Windows-1252 leaves undefined; glibc refuses them, the
// desktop platform maps them to the code point of the same value.
bool IsUndefinedInWindows1252(char32_t c) {
  return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

constexpr const char* kUtf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
constexpr const char* kWindows1252 = "WINDOWS-1252";

// One iconv conversion descriptor, closed on destruction.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (IsValid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool IsValid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts one unit of input completely into out; false when the target
  // lacks it. Returns how many bytes were written through outSize.
  bool Convert(const void* in, std::size_t inSize, void* out, std::size_t& outSize) {
    char* inPtr = static_cast<char*>(const_cast<void*>(in));
    char* outPtr = static_cast<char*>(out);
    std::size_t outLeft = outSize;
    const bool done = iconv(cd_, &inPtr, &inSize, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
                      inSize == 0;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    outSize -= outLeft;
    return done;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) AppendUtf8(out, NextFromUtf16(text, i));
  return out;
}

std::u16string FromUtf8(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) AppendUtf16(out, NextFromUtf8(utf8, i));
  return out;
}

bool IsUtf8(std::string_view bytes) {
  constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t start = i;
    if (NextFromUtf8(bytes, i) == kReplacement &&
        bytes.substr(start, i - start) != kEncodedReplacement) {
      return false;
    }
  }
  return true;
}

std::string ToAnsi(std::u16string_view text) {
  // Opened at the first character beyond ASCII: most texts never need it.
  std::optional<Converter> converter;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextFromUtf16(text, i);
    char byte = static_cast<char>(c);
    std::size_t size = 1;
    if (c >= 0x80 && !converter) converter.emplace(kWindows1252, kUtf32);
    if (c >= 0x80 && !IsUndefinedInWindows1252(c) &&
        !(converter->IsValid() && converter->Convert(&c, sizeof c, &byte, size) && size == 1)) {
      byte = '?';
    }
    out.push_back(byte);
  }
  return out;
}

std::u16string FromAnsi(std::string_view ansi) {
  std::optional<Converter> converter;  // as in ToAnsi
  std::u16string out;
  out.reserve(ansi.size());
  for (const char byte : ansi) {
    char32_t c = static_cast<unsigned char>(byte);
    std::size_t size = sizeof c;
    if (c >= 0x80 && !converter) converter.emplace(kUtf32, kWindows1252);
    if (c >= 0x80 && !IsUndefinedInWindows1252(c) &&
        !(converter->IsValid() && converter->Convert(&byte, 1, &c, size) && size == sizeof c)) {
      c = kReplacement;
    }
    AppendUtf16(out, c);
  }
  return out;
}

int AnsiByte(char16_t unit) {
  if (unit < 0x80) return unit;
  // The upper half of the code page decoded once; its inverse is searched.
  static const std::u16string kUpperHalf = [] {
    std::string bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) bytes.push_back(static_cast<char>(byte));
    return FromAnsi(bytes);
  }();
  const std::size_t at = kUpperHalf.find(unit);
  return at == std::u16string::npos || unit == kReplacement ? -1 : static_cast<int>(0x80 + at);
}

std::optional<std::string> ToAnsiChecked(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char16_t unit : text) {
    const int byte = AnsiByte(unit);
    if (byte < 0 || IsUndefinedInWindows1252(static_cast<char32_t>(byte))) return std::nullopt;
    out.push_back(static_cast<char>(byte));
  }
  return out;
}

std::optional<std::u16string> FromAnsiChecked(std::string_view ansi) {
  for (const char byte : ansi)
    if (IsUndefinedInWindows1252(static_cast<unsigned char>(byte))) return std::nullopt;
  return FromAnsi(ansi);
}

}  // namespace sys
