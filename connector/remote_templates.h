// The connector's record templates: the record format's own templates
// (store/record_templates.h), with every date defaulting to the moment the
// connector started, in UTC. Built once at program start.
#pragma once

#include <vector>

#include "connector/remote_prop.h"
#include "platform/sys/clock.h"
#include "store/record_templates.h"
#include "store/schema.h"

namespace connector {

class CRemoteTemplates {
 public:
  explicit CRemoteTemplates(sys::FileTime defaultDate) : templates_(defaultDate) {}
  // Dates default to the current system time in UTC.
  static CRemoteTemplates AtProgramStart();

  // A new record of `kind`: `Kind`, then `ParentId` 0 for the kinds that
  // have a parent, then the kind's template; every value owned.
  std::vector<CRemoteProp> NewRecord(store::Kind kind) const;

 private:
  store::RecordTemplates templates_;
};

}  // namespace connector
