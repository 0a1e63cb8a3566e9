/*
 * Turns an archive into bytes and back, using the backup codec for each item and body.
 * ParseArchive takes the header, the trip if there is one and the counted bodies in file order,
 * and looks at the texts only once the structure holds. SerializeArchive puts ArchiveHeader's
 * bytes before the bodies. Both directions get the body layout from RecordKind, so a type is read
 * with the layout it was written with.
 */
#include "connector/archive/archive_file.h"

#include <algorithm>

#include "connector/backup/backup_file.h"
#include "connector/backup/transfer_codec.h"
#include "platform/sys/text.h"

namespace connector::archive {
namespace {

using backup::Body;
using store::Kind;

// Every text of `body` can go back to the device unchanged.
bool TextsFit(Kind kind, const Body& body) {
  const auto layout = backup::BodyLayout(kind);
  for (std::size_t i = 0; i < layout.size(); ++i) {
    // Items are matched to the layout by index, so the body must hold at least as many items as
    // its layout.
    if (layout[i].item != backup::Item::Text) continue;
    const std::string& text = body[i].text;
    if (text.find('\0') != std::string::npos || !sys::FromAnsiChecked(text)) return false;
  }
  return true;
}

bool ReadBodies(backup::TransferReader& in, Kind kind, std::vector<Body>& bodies) {
  std::uint32_t count;
  // The count is tested against the smallest possible body before the resize, so a damaged count
  // cannot cause a huge allocation.
  if (!in.Count(count, backup::MinBodyBytes(kind))) return false;
  bodies.resize(count);
  for (Body& body : bodies)
    if (!in.GetBody(kind, body)) return false;
  return true;
}

}  // namespace

store::Kind RecordKind(ArchiveType type) {
  switch (type) {
    case ArchiveType::kPlannedPayments: return Kind::PlannedPayment;
    case ArchiveType::kTrip: return Kind::TravelExpense;
    case ArchiveType::kBookings: break;
  }
  // Bookings leave the switch and end here, as would a value outside the enum.
  return Kind::Booking;
}

ArchiveCheck ParseArchive(std::string_view bytes, ArchiveContent& content) {
  // Old content is dropped first. After any result but kOk the content may be partly or wholly
  // filled and must not be used.
  content = ArchiveContent{};
  backup::TransferReader in(bytes);
  std::uint32_t magic = 0, type = 0;
  // The range test comes before the cast below, so only the three named types get through.
  if (!in.Int(magic) || magic != backup::kArchiveMagic || !in.Int(type) || type > 2)
    return ArchiveCheck::kBadFormat;
  content.type = static_cast<ArchiveType>(type);
  if (content.type == ArchiveType::kTrip &&
      !(in.Int(content.tripObjectId) && in.GetBody(Kind::Trip, content.trip)))
    return ArchiveCheck::kBadFormat;
  const Kind kind = RecordKind(content.type);
  if (!ReadBodies(in, kind, content.records) || in.left() != 0) return ArchiveCheck::kBadFormat;
  // A file that is both cut off and holds a bad text is reported as kBadFormat, because this check
  // comes last.
  const bool textsFit =
      (content.type != ArchiveType::kTrip || TextsFit(Kind::Trip, content.trip)) &&
      std::all_of(content.records.begin(), content.records.end(),
                  [kind](const Body& body) { return TextsFit(kind, body); });
  return textsFit ? ArchiveCheck::kOk : ArchiveCheck::kBadText;
}

std::string ArchiveHeader(ArchiveType type, std::uint32_t count, std::uint32_t tripObjectId,
                          const Body* trip) {
  std::string bytes;
  backup::TransferWriter out(bytes);
  out.Int(backup::kArchiveMagic);
  out.Int(static_cast<std::uint32_t>(type));
  if (type == ArchiveType::kTrip) {
    out.Int(tripObjectId);
    // A missing trip, or one with the wrong number of items, is written as an empty body of full
    // length, so the count still follows where the reader expects it.
    const Body none(backup::BodyLayout(Kind::Trip).size());
    out.PutBody(Kind::Trip, trip && trip->size() == none.size() ? *trip : none);
  }
  out.Int(count);
  return bytes;
}

std::string SerializeArchive(const ArchiveContent& content) {
  std::string bytes = ArchiveHeader(content.type, static_cast<std::uint32_t>(content.records.size()),
                                    content.tripObjectId, &content.trip);
  backup::TransferWriter out(bytes);
  const Kind kind = RecordKind(content.type);
  for (const Body& body : content.records) out.PutBody(kind, body);
  return bytes;
}

}  // namespace connector::archive
