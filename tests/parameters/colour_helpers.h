#pragma once
// Helpers of the colour parameter screen's tests: the screen opened on a
// method with its page, the open keyboard's offer, and what the line printer
// receives from a print of a parameter screen.

#include "parameters_rig.h"
#include "../protocolservice/print_capture.h"

#include "context/scanquantcolour/ColorParametersContext.h"
#include "device/component/DeviceResource.h"
#include "device/component/peripherals/LinePrinterVDD.h"
#include "setup/SystemInfo.h"
#include "support/parameter_tables.h"

#include <functional>
#include <string>

namespace parameterstest {

// The colour screen of the method pushed in edit mode; page once it shows.
inline context::ColorParametersContext* openColour(hmi::ContextManager* navigator, hmitest::HmiRig& rig,
                                                   QObject*& page, const std::string& methodId)
{
    auto* screen = new context::ColorParametersContext(navigator, methodId);
    screen->setIsEditModeEnter(true);
    navigator->pushContext(screen);
    page = rig.waitFor("colorParametersPage");
    return screen;
}

// What the open keyboard offers: its text and its range.
struct KeyboardOffer
{
    QString text;
    QString minimum;
    QString maximum;
};
inline KeyboardOffer keyboardOffer(hmitest::HmiRig& rig)
{
    KeyboardOffer offer;
    QObject* input = rig.waitFor("keyboardInput");
    if (input == nullptr)
        return offer;
    offer.text = input->property("text").toString();
    for (QObject* up = input->parent(); up != nullptr; up = up->parent())
        if (up->property("minValue").isValid()) {
            offer.minimum = up->property("minValue").toString();
            offer.maximum = up->property("maxValue").toString();
            break;
        }
    return offer;
}

// What the printer receives from a print of a parameter screen.
using printouttest::printedDuring;

} // namespace parameterstest
