#include "importexport/RecordFactory.h"

namespace importexport {

namespace recordfactory_detail {
RecordFactory* g_recordFactory = nullptr;
} // namespace recordfactory_detail
using recordfactory_detail::g_recordFactory;

RecordFactory::~RecordFactory()
{
    if (g_recordFactory == this)
        g_recordFactory = nullptr;
}

RecordFactory* RecordFactory::instance()
{
    if (!g_recordFactory)
        g_recordFactory = new RecordFactory();
    return g_recordFactory;
}

void RecordFactory::destroyInstance()
{
    delete g_recordFactory;
}

void RecordFactory::registerCallbacks(AddSessionFn addSession, DelSessionFn delSession, ImportFn importRecord,
                                      ExportFn exportRecord)
{
    m_addSession = addSession;
    m_delSession = delSession;
    m_import = importRecord;
    m_export = exportRecord;
}

resource::Session* RecordFactory::createAddSession(const ResourceDesc& desc) const
{
    if (!m_addSession)
        return nullptr;
    return m_addSession(desc);
}

resource::Session* RecordFactory::createDelSession(const ResourceDesc& desc) const
{
    if (!m_delSession)
        return nullptr;
    return m_delSession(desc);
}

coreex::abstractrecord* RecordFactory::importRecord(const ResourceDesc& desc) const
{
    if (!m_import)
        return nullptr;
    return m_import(desc);
}

std::shared_ptr<ResourceDesc> RecordFactory::exportRecord(const coreex::abstractrecord& record) const
{
    if (!m_export)
        return nullptr;
    return m_export(record);
}

} // namespace importexport
