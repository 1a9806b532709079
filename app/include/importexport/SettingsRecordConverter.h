#pragma once
// The converter of a settings record (a record stored as a named resource under its
// key field, descriptor flag 1): the tree conversion of RecordConverter plus the add
// and delete sessions of the record's resource family (resource/RecordFamily.h).

#include "importexport/RecordConverter.h"
#include "resource/RecordFamily.h"

namespace importexport {

template <typename R> class SettingsRecordConverter : public RecordConverter<R>
{
public:
    // A new add session whose record holds the imported record; the caller owns it.
    resource::Session* createAddSession(const ResourceDesc& desc) const
    {
        auto session = std::make_unique<resource::RecordAddSession<R>>();
        session->getRecord() = *this->importRecord(desc);
        return session.release();
    }

    // A new delete session on the stored record named by the description's key
    // parameter (its text form, empty when missing); null when R has no key field.
    resource::Session* createDelSession(const ResourceDesc& desc) const
    {
        const coreex::FieldDescriptor* key = R::descriptor().keyField();
        if (key == nullptr)
            return nullptr;
        return new resource::RecordDelSession<R>(desc.getParam(key->name).getValueText());
    }
};

} // namespace importexport

#define IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(R)                                                            \
    using R##_Converter = ::importexport::SettingsRecordConverter<R>;
