// The types, flags and codes of the remote API's calls, with the platform's
// names and numbers. Property values reuse the object store's identifiers
// (id << 16 | value type) and value types.
#pragma once

#include <cstdint>

#include "platform/objstore/errors.h"
#include "platform/objstore/object_store.h"
#include "platform/objstore/prop_val.h"
#include "platform/sys/clock.h"

namespace rapi {

class Event;

using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using HRESULT = std::int32_t;
using objstore::CEOID;
using objstore::CEPROPID;

// A handle of an open remote database.
using HANDLE = std::uint32_t;
inline constexpr HANDLE INVALID_HANDLE_VALUE = 0xFFFFFFFF;
// Change notifications are not offered: every call takes a null window.
using HWND = const void*;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);

// Last-error codes: the device's (objstore/errors.h) and the remote API's own.
using objstore::ERROR_DISK_FULL;
using objstore::ERROR_DUP_NAME;
using objstore::ERROR_FILE_NOT_FOUND;
using objstore::ERROR_GEN_FAILURE;
using objstore::ERROR_INVALID_DATA;
using objstore::ERROR_INVALID_HANDLE;
using objstore::ERROR_INVALID_PARAMETER;
using objstore::ERROR_KEY_DELETED;
using objstore::ERROR_NO_DATA;
using objstore::ERROR_NO_MORE_ITEMS;
using objstore::ERROR_NOT_ENOUGH_MEMORY;
using objstore::ERROR_SHARING_VIOLATION;
using objstore::ERROR_SUCCESS;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;  // the caller's buffer is too small
inline constexpr DWORD ERROR_NOT_CONNECTED = 2250;       // no live connection to the device

using objstore::CEVT_BLOB;
using objstore::CEVT_FILETIME;
using objstore::CEVT_I2;
using objstore::CEVT_I4;
using objstore::CEVT_LPWSTR;
using objstore::CEVT_UI2;
using objstore::CEVT_UI4;
using objstore::CEDB_PROPDELETE;
using objstore::MakePropId;
using objstore::PropNumber;
using objstore::PropType;

using objstore::CEDB_SEEK_BEGINNING;
using objstore::CEDB_SEEK_CEOID;
using objstore::CEDB_SEEK_CURRENT;
using objstore::CEDB_SEEK_END;
using objstore::CEDB_SEEK_VALUEFIRSTEQUAL;
using objstore::CEDB_SEEK_VALUENEXTEQUAL;

// CeReadRecordProps: grow the caller's buffer as needed (malloc family; free
// it with LocalFree).
inline constexpr DWORD CEDB_ALLOWREALLOC = 0x00000001;
// Flag of a property asked for by id that the record lacks.
inline constexpr WORD CEDB_PROPNOTFOUND = 0x0100;

struct CEBLOB {
  DWORD dwCount;
  std::uint8_t* lpb;
};

union CEVALUNION {
  std::int16_t iVal;
  std::uint16_t uiVal;
  std::int32_t lVal;
  std::uint32_t ulVal;
  sys::FileTime filetime;
  char16_t* lpwstr;  // zero-terminated
  CEBLOB blob;
};

struct CEPROPVAL {
  CEPROPID propid;
  WORD wLenData;
  WORD wFlags;
  CEVALUNION val;
};

struct SORTORDERSPEC {
  CEPROPID propid;
  DWORD dwFlags;
};

// CeRapiInitEx's record: set cbSize to sizeof(RAPIINIT); the call fills the
// event, which the connection owns.
struct RAPIINIT {
  DWORD cbSize;
  Event* heRapiInit;
  HRESULT hrRapiInit;
};

// Frees a buffer that CeReadRecordProps allocated. Null is allowed.
void LocalFree(void* buffer);

}  // namespace rapi
