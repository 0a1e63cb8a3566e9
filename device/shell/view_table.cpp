/*
 * Checks the row number, then has that row's factory build the view for it.
 */
#include "device/shell/view_table.h"

#include "device/shell/form_view_ex.h"

namespace shell {

std::unique_ptr<CFormViewEx> ViewTable::CreateView(ShellContext& context, int row) const {
  if (row < 0 || row >= size()) return nullptr;
  return rows[row].create(context, row);
}

}  // namespace shell
