#pragma once
// Text conversion. Programs and the store keep text as UTF-16; files and the
// system speak UTF-8, and report/backup/QIF files use the "ANSI code page",
// which is Windows-1252 here.
//
// Every function accepts any input: ill-formed sequences (lone surrogates,
// bad UTF-8) become U+FFFD; nothing is read past the end of the input.

#include <optional>
#include <string>
#include <string_view>

namespace sys {

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view utf8);
// True when every byte of `bytes` belongs to a well-formed UTF-8 sequence.
bool IsUtf8(std::string_view bytes);

// Windows-1252. A character the code page lacks becomes '?'. The five bytes
// the code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to and from
// the code point of the same value, so every byte string round-trips.
std::string ToAnsi(std::u16string_view text);
std::u16string FromAnsi(std::string_view ansi);
// The Windows-1252 byte of one UTF-16 unit, as ToAnsi writes it; -1 when the
// code page lacks it. ASCII is itself.
int AnsiByte(char16_t unit);

// The checked pair: only the characters of Windows-1252's 251 defined bytes
// pass, each to its byte and back. A text holding anything else (a
// character the code page lacks, a surrogate, one of the five undefined
// bytes or their code points) answers nullopt instead of a '?' or a guess.
std::optional<std::string> ToAnsiChecked(std::u16string_view text);
std::optional<std::u16string> FromAnsiChecked(std::string_view ansi);

}  // namespace sys
