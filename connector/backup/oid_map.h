// OidMap: for one lookup table during a restore, the object id an entry had
// in the backup file -> the object id of the entry made for it. A hash map
// that grows with its contents; a later pair with the same old id wins.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace connector::backup {

class OidMap {
 public:
  void Set(std::uint32_t oldId, std::uint32_t newId) { map_[oldId] = newId; }
  // The new id of `oldId`; 0 when the table had no such entry.
  std::uint32_t Find(std::uint32_t oldId) const {
    const auto it = map_.find(oldId);
    return it == map_.end() ? 0 : it->second;
  }
  bool Contains(std::uint32_t oldId) const { return map_.contains(oldId); }

 private:
  std::unordered_map<std::uint32_t, std::uint32_t> map_;
};

}  // namespace connector::backup
