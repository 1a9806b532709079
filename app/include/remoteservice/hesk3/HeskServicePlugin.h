#pragma once
// The application's request handlers for the remote-protocol service. It
// keeps its provider; the handlers come with the protocol layer.

#include "remoteservice/hesk3/IHeskServicePlugin.h"

#include <QObject>

namespace hesk3::component {

class HeskServicePluginProxyProvider;

class HeskServicePlugin : public QObject, public IHeskServicePlugin
{
    Q_OBJECT
public:
    explicit HeskServicePlugin(HeskServicePluginProxyProvider* provider) : m_provider(provider) {}

    HeskServicePluginProxyProvider* proxyProvider() const { return m_provider; }

private:
    HeskServicePluginProxyProvider* m_provider; // not owned
};

} // namespace hesk3::component
