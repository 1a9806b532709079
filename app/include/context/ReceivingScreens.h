#pragma once
// The screens the method steps report to whose own pages come with later
// work: until then each is its class on the measuring-screen base with a
// titled page, connects what its adaptors raise (adaptorCreated) to its
// slots, keeps the last value each slot was given (reported) and answers the
// flags its adaptors copy.

#include "context/HomeScreens.h"
#include "context/OnlineScreenPerformanceTestContext.h"
#include "context/OnlineScreenPhotometricContext.h"
#include "context/OnlineScreenScanContext.h"
#include "context/OnlineScreenSpectroBlankContext.h"
#include "context/OnlineScreenSpectroContext.h"
#include "context/UVContextBase.h"
#include "context/UVContextResultBase.h"

#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <vector>

namespace context {

// What a stand-in screen keeps of the calls of its slots (GUI thread).
class SlotLog
{
public:
    void add(const char* slot, const QVariant& value);
    // The last arguments the slot was given (one value, or a list of them);
    // invalid before its first call.
    QVariant value(const QString& slot) const { return m_values.value(slot); }
    // The slots called, in order.
    const QStringList& slots() const { return m_slots; }

private:
    QVariantMap m_values;
    QStringList m_slots;
};

// What every receiving measuring screen keeps of its reports.
class ReportingScreen : public UVContextBase
{
    Q_OBJECT
public:
    using UVContextBase::UVContextBase;
    // The base's connections, the wavelength list and the end of the
    // analysis.
    void adaptorCreated(CContext& adaptor, std::uint64_t jobId) override;

    Q_INVOKABLE QVariant reported(const QString& slot) const { return m_log.value(slot); }
    const QStringList& reportedSlots() const { return m_log.slots(); }

public Q_SLOTS:
    virtual void analysis_done(bool bUserStop) { report("analysis_done", bUserStop); }
    virtual void init_WaveLength_Value(QVector<int> vecWavelength);

protected:
    void report(const char* slot, const QVariant& value) { m_log.add(slot, value); }
    // The job did not take a message: the screen stops waiting for it as at
    // the end of the analysis.
    void jobMessageNotDelivered(std::uint16_t messageId) override { analysis_done(userStopped()); }

private:
    SlotLog m_log;
};

} // namespace context
