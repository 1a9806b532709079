#pragma once
// The user context of a job that a screen or the PC starts: the caller's
// metadata (with "analysis.type") and the starting screen, which the
// method steps report to. The screen pointer is guarded: it is empty once the
// screen is gone, and for jobs the PC started.

#include "context/shared/ContextBase.h"
#include "job/JobUserContext.h"

#include <QPointer>

namespace job {

class OmsJobUserContext : public JobUserContext
{
public:
    // The flag marks jobs the PC started.
    OmsJobUserContext(std::uint16_t queueId, const std::string& startedBy, std::uint32_t rackMode,
                      const coreex::MetaData& metadata, context::ContextBase* screen, bool startedByPc)
        : JobUserContext(queueId, startedBy, rackMode), m_metadata(metadata), m_screen(screen),
          m_flag(startedByPc)
    {
    }

    // The caller's metadata as the job was started.
    const coreex::MetaData& getOmsMetaData() const { return m_metadata; }
    // The starting screen; null when it is gone or there was none.
    context::ContextBase* getContext() const { return m_screen.data(); }
    bool getFlag() const { return m_flag; }

private:
    coreex::MetaData m_metadata;
    QPointer<context::ContextBase> m_screen;
    bool m_flag;
};

} // namespace job
