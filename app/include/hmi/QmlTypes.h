#pragma once
// The native types of the QML module "ORV.Core" 1.0, registered once by the
// HMI component before the pages load; page tests call it themselves.

namespace hmi {

void registerCoreQmlTypes();

// The pages, modules and catalogues compiled into the program; idempotent.
void initQmlResources();

} // namespace hmi
