/*
 * Converts odometer readings between field text and a 32-bit number, with 0 standing for unusable
 * input.
 */
#include "device/travel/odometer.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/sys/text.h"

namespace travel {

std::int32_t ReadOdometer(std::u16string_view text) {
  const std::string narrow = sys::ToUtf8(text);
  // strtoll sets errno on overflow but does not clear it, so an old ERANGE would reject a good
  // reading.
  errno = 0;
  char* end = nullptr;
  const long long km = std::strtoll(narrow.c_str(), &end, 10);
  if (end == narrow.c_str() || errno == ERANGE || km < 0 ||
      km > std::numeric_limits<std::int32_t>::max()) {
    return 0;
  }
  return static_cast<std::int32_t>(km);
}

std::u16string OdometerText(std::int32_t km) { return sys::FromUtf8(std::to_string(km)); }

}  // namespace travel
