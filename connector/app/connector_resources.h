#pragma once
// The connector's own resources (dialogs 129-132 and its string table),
// compiled into the program rather than loaded from a library.

#include "platform/ui/resource_module.h"

namespace connector {

const ui::ResourceModule& ConnectorResources();

}  // namespace connector
