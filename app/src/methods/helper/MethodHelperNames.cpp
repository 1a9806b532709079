// MethodHelper: analyte and analysis-type names and the export file names of
// results.

#include "methods/helper/MethodHelper.h"

#include "core/io/name_pattern.h"
#include "methods/Method.h"
#include "methods/records/MFTervalinRecord.h"
#include "result/ResultRack.h"
#include "setup/SystemInfo.h"
#include "translator/UVTranslator.h"
#include "util/NonTranslationStr.h"

#include <fmt/printf.h>

#include <iterator>

namespace method_helper_detail {

struct AnalyteTitle
{
    const char* key;
    QString (translator::UVTranslator::*title)() const;
};

// The analyte keys of coded tests in the order they are compared.
const AnalyteTitle kAnalyteTitles[] = {
    {"$AOX", &translator::UVTranslator::getSpectroAoxTitleStr},
    {"$Aluminium", &translator::UVTranslator::getSpectroAluminiumTitleStr},
    {"$Ammoniak free", &translator::UVTranslator::getSpectroAmmoniaFreeTitleStr},
    {"$Ammonium", &translator::UVTranslator::getSpectroAmmoniumTitleStr},
    {"$Antimon", &translator::UVTranslator::getSpectroAntimonyTitleStr},
    {"$Arsen", &translator::UVTranslator::getSpectroArsenicTitleStr},
    {"$BSB", &translator::UVTranslator::getSpectroBodTitleStr},
    {"$Blei", &translator::UVTranslator::getSpectroLeadTitleStr},
    {"$Bor", &translator::UVTranslator::getSpectroBoronTitleStr},
    {"$Brom", &translator::UVTranslator::getSpectroBromineTitleStr},
    {"$Bromat", &translator::UVTranslator::getSpectroBromateTitleStr},
    {"$BromatLR", &translator::UVTranslator::getSpectroBromateLrTitleStr},
    {"$BromatULR", &translator::UVTranslator::getSpectroBromateUlrTitleStr},
    {"$CSB", &translator::UVTranslator::getSpectroCodTitleStr},
    {"$CSBHgFree", &translator::UVTranslator::getSpectroCodHgFreeTitleStr},
    {"$CSBSeawater", &translator::UVTranslator::getSpectroCodSeawaterTitleStr},
    {"$Cadmium", &translator::UVTranslator::getSpectroCadmiumTitleStr},
    {"$Calcium", &translator::UVTranslator::getSpectroCalciumTitleStr},
    {"$Chlor", &translator::UVTranslator::getSpectroChlorineTitleStr},
    {"$Chlordioxid", &translator::UVTranslator::getSpectroChlorineDioxideTitleStr},
    {"$Chlorid", &translator::UVTranslator::getSpectroChlorideTitleStr},
    {"$Chrom-Bad", &translator::UVTranslator::getSpectroChromiumBathsTitleStr},
    {"$Chromat", &translator::UVTranslator::getSpectroChromateTitleStr},
    {"$Cobalt", &translator::UVTranslator::getSpectroCobaltTitleStr},
    {"$Cyanid", &translator::UVTranslator::getSpectroCyanideTitleStr},
    {"$Cyanursaeure", &translator::UVTranslator::getSpectroCyanuricAcidTitleStr},
    {"$Eisen", &translator::UVTranslator::getSpectroIronTitleStr},
    {"$FlOrgS", &translator::UVTranslator::getSpectroVolatileOrganicAcidsTitleStr},
    {"$Fluorid", &translator::UVTranslator::getSpectroFluorideTitleStr},
    {"$Formaldehyd", &translator::UVTranslator::getSpectroFormaldehydeTitleStr},
    {"$Gesamthaerte", &translator::UVTranslator::getSpectroTotalHardnessTitleStr},
    {"$Gold", &translator::UVTranslator::getSpectroGoldTitleStr},
    {"$Hydrazin", &translator::UVTranslator::getSpectroHydrazineTitleStr},
    {"$Iod", &translator::UVTranslator::getSpectroIodineTitleStr},
    {"$Iodfarbzahl340", &translator::UVTranslator::getSpectroIodineColorNumber340TitleStr},
    {"$Iodfarbzahl445", &translator::UVTranslator::getSpectroIodineColorNumber445TitleStr},
    {"$Kalium", &translator::UVTranslator::getSpectroPotassiumTitleStr},
    {"$Kupfer", &translator::UVTranslator::getSpectroCopperTitleStr},
    {"$Kupfer-Bad", &translator::UVTranslator::getSpectroCopperBathsTitleStr},
    {"$Magnesium", &translator::UVTranslator::getSpectroMagnesiumTitleStr},
    {"$Mangan", &translator::UVTranslator::getSpectroManganeseTitleStr},
    {"$Molybdaen", &translator::UVTranslator::getSpectroMolybdenumTitleStr},
    {"$Monochloramin", &translator::UVTranslator::getSpectroMonochloramineTitleStr},
    {"$Natrium", &translator::UVTranslator::getSpectroSodiumFertilizerTitleStr},
    {"$Nickel", &translator::UVTranslator::getSpectroNickelTitleStr},
    {"$Nickel-Bad", &translator::UVTranslator::getSpectroNickelBathsTitleStr},
    {"$Nitrat", &translator::UVTranslator::getSpectroNitrateTitleStr},
    {"$NitratSeawater", &translator::UVTranslator::getSpectroNitrateSeawaterTitleStr},
    {"$Nitrate (UV)", &translator::UVTranslator::getSpectroNitrateUvTitleStr},
    {"$Nitrit", &translator::UVTranslator::getSpectroNitriteTitleStr},
    {"$Ozon", &translator::UVTranslator::getSpectroOzoneTitleStr},
    {"$Palladium", &translator::UVTranslator::getSpectroPalladiumTitleStr},
    {"$Phenol", &translator::UVTranslator::getSpectroPhenolTitleStr},
    {"$Phosphat", &translator::UVTranslator::getSpectroPhosphateTitleStr},
    {"$Platin", &translator::UVTranslator::getSpectroPlatinumTitleStr},
    {"$Quecksilber", &translator::UVTranslator::getSpectroMercuryTitleStr},
    {"$Resthaerte", &translator::UVTranslator::getSpectroResidualHardnessTitleStr},
    {"$SAKa254", &translator::UVTranslator::getSpectroSac254TitleStr},
    {"$SAKa436", &translator::UVTranslator::getSpectroSac436TitleStr},
    {"$SAKµ254", &translator::UVTranslator::getSpectroSacΜ254TitleStr},
    {"$Sauerstoff", &translator::UVTranslator::getSpectroOxygenTitleStr},
    {"$Sauerstoffbinder", &translator::UVTranslator::getSpectroOxygenScavengersTitleStr},
    {"$Silber", &translator::UVTranslator::getSpectroSilverTitleStr},
    {"$Silicat", &translator::UVTranslator::getSpectroSilicateTitleStr},
    {"$Stickstoff", &translator::UVTranslator::getSpectroNitrogenTitleStr},
    {"$Sulfat", &translator::UVTranslator::getSpectroSulfateTitleStr},
    {"$Sulfid", &translator::UVTranslator::getSpectroSulfideTitleStr},
    {"$Sulfit", &translator::UVTranslator::getSpectroSulfiteTitleStr},
    {"$SuspSolids", &translator::UVTranslator::getSpectroSuspendedSolidsTitleStr},
    {"$Saeurekapazitaet", &translator::UVTranslator::getSpectroAcidCapacityTitleStr},
    {"$TOC", &translator::UVTranslator::getSpectroTocTitleStr},
    {"$Tenside-a", &translator::UVTranslator::getSpectroSurfactantsAnionicTitleStr},
    {"$Tenside-k", &translator::UVTranslator::getSpectroSurfactantsCationicTitleStr},
    {"$Tenside-n", &translator::UVTranslator::getSpectroSurfactantsNonionicTitleStr},
    {"$Truebung", &translator::UVTranslator::getSpectroTurbidityTitleStr},
    {"$Wasserstoffperoxid", &translator::UVTranslator::getSpectroHydrogenPeroxideTitleStr},
    {"$Zink", &translator::UVTranslator::getSpectroZincTitleStr},
    {"$Zinn", &translator::UVTranslator::getSpectroTinTitleStr},
    {"$pH", &translator::UVTranslator::getSpectroPhTitleStr},
};

// The characters that may not stand in an export file name.
void removeNameChars(std::string& text)
{
    for (const char c : {'\\', '/', ':', '*', '?', '"', '<', '>', '|'})
        MethodHelper::removeChar(text, c);
}

// The parts of an export name common to both kinds: the export folder held
// open on the stick, type name, sample id and title, filtered. Only the
// export folder below the stick's held root is made, never the mount point
// or its parents, and never through a link: a stick pulled meanwhile leaves
// a missing root, and nothing is written in its place.
core::io::pinned_dir::result exportNameParts(const result::ResultRack& rack, core::io::pinned_dir& folder,
                                             std::string& type, std::string& sampleId, std::string& title)
{
    const method::MFNode& root = rack.getMethod();
    const int analysisType = MethodHelper::getAnalysisType(root);
    MethodHelper::getAnalysisTypeName(analysisType, type);
    MethodHelper::getSampleId(root, sampleId);
    MethodHelper::getMethodTitle(root, title);
    setup::SystemInfo* info = setup::SystemInfo::instance();
    core::io::pinned_dir stick;
    core::io::pinned_dir::result opened = info->openStick(stick);
    std::string above;
    std::string name;
    const std::string exportPath = info->getExportPath();
    core::io::pinned_dir::split(exportPath, above, name);
    if (opened == core::io::pinned_dir::result::ok)
        opened = stick.open_folder(name, true, folder);
    if (opened != core::io::pinned_dir::result::ok)
        return opened;
    if (analysisType == 5) {
        MFTervalinRecord kit;
        MethodHelper::getTervalinRecord(root, kit);
        title =
            MethodHelper::getAnalyteTitle(kit.m_entityName).toStdString() + std::to_string(kit.m_articalNo);
    }
    removeNameChars(sampleId);
    removeNameChars(title);
    return opened;
}

} // namespace method_helper_detail

QString MethodHelper::getAnalyteTitle(const std::string& key)
{
    for (const auto& entry : method_helper_detail::kAnalyteTitles)
        if (key == entry.key)
            return (translator::UVTranslator::current().*entry.title)();
    return {};
}

bool MethodHelper::getAnalysisTypeName(int analysisType, std::string& name)
{
    using Names = util::NonTranslationStr;
    static QString (*const kNames[])() = {nullptr,
                                          &Names::getPhotometricStr,
                                          &Names::getScanStr,
                                          &Names::getQuantificationStr,
                                          &Names::getColorStr,
                                          &Names::getTervalinStr,
                                          &Names::getWavelengthAccuracyStr,
                                          &Names::getPhotometricAccuracyStr,
                                          &Names::getPhotometricNoiseStr,
                                          nullptr,
                                          &Names::getPhotometricDriftStr,
                                          &Names::getBaselineFlatnessStr,
                                          &Names::getStrayLightStr,
                                          &Names::getTervalinNivoraStr};
    if (analysisType >= 0 && analysisType < int(std::size(kNames)) && kNames[analysisType] != nullptr)
        name = kNames[analysisType]().toStdString();
    return true;
}

namespace method_helper_detail {

// The export file names of results: "<type>_<sample id>_<title>_<date and
// time>", and from the history "<index>_History_<type>_<sample id>_<title>".
constexpr char kExportName[] = "%s_%s_%s_%04d-%02d-%02d_%02d_%02d_%02d";
constexpr char kHistoryExportName[] = "%d_History_%s_%s_%s";

} // namespace method_helper_detail

core::io::pinned_dir::result MethodHelper::getExportFileName(const result::ResultRack& rack,
                                                             core::io::pinned_dir& folder, std::string& name,
                                                             const core::datetime& now)
{
    std::string type, sampleId, title;
    const core::io::pinned_dir::result opened =
        method_helper_detail::exportNameParts(rack, folder, type, sampleId, title);
    if (opened == core::io::pinned_dir::result::ok)
        name = fmt::sprintf(method_helper_detail::kExportName, type, sampleId, title, now.year(), now.month(),
                            now.day(), now.hour(), now.minute(), now.second());
    return opened;
}

core::io::pinned_dir::result MethodHelper::getHistoryExportFileName(const result::ResultRack& rack,
                                                                    core::io::pinned_dir& folder,
                                                                    std::string& name)
{
    std::string type, sampleId, title;
    const core::io::pinned_dir::result opened =
        method_helper_detail::exportNameParts(rack, folder, type, sampleId, title);
    if (opened == core::io::pinned_dir::result::ok)
        name = fmt::sprintf(method_helper_detail::kHistoryExportName, getHistoryExportIndex(), type, sampleId,
                            title);
    return opened;
}

std::string MethodHelper::getExportFilePattern()
{
    return core::io::name_pattern(method_helper_detail::kExportName);
}

std::string MethodHelper::getHistoryExportFilePattern()
{
    return core::io::name_pattern(method_helper_detail::kHistoryExportName);
}
