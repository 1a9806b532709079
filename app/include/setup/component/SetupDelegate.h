#pragma once
// The setup delegate: a passive component that creates the process-wide
// registries at start (step factory, sample factory, store registry,
// resource handler registry), walks its plug-ins through the life cycle and
// frees the store registry and the two factories at the end. Each step runs
// at most once per run; a repeated call reports success at once.

#include "coreex/CPassiveComponent.h"

namespace setup::component {

class SetupDelegateProxyProvider;

class SetupDelegate : public coreex::CPassiveComponent
{
public:
    explicit SetupDelegate(SetupDelegateProxyProvider* provider);

    void systemStartInProgressImpl(bool& ok) override;
    void systemStartedImpl(bool& ok) override;
    void systemShutdownInProgressImpl(bool& ok) override;
    void systemShutdownImpl(bool& ok) override;

private:
    // Calls the step on each ISetupDelegatePlugin in attachment order while
    // ok stays true.
    template <typename Step> void walkPlugins(bool& ok, Step step);

    bool m_startInProgressDone = false;
    bool m_startedDone = false;
    bool m_shutdownInProgressDone = false;
    bool m_shutdownDone = false;
};

} // namespace setup::component
