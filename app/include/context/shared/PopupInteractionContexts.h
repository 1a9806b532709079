#pragma once
// The contexts of the application's popups: each names the page that shows
// its model (interaction types 2053 and 2055 to 2058).

#include "context/shared/GenericPopupInteractionContext.h"

namespace context {

class OkCancelPopupInteractionContext : public GenericPopupInteractionContext
{
public:
    OkCancelPopupInteractionContext() : GenericPopupInteractionContext("qrc:/Popups/GenericPopupTest.qml") {}
};

class WaitingPopupInteractionContext : public GenericPopupInteractionContext
{
public:
    WaitingPopupInteractionContext() : GenericPopupInteractionContext("qrc:/Popups/WaitingPopup.qml") {}
};

class ImportAndExportPopupInteractionContext : public GenericPopupInteractionContext
{
public:
    ImportAndExportPopupInteractionContext()
        : GenericPopupInteractionContext("qrc:/Popups/ImportAndExportPopup.qml")
    {
    }
};

class FormatSettingsPopupInteractionContext : public GenericPopupInteractionContext
{
public:
    FormatSettingsPopupInteractionContext()
        : GenericPopupInteractionContext("qrc:/Popups/FormatSettingsPopup.qml")
    {
    }
};

class FwVerificationPopupInteractionContext : public GenericPopupInteractionContext
{
public:
    FwVerificationPopupInteractionContext()
        : GenericPopupInteractionContext("qrc:/Popups/FwVerificationPopup.qml")
    {
    }
};

} // namespace context
