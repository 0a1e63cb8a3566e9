// The logo (bitmap 151): a small ledger with a gold coin bearing a "T",
// drawn from a few shapes when the library is compiled.

#include <array>
#include <cstdint>

#include "resources/library_parts.h"
#include "resources/resource_ids.h"

namespace res::parts {
namespace {

constexpr int kSize = 32;

constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kCover = 0xFF1F6F78;
constexpr std::uint32_t kSpine = 0xFF174F56;
constexpr std::uint32_t kPaper = 0xFFF4EFE1;
constexpr std::uint32_t kCoinRim = 0xFFB8860B;
constexpr std::uint32_t kCoin = 0xFFF2C230;
constexpr std::uint32_t kShine = 0xFFFBE7A1;

constexpr bool InBox(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// Whether the centre of pixel (x, y) lies within `radius` of the point
// (cx, cy); all in half pixels, so pixel centres are whole numbers.
constexpr bool InCircle(int x, int y, int cx2, int cy2, int radius2) {
  const int dx = 2 * x + 1 - cx2;
  const int dy = 2 * y + 1 - cy2;
  return dx * dx + dy * dy <= radius2 * radius2;
}

constexpr std::uint32_t Pixel(int x, int y) {
  constexpr int kCoinX = 44, kCoinY = 44;  // the coin's centre, (22, 22)
  if (InCircle(x, y, kCoinX, kCoinY, 16)) {
    const bool letter = InBox(x, y, 19, 18, 25, 19) || InBox(x, y, 21, 18, 23, 26);
    if (!InCircle(x, y, kCoinX, kCoinY, 13) || letter) return kCoinRim;
    return InCircle(x, y, 39, 39, 4) ? kShine : kCoin;
  }
  if (InBox(x, y, 5, 4, 8, 27)) return kSpine;
  if (InBox(x, y, 11, 8, 19, 12)) return kPaper;  // the label on the cover
  if (InBox(x, y, 9, 4, 22, 27)) return kCover;
  if (InBox(x, y, 23, 6, 25, 27)) return kPaper;  // the pages' edge
  return kClear;
}

constexpr std::array<std::uint32_t, kSize * kSize> Draw() {
  std::array<std::uint32_t, kSize * kSize> pixels{};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) pixels[y * kSize + x] = Pixel(x, y);
  }
  return pixels;
}

constexpr auto kLogoPixels = Draw();
constexpr ui::BitmapTemplate kBitmaps[] = {{IDB_LOGO, kSize, kSize, kLogoPixels}};

}  // namespace

std::span<const ui::BitmapTemplate> Bitmaps() { return kBitmaps; }

}  // namespace res::parts
