#pragma once
// The passive proxy of the import/export component: each operation calls the
// component's implementation of the same name with "Impl" appended, in the
// caller's thread, with the same arguments, and takes no lock.

#include "coreex/CPassiveProxy.h"
#include "importexport/component/ImportExportDelegate.h"

namespace importexport::component {

class ImportExportProxy : public coreex::CPassiveProxy
{
public:
    explicit ImportExportProxy(ImportExportDelegate* delegate)
        : coreex::CPassiveProxy(delegate), m_delegate(delegate)
    {
    }

    void importAllMethodsFromUsbStick(ImportResult& result)
    {
        m_delegate->importAllMethodsFromUsbStickImpl(result);
    }
    void exportAllMethodsToUsbStick(bool& ok) { m_delegate->exportAllMethodsToUsbStickImpl(ok); }
    void exportKovaDirectAllMethods(bool& ok) { m_delegate->exportKovaDirectAllMethodsImpl(ok); }
    void importMethodFile(ImportResult& result, const std::string& path)
    {
        m_delegate->importMethodFileImpl(result, path);
    }
    void importKovaDirectSingleMethod(ImportResult& result, const std::string& methodId)
    {
        m_delegate->importKovaDirectSingleMethodImpl(result, methodId);
    }
    ImportResult importKovaDirectAllMethods() { return m_delegate->importKovaDirectAllMethodsImpl(); }
    bool exportMethodToUsbStick(const std::string& methodName, StickOutcome* outcome = nullptr)
    {
        return m_delegate->exportMethodToUsbStickImpl(methodName, outcome);
    }
    void exportMethodDocument(std::string& document, const std::string& methodName, bool& ok)
    {
        m_delegate->exportMethodDocumentImpl(document, methodName, ok);
    }
    void exportLogFiles(bool& ok, StickOutcome* outcome = nullptr)
    {
        m_delegate->exportLogFilesImpl(ok, outcome);
    }
    void setupDB(const int& instrumentType, bool& ok) { m_delegate->setupDBImpl(instrumentType, ok); }
    void setupServiceDB(const int& instrumentType, bool& ok)
    {
        m_delegate->setupServiceDBImpl(instrumentType, ok);
    }
    void isMemoryCopyPresent(bool usbStick, bool& present)
    {
        m_delegate->isMemoryCopyPresentImpl(usbStick, present);
    }
    void databaseCompatibility(const int& instrumentType, bool& ok)
    {
        m_delegate->databaseCompatibilityImpl(instrumentType, ok);
    }
    // The table stays alive through the call on the proxy's own reference.
    void exportSettings(const std::shared_ptr<util::Spreadsheet>& table, bool& ok,
                        StickOutcome* outcome = nullptr)
    {
        const std::shared_ptr<util::Spreadsheet> held = table;
        m_delegate->exportSettingsImpl(held, ok, outcome);
    }
    void exportInstrumentHistory(const std::shared_ptr<util::Spreadsheet>& table, bool& ok)
    {
        const std::shared_ptr<util::Spreadsheet> held = table;
        m_delegate->exportInstrumentHistoryImpl(held, ok);
    }

    // The database import, method export and log export under their other
    // names, and the PC link's import with the state as an out-parameter.
    void importDatabase(ImportResult& result, const std::string& fileName)
    {
        importMethodFile(result, fileName);
    }
    void importKovaDirectAllMethods(ImportResult& result)
    {
        result = m_delegate->importKovaDirectAllMethodsImpl();
    }
    void exportMethod(const std::string& methodKey, bool& ok) { ok = exportMethodToUsbStick(methodKey); }
    void exportLogs(bool& ok) { exportLogFiles(ok); }

private:
    ImportExportDelegate* m_delegate; // not owned
};

} // namespace importexport::component
