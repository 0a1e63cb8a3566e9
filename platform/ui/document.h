#pragma once
// The document a view shows: on the command route after its view.

#include "platform/ui/cmd_target.h"

namespace ui {

class Document : public CmdTarget {};

}  // namespace ui
