#pragma once
// The program's one document. It holds no data (everything lives in the
// database); it only stands on the command route after the active view.

#include "platform/ui/document.h"

namespace shell {

class COrvendalDoc : public ui::Document {};

}  // namespace shell
