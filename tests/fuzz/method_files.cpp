// Method files and test-kit definitions as the import/export component reads
// them from the stick, the PC software's exchange folder and the test-kit
// folders: the step reader in its three forms, the VIS edition check, the
// PC software's single-method and all-methods files adapted, sealed and
// handed to an importer without a store, and both test-kit readers.
//
// Checked besides "no crash": an all-methods file that passed its checks
// leaves neither the exchange file nor the temporary file behind.

#include "support/fuzz_support.h"

#include "core/decfloat.h"
#include "importexport/WatertestMethodLookup.h"
#include "importexport/XmlMethodReader.h"
#include "importexport/component/ImportExportDelegate.h"
#include "importexport/component/ImportExportProxyProxyProvider.h"
#include "setup/InstrumentEdition.h"

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzsupport::DataRoot root("method-files", {"kovadirect"});
    static importexport::component::ImportExportProxyProxyProvider provider{nullptr};
    static importexport::component::ImportExportDelegate delegate{&provider};

    const fuzzsupport::MemoryFile file(data, size);
    std::string text;
    int number = 0;
    decfloat value;
    importexport::XmlMethodReader::readStepParam(file.path(), "MFTitleRecord", "method_id", text);
    importexport::XmlMethodReader::readStepParam(file.path(), "MFColorRecord", "m_colorScale", number);
    importexport::XmlMethodReader::readStepParam(file.path(), "MFWavePathRecord", "m_wavelength2", value);

    g_InstrumentType.set(1);
    importexport::component::ImportExportDelegate::checkMethodForVisEdition(file.path());

    importexport::ImportResult result;
    fuzzsupport::writeInputFile(root.path + "kovadirect/siglemethod.xml", data, size);
    delegate.importKovaDirectSingleMethodImpl(result, "105");

    const std::string exchange = root.path + "kovadirect/export_all_methods.xml";
    fuzzsupport::writeInputFile(exchange, data, size);
    result = delegate.importKovaDirectAllMethodsImpl();
    if (result.state != importexport::ImportResult::kChecksum &&
        result.state != importexport::ImportResult::kResourceFailed) {
        FUZZ_CHECK(!std::filesystem::exists(exchange));
        FUZZ_CHECK(!std::filesystem::exists(root.path + "kovadirect/import_all_methods_temp.xml"));
    }

    WatertestMethodLookup lookup;
    const QString path = QString::fromStdString(file.path());
    lookup.readRangesByEntityNo(QStringLiteral("12345"), path, false);
    lookup.readRangesByArticleNo(QStringLiteral("4711"), path, true);
    return 0;
}
