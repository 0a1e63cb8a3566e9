#include "device/shell/program_resources.h"

#include <array>
#include <cstdint>

#include "resources/resource_ids.h"

namespace shell {
namespace {

constexpr int kSize = ui::kCommandBarImageSize;
constexpr std::uint32_t kClear = 0x00000000;
constexpr std::uint32_t kInk = 0xFF202830;
constexpr std::uint32_t kPaper = 0xFFF4F4EC;
constexpr std::uint32_t kBlue = 0xFF2A62B8;
constexpr std::uint32_t kGreen = 0xFF2E8B3E;
constexpr std::uint32_t kRed = 0xFFC0302A;
constexpr std::uint32_t kGold = 0xFFD8A420;

constexpr int Abs(int value) { return value < 0 ? -value : value; }

// A sheet of paper from (left, top) to (right, bottom), outlined in ink.
constexpr std::uint32_t Sheet(int x, int y, int left, int top, int right, int bottom) {
  if (x < left || x > right || y < top || y > bottom) return kClear;
  return (x == left || x == right || y == top || y == bottom) ? kInk : kPaper;
}

// A triangle pointing left (`dir` -1) or right (+1), centred on column `tip_x`
// - 3 * dir, six pixels wide.
constexpr bool Arrow(int x, int y, int tip_x, int dir) {
  const int depth = (x - tip_x) * dir * -1;  // 0 at the tip, growing backwards
  return depth >= 0 && depth < 6 && Abs(y - 7) <= depth;
}

// Pixel (x, y) of image `image` of the full command bar, in table order.
constexpr std::uint32_t FullBarPixel(int image, int x, int y) {
  switch (image) {
    case 0: {  // report preview: a page with a lens
      const int dx = x - 10, dy = y - 10;
      const int ring = dx * dx + dy * dy;
      if (ring >= 6 && ring <= 12) return kBlue;
      if (x >= 12 && y >= 12 && x == y && x <= 14) return kInk;
      return Sheet(x, y, 2, 1, 11, 14);
    }
    case 1: {  // cut: two crossed blades over two rings
      if ((x == y || x == 15 - y) && y >= 2 && y <= 9) return kInk;
      const int left = (x - 5) * (x - 5) + (y - 12) * (y - 12);
      const int right = (x - 10) * (x - 10) + (y - 12) * (y - 12);
      return (left >= 2 && left <= 5) || (right >= 2 && right <= 5) ? kRed : kClear;
    }
    case 2: {  // copy: two overlapping pages
      const std::uint32_t front = Sheet(x, y, 6, 5, 14, 15);
      return front != kClear ? front : Sheet(x, y, 1, 0, 9, 10);
    }
    case 3: {  // paste: a clipboard with a page
      if (x >= 6 && x <= 9 && y >= 0 && y <= 2) return kInk;
      const std::uint32_t page = Sheet(x, y, 7, 6, 14, 15);
      if (page != kClear) return page;
      if (x >= 1 && x <= 11 && y >= 1 && y <= 14) return kGold;
      return kClear;
    }
    case 4:  // first record: a bar and a left arrow
      return (x >= 3 && x <= 4 && y >= 2 && y <= 12) || Arrow(x, y, 5, -1) ? kBlue : kClear;
    case 5:  // previous record
      return Arrow(x, y, 5, -1) ? kBlue : kClear;
    case 6:  // next record
      return Arrow(x, y, 10, 1) ? kBlue : kClear;
    case 7:  // last record: a right arrow and a bar
      return (x >= 11 && x <= 12 && y >= 2 && y <= 12) || Arrow(x, y, 10, 1) ? kBlue : kClear;
    case 8:  // new record: a plus
      return (Abs(x - 7) <= 1 && y >= 2 && y <= 12) || (Abs(y - 7) <= 1 && x >= 2 && x <= 12)
                 ? kGreen
                 : kClear;
    case 9:  // delete record: a bold cross
      return (Abs(x - y) <= 1 || Abs(x + y - 14) <= 1) && x >= 2 && x <= 12 && y >= 2 && y <= 12
                 ? kRed
                 : kClear;
    default: {  // save record: a disk with its label and shutter
      if (x < 1 || x > 14 || y < 1 || y > 14) return kClear;
      if (x >= 4 && x <= 11 && y >= 2 && y <= 6) return kPaper;
      if (x >= 5 && x <= 10 && y >= 10 && y <= 14) return kInk;
      return kBlue;
    }
  }
}

// The bar's own image: a gold coin.
constexpr std::uint32_t CoinPixel(int x, int y) {
  const int dx = 2 * x - 15, dy = 2 * y - 15;
  const int distance = dx * dx + dy * dy;
  if (distance > 169) return kClear;
  if (distance > 121) return kInk;
  return (x == 7 || x == 8) && y >= 4 && y <= 11 ? kInk : kGold;
}

constexpr int kFullImages = 11;

constexpr auto kCoin = [] {
  std::array<std::uint32_t, kSize * kSize> pixels{};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) pixels[y * kSize + x] = CoinPixel(x, y);
  }
  return pixels;
}();

constexpr auto kFullBar = [] {
  std::array<std::uint32_t, kFullImages * kSize * kSize> pixels{};
  constexpr int width = kFullImages * kSize;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < width; ++x) pixels[y * width + x] = FullBarPixel(x / kSize, x % kSize, y);
  }
  return pixels;
}();

constexpr ui::BitmapTemplate kBitmaps[] = {
    {kCommandBarBitmap, kSize, kSize, kCoin},
    {kFullCommandBarBitmap, kFullImages * kSize, kSize, kFullBar},
};

constexpr ui::ResourceModule kModule{.name = "Orvendal", .bitmaps = kBitmaps};

constexpr ui::CommandBarButton kSeparator{};

constexpr ui::CommandBarButton kButtons[] = {
    kSeparator,
    {res::ID_REPORT_PREVIEW, 0},
    kSeparator,
    {res::ID_EDIT_CUT, 1},
    {res::ID_EDIT_COPY, 2},
    {res::ID_EDIT_PASTE, 3},
    kSeparator,
    {res::ID_RECORD_FIRST, 4},
    {res::ID_RECORD_PREVIOUS, 5},
    {res::ID_RECORD_NEXT, 6},
    {res::ID_RECORD_LAST, 7},
    kSeparator,
    {res::ID_RECORD_NEW, 8},
    kSeparator,
    {res::ID_RECORD_DELETE, 9},
    {res::ID_RECORD_SAVE, 10},
    kSeparator,
};

}  // namespace

const ui::ResourceModule& ProgramResources() { return kModule; }

std::span<const ui::CommandBarButton> CommandBarButtons() { return kButtons; }

}  // namespace shell
