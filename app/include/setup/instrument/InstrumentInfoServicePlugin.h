#pragma once
// The application's instrument-information plug-in; it keeps its provider
// (the resource service proxy) for its queries.

#include "setup/instrument/IInstrumentInfoServicePlugin.h"

namespace instrument::component {

class InstrumentInfoServicePluginProxyProvider;

class InstrumentInfoServicePlugin : public IInstrumentInfoServicePlugin
{
public:
    explicit InstrumentInfoServicePlugin(InstrumentInfoServicePluginProxyProvider* provider)
        : m_provider(provider)
    {
    }

    InstrumentInfoServicePluginProxyProvider* proxyProvider() const { return m_provider; }

private:
    InstrumentInfoServicePluginProxyProvider* m_provider; // not owned
};

} // namespace instrument::component
