#include "context/shared/ReaderScan.h"

#include "context/home/HomeContext.h"
#include "core/log.h"
#include "errorhandling/ErrInfo.h"
#include "resource/component/ResourceServiceProxy.h"

#include <QObject>

namespace context {

ReaderScan::ReaderScan() : m_session("RES_SERIALBARCODERD")
{
}

ReaderScan::~ReaderScan()
{
    stopListening();
    release(m_leasedFrom);
}

bool ReaderScan::lease(const Resources& resources)
{
    if (m_session.isActive())
        return true;
    if (!resources)
        return false;
    resources->requestSession(m_session);
    if (!m_session.isActive()) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "ReaderScan: barcode reader not leased\n");
        return false;
    }
    m_leasedFrom = resources;
    startScanning();
    return true;
}

void ReaderScan::startScanning()
{
    if (!m_session.isActive())
        return;
    errorhandling::ErrInfo err;
    m_session.getProxy()->startAutoScan(err);
}

void ReaderScan::release(const Resources& resources)
{
    if (!m_session.isActive())
        return;
    errorhandling::ErrInfo err;
    m_session.getProxy()->stopAutoScan(err);
    const Resources& from = resources ? resources : m_leasedFrom;
    if (from)
        from->releaseSession(m_session);
    m_leasedFrom.reset();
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
