#pragma once
// The expense report of one trip, as the reports view and the trips view's
// "Prévisualisation" write it: the trip, its days and kilometre rows (the
// rows of trip_report_rows.h), then its travel expenses that match the
// deductible choice, each with its type, object and notes. 32828 comes
// before the report is opened; 1029 when it cannot be written.

#include "device/shell/program_state.h"
#include "store/schema.h"

namespace shell {
struct ShellContext;
}

namespace travel {

// Nothing happens for a trip that cannot be read.
void WriteTripReport(shell::ShellContext& context, store::CEOID trip,
                     shell::DeductibleChoice choice);

}  // namespace travel
