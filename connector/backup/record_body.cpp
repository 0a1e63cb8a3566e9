/*
 * Converts records between their device form and a Body, the list of field values kept in a
 * backup. One layout table per kind drives this: the value at index i of a Body belongs to field i
 * of the layout, and FieldIndex, MinBodyBytes, BodyOf and SetBody follow the same table. BodyOf
 * and SetBody are opposite directions, so a new Item needs a case in both, and its size in
 * ItemBytes. Texts leave the record through Ansi, which counts those it cannot convert exactly.
 */
#include "connector/backup/record_body.h"

#include <bit>

#include "platform/sys/text.h"

namespace connector::backup {
namespace {

using enum Item;

// The order fixes the indexes in a Body and does not follow the ids: 212 has index 0 and 200 has
// index 1.
constexpr BodyField kBooking[] = {
    {212, Amount}, {200, Text}, {201, Int},  {202, Int},  {203, Int},  {204, Int},
    {205, Text},   {206, Text}, {207, Text}, {208, Text}, {209, Text}, {210, Text},
    {211, Date},   {213, Short}, {250, Text}, {251, Text}};
constexpr BodyField kPlannedPayment[] = {
    {302, Amount}, {300, Text}, {301, Int}, {303, Date}, {304, Int},   {305, Int}, {306, Text},
    {307, Short},  {308, Int},  {309, Int}, {310, Date}, {213, Short}, {312, Int}};
constexpr BodyField kCurrencySettings[] = {{350, Int},  {351, Short}, {352, Date},
                                           {353, Date}, {354, Int},   {355, Int}};
constexpr BodyField kCurrencyFactor[] = {{370, Int}, {371, Amount}};
constexpr BodyField kTrip[] = {
    {400, Text}, {401, Text}, {402, Text}, {403, Text}, {404, Date}, {405, Date},
    {406, Int},  {407, Int},  {408, Text}, {409, Text}, {410, Text}, {411, Text},
    {412, Text}, {413, Text}, {414, Text}, {415, Text}, {416, Text}, {417, Short}};
// The properties go by id: 424 (document number) before 425 (name).
constexpr BodyField kTravelExpense[] = {{420, Int},   {421, Int},  {422, Date}, {424, Text},
                                       {425, Text},  {426, Text}, {427, Short}, {428, Text},
                                       {429, Short}, {430, Int},  {431, Short}};

// Null tells a missing property from one that holds 0 or an empty text.
const CRemoteProp* FindProp(const CRemoteRecord& record, store::PropertyId id) {
  for (const CRemoteProp& prop : record.Props())
    if (prop.Id() == id) return &prop;
  return nullptr;
}

std::string Ansi(const CRemoteProp& prop, int& lossyTexts) {
  const std::u16string_view text = prop.AsText();
  // The count is of texts, not characters: a text with three characters that do not fit adds 1.
  if (auto ansi = sys::ToAnsiChecked(text)) return *std::move(ansi);
  ++lossyTexts;
  return sys::ToAnsi(text);
}

}  // namespace

std::span<const BodyField> BodyLayout(store::Kind kind) {
  switch (kind) {
    case store::Kind::Booking: return kBooking;
    case store::Kind::PlannedPayment: return kPlannedPayment;
    case store::Kind::CurrencySettings: return kCurrencySettings;
    case store::Kind::CurrencyFactor: return kCurrencyFactor;
    case store::Kind::Trip: return kTrip;
    case store::Kind::TravelExpense: return kTravelExpense;
    // A kind without a layout, such as LookupEntry, has no fields: FieldIndex gives -1 for it and
    // MinBodyBytes 0.
    default: return {};
  }
}

int FieldIndex(store::Kind kind, store::PropertyId property) {
  const auto layout = BodyLayout(kind);
  for (std::size_t i = 0; i < layout.size(); ++i)
    if (layout[i].property == property) return static_cast<int>(i);
  return -1;
}

// A Short takes 4 bytes like an Int, and a Text counts with the 4 it needs when empty, so
// MinBodyBytes is a lower bound. A currency factor comes to 4 + 8 = 12.
std::size_t ItemBytes(Item item) { return item == Date || item == Amount ? 8 : 4; }

std::size_t MinBodyBytes(store::Kind kind) {
  std::size_t bytes = 0;
  for (const BodyField& field : BodyLayout(kind)) bytes += ItemBytes(field.item);
  return bytes;
}

Body BodyOf(const CRemoteRecord& record, store::Kind kind, int& lossyTexts) {
  const auto layout = BodyLayout(kind);
  Body body(layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const CRemoteProp* prop = FindProp(record, layout[i].property);
    // A missing property keeps the default value, so the body still has one value per field.
    if (!prop) continue;
    FieldValue& value = body[i];
    switch (layout[i].item) {
      case Int: value.bits = prop->AsUInt32(); break;
      case Short: value.bits = prop->AsUInt32() & 0xFFFF; break;
      case Date: value.bits = prop->AsFileTime(); break;
      // bit_cast keeps the double's exact bits; a plain assignment would turn 12.5 into the
      // integer 12.
      case Amount: value.bits = std::bit_cast<std::uint64_t>(record.GetDouble(layout[i].property)); break;
      case Text: value.text = Ansi(*prop, lossyTexts); break;
    }
  }
  return body;
}

std::string AnsiText(const CRemoteRecord& record, store::PropertyId id, int& lossyTexts) {
  const CRemoteProp* prop = FindProp(record, id);
  return prop ? Ansi(*prop, lossyTexts) : std::string();
}

void SetBody(CRemoteRecord& record, store::Kind kind, const Body& body) {
  const auto layout = BodyLayout(kind);
  // A body shorter than the layout sets just its first fields and leaves the record's other
  // properties as they were.
  for (std::size_t i = 0; i < layout.size() && i < body.size(); ++i) {
    const store::PropertyId id = layout[i].property;
    const FieldValue& value = body[i];
    switch (layout[i].item) {
      case Int: record.SetUInt32(id, static_cast<std::uint32_t>(value.bits)); break;
      case Short: record.SetUInt16(id, static_cast<std::uint16_t>(value.bits)); break;
      case Date: record.SetFileTime(id, value.bits); break;
      case Amount: record.SetDouble(id, std::bit_cast<double>(value.bits)); break;
      case Text: record.SetString(id, value.text); break;
    }
  }
}

}  // namespace connector::backup
