// Last-error codes of the object store, numbered as the platform numbers them.
#pragma once

#include <cstdint>

namespace objstore {

inline constexpr std::uint32_t ERROR_SUCCESS = 0;
inline constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;      // no such database
inline constexpr std::uint32_t ERROR_INVALID_HANDLE = 6;      // handle not open
inline constexpr std::uint32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr std::uint32_t ERROR_INVALID_DATA = 13;       // a stored record is damaged
inline constexpr std::uint32_t ERROR_GEN_FAILURE = 31;        // the store file failed
inline constexpr std::uint32_t ERROR_SHARING_VIOLATION = 32;  // database still open somewhere
inline constexpr std::uint32_t ERROR_DUP_NAME = 52;           // database name taken
inline constexpr std::uint32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr std::uint32_t ERROR_DISK_FULL = 112;
inline constexpr std::uint32_t ERROR_NO_DATA = 232;           // a write without properties
inline constexpr std::uint32_t ERROR_NO_MORE_ITEMS = 259;     // a seek ran past the records
inline constexpr std::uint32_t ERROR_KEY_DELETED = 1018;      // the current record was deleted

}  // namespace objstore
