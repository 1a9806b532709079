#pragma once
// The home screen's start-up brought to its end in a page test, as after a
// first start whose tutorial the user declined: from then on the home screen
// takes remote service.

#include "context/home/HomeContext.h"
#include "setup/SystemInfo.h"
#include "support/shown_window.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <gtest/gtest.h>

namespace servicetest {

inline void completeStartUp(testsupport::ShownWindow& window)
{
    if (g_homeContext->isInitialized())
        return;
    setup::SystemInfo::instance()->m_initialDateEnabled = true;
    g_homeContext->popupWelcome();
    ASSERT_TRUE(window.waitShown("okCancelPopup"));
    window.tapPopupButton(translator::UVTranslator::current().getPopupCancelButtonText());
    ASSERT_TRUE(testsupport::waitUntil([] { return g_homeContext->isInitialized(); }));
}

} // namespace servicetest
