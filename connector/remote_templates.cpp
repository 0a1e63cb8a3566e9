/*
 * Copies the store's template values one by one into owned properties; if the start time does not
 * convert, the default date is 0.
 */
#include "connector/remote_templates.h"

namespace connector {

CRemoteTemplates CRemoteTemplates::AtProgramStart() {
  return CRemoteTemplates(sys::ToFileTime(sys::UtcNow()).value_or(0));
}

std::vector<CRemoteProp> CRemoteTemplates::NewRecord(store::Kind kind) const {
  std::vector<CRemoteProp> record;
  for (const objstore::PropVal& value : templates_.NewRecord(kind)) record.push_back(CRemoteProp::Owned(value));
  return record;
}

}  // namespace connector
