#include "context/shared/ReaderScan.h"

#include "context/home/HomeContext.h"
#include "core/log.h"
#include "errorhandling/ErrInfo.h"
#include "resource/component/ResourceServiceProxy.h"

#include <QObject>

namespace context {

ReaderScan::ReaderScan() = default;

ReaderScan::~ReaderScan()
{
    stopListening();
    release({});
}

// The session is touched only by the switches, one at a time.
bool ReaderScan::lease(const Resources& resources)
{
    if (m_state->held)
        return true;
    m_state->wanted = true;
    device::component::readerswitches::post([state = m_state, resources] {
        if (!state->wanted || state->session.isActive() || !resources)
            return;
        resources->requestSession(state->session);
        if (!state->session.isActive()) {
            CORE_LOG(ALWAYS, core::log::kLevelAny, "ReaderScan: barcode reader not leased\n");
            return;
        }
        state->leasedFrom = resources;
        state->held = true;
        errorhandling::ErrInfo err;
        state->session.getProxy()->startAutoScan(err);
    });
    return false;
}

void ReaderScan::startScanning()
{
    device::component::readerswitches::post([state = m_state] {
        if (!state->session.isActive())
            return;
        errorhandling::ErrInfo err;
        state->session.getProxy()->startAutoScan(err);
    });
}

void ReaderScan::release(const Resources& resources)
{
    m_state->wanted = false;
    device::component::readerswitches::post([state = m_state, resources] {
        if (!state->session.isActive())
            return;
        errorhandling::ErrInfo err;
        state->session.getProxy()->stopAutoScan(err);
        if (const Resources& from = resources ? resources : state->leasedFrom)
            from->releaseSession(state->session);
        state->leasedFrom.reset();
        state->held = false;
    });
}

void ReaderScan::listen(QObject* receiver, std::function<void(const QByteArray&)> onCode)
{
    if (m_codes || g_homeContext == nullptr || receiver == nullptr)
        return;
    m_codes = QObject::connect(g_homeContext, &HomeContext::internalBarcodeDataReceivedForSpectroOther, receiver,
                               std::move(onCode));
}

void ReaderScan::stopListening()
{
    if (m_codes)
        QObject::disconnect(m_codes);
    m_codes = QMetaObject::Connection();
}

} // namespace context
