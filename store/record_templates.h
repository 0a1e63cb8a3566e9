// One template per record kind: the kind's own properties in record order
// with their defaults (empty strings, 0, 0.0, and one fixed date for every
// date property). Built once when a program starts and kept for the run.
#pragma once

#include <vector>

#include "platform/objstore/prop_val.h"
#include "platform/sys/clock.h"
#include "store/schema.h"

namespace store {

class RecordTemplates {
 public:
  explicit RecordTemplates(sys::FileTime defaultDate);
  // The handheld's templates: dates default to the day the program started, 00:00.
  static RecordTemplates AtProgramStart();

  const std::vector<objstore::PropVal>& Of(Kind kind) const;

  // A whole new record of `kind`: `Kind`, then `ParentId` 0 for the kinds
  // that have a parent, then the template.
  std::vector<objstore::PropVal> NewRecord(Kind kind) const;

 private:
  std::vector<std::vector<objstore::PropVal>> templates_;  // in AllKinds() order
};

}  // namespace store
