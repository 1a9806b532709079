#pragma once
// A settings record a screen edits while it is shown: an edit lease taken
// on push and committed and given back on pop. When the lease is refused the
// screen shows the stored record, read once through a read session (or the
// record's defaults when even that fails), and must not take changes:
// editable() tells. GUI thread.

#include "core/serialize.h"
#include "resource/RecordFamily.h"
#include "resource/component/ResourceServiceProxy.h"

#include <memory>
#include <string>

namespace context {

template <typename R> class SettingsLease
{
public:
    explicit SettingsLease(std::string name) : m_name(name), m_edit(std::move(name)) {}

    // Requests the edit lease; false when refused (the stored record is then
    // read for display).
    bool acquire(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources)
    {
        if (!resources)
            return false;
        resources->requestSession(m_edit);
        if (m_edit.isActive())
            return true;
        resource::RecordReadSession<R> read(m_name);
        resources->requestSession(read);
        if (read.isActive()) {
            m_copy = read.getRecord();
            resources->releaseSession(read);
        }
        return false;
    }
    // Commits (when asked) and gives the lease back; true when the commit
    // went through. Nothing happens without the lease.
    bool release(const std::shared_ptr<resource::component::ResourceServiceProxy>& resources, bool commit)
    {
        if (!m_edit.isActive())
            return false;
        const bool stored = commit && m_edit.commit();
        if (resources)
            resources->releaseSession(m_edit);
        return stored;
    }
    bool commit() { return m_edit.isActive() && m_edit.commit(); }

    bool editable() const { return m_edit.isActive(); }
    // The leased record, or the copy shown without the lease.
    R& record() { return m_edit.isActive() ? m_edit.getRecord() : m_copy; }
    const R& record() const { return m_edit.isActive() ? m_edit.getRecord() : m_copy; }

private:
    std::string m_name;
    resource::RecordEditSession<R> m_edit;
    R m_copy;
};

} // namespace context
