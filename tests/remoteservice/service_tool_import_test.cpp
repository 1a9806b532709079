// The import of the certified service-tool data into stored performance-test
// and diagnosis methods: the fields each test code takes from its sealed
// file on the VIS and the UV edition, the scan range on the 0.5 nm grid, the
// noise test on air, and the failures that store nothing.

#include "certified_tool_files.h"

#include "context/shared/HeskContextManager.h"
#include "core/log.h"
#include "importexport/FactoryMethods.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_PerformanceTest.h"
#include "methods/steps/MF_Service.h"
#include "methods/steps/MF_Service_Diagnosis.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "resource/MethodResourceHandler.h"
#include "resource/ResourceHandlerManager.h"
#include "resource/component/ResourceService.h"
#include "resource/objectstorage/objectstorageapp_sqlite.h"
#include "resource/objectstorage/objectstoragemanager.h"
#include "setup/SystemInfo.h"
#include "support/logcapture.h"
#include "support/settingshandlers.h"
#include "support/titled_method.h"
#include "support/edition.h"

#include <gtest/gtest.h>

#include <map>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace certifiedtools;
using hesk3::component::HeskServicePlugin;

namespace {

constexpr std::int32_t kVis = 1;
constexpr std::int32_t kUv = 2;

ServiceTool_WavelengthAccuracyFilterRecord
wavelengthFilter(std::initializer_list<std::pair<EModelCompatibility, std::vector<const char*>>> entries)
{
    ServiceTool_WavelengthAccuracyFilterRecord filter;
    filter.description_record.material_id = "Ho2O3";
    filter.description_record.certificate_id = "WA-17";
    filter.description_record.certificate_date = core::datetime(2025, 3, 1, 0, 0, 0);
    filter.description_record.expired_date = core::datetime(2027, 3, 1, 0, 0, 0);
    for (const auto& [model, wavelengths] : entries) {
        ReferenceWavelengthAccuracyRecord entry;
        entry.model_compatibility = model;
        entry.calibration_uncertainty = decfloat(wavelengths.size() > 0 ? "0.2" : "0");
        for (const char* w : wavelengths)
            entry.reference_values.emplace_back(w);
        filter.reference_values.push_back(entry);
    }
    return filter;
}

class ServiceToolImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        makeImportFolder();
        resource::ResourceHandlerManager::clear();
        ASSERT_TRUE(objectstorage::objectstoragemanager::registerStorage(
            new objectstorage::objectstorageapp_sqlite(roots.dataRoot() + "database.sqlite", 1)));
        testsupport::registerSettingsHandlers();
        ASSERT_TRUE(resource::MethodResourceHandler::registerHandler());
        steps.emplace();
        provider.setResourceServiceProxy(proxy);
        context::HeskContextManager::instance().registerContext(
            "ServiceHome", reinterpret_cast<context::ContextBase*>(&serviceHome));
        ASSERT_TRUE(plugin.onEnterService("Technician"));
    }
    void TearDown() override
    {
        plugin.onLeaveService();
        context::HeskContextManager::instance().removeContext("ServiceHome");
        steps.reset();
        resource::ResourceHandlerManager::clear();
        objectstorage::objectstoragemanager::destroyInstance();
    }

    // A stored service method of the code: title, blank (not to be
    // measured again) and service step, or the diagnosis step.
    void storeServiceMethod(const std::string& code, bool withBlank = true, bool withService = true)
    {
        method::Method m = testsupport::makeMethod(code, "Service " + code, 6);
        if (withBlank) {
            auto blank = std::make_shared<method::MF_Blank>();
            blank->getRecord().m_remeasureBlank = false;
            m.addChild(blank);
        }
        if (withService && code == "P01")
            m.addChild(std::make_shared<method::MF_Service_Diagnosis>());
        else if (withService)
            m.addChild(std::make_shared<method::MF_Service>());
        ASSERT_TRUE(testsupport::storeMethod(service, m));
    }

    template <typename Step> std::optional<typename Step::RecordType> stored(const std::string& code)
    {
        resource::MethodReadSession read(code);
        service.requestSession(read);
        std::optional<typename Step::RecordType> record;
        std::shared_ptr<method::MFNode> step;
        if (read.isActive() && MethodHelper::findMFByType(read.getMethod(), Step::kTypeId, step) >= 0)
            record = std::static_pointer_cast<Step>(step)->getRecord();
        service.releaseSession(read);
        return record;
    }
    MFServiceRecord serviceRecord(const std::string& code)
    {
        return stored<method::MF_Service>(code).value();
    }
    bool remeasureBlank(const std::string& code) { return stored<method::MF_Blank>(code)->m_remeasureBlank; }

    // Runs the import of the code on the edition and answers its log.
    std::string import(const std::string& code, std::int32_t edition, bool expected)
    {
        namedEdition.set(edition);
        return testsupport::stdoutLogOf(
            core::log::log_channel_ALWAYS(),
            [&] {
                EXPECT_EQ(expected, code == "P01" ? plugin.importServiceDiagnosisTool(code)
                                                  : plugin.importServiceTool(code))
                    << code;
            },
            core::log::kLevelErrorOrAny);
    }

    testsupport::HostRoots roots;
    std::optional<testsupport::StepFactoryScope> steps;
    resource::component::ResourceService service;
    std::shared_ptr<resource::component::ResourceServiceProxy> proxy =
        std::make_shared<resource::component::ResourceServiceProxy>(&service);
    hesk3::component::HeskServicePluginProxyProvider provider{nullptr};
    int serviceHome = 0; // any address serves as the registered screen
    HeskServicePlugin plugin{&provider};
    testsupport::EditionFor namedEdition;
};

std::vector<std::string> texts(std::initializer_list<decfloat> values)
{
    std::vector<std::string> out;
    for (const decfloat& v : values)
        out.push_back(v.toString());
    return out;
}

} // namespace

TEST_F(ServiceToolImport, WavelengthAccuracyTakesTheSortedWavelengthsAndAScanRangeOnTheHalfNanometreGrid)
{
    const struct
    {
        std::int32_t edition;
        std::vector<const char*> certified; // one matching entry
        std::vector<std::string> slots;     // m_wavelength1 ... m_wavelength10 afterwards
        const char* min;
        const char* max;
    } cases[] = {
        // Nine wavelengths: the VIS edition takes seven (the slots past them
        // keep their values), the UV edition all; the count is nine on both.
        // Given in descending order, they are stored ascending.
        {kVis,
         {"335.2", "360.9", "418.7", "453.6", "536.3", "637.5", "750.1", "880.0", "995.0"},
         {"335.2", "360.9", "418.7", "453.6", "536.3", "637.5", "750.1", "400.00", "400.00", "400.00"},
         "330.0",
         "1000.0"},
        {kUv,
         {"637.5", "536.3", "453.6", "418.7", "360.9", "333.7", "287.6", "279.3", "241.1"},
         {"241.1", "279.3", "287.6", "333.7", "360.9", "418.7", "453.6", "536.3", "637.5", "400.00"},
         "231.0",
         "647.5"},
        // Range ends rounded to the 0.5 nm step: .25 to .74 give the half.
        {kUv, {"450.25", "550.74"}, {"450.25", "550.74"}, "440.5", "560.5"},
        {kUv, {"450.74", "536.80"}, {"450.74", "536.80"}, "440.5", "547.0"},
        {kUv, {"450.75"}, {"450.75"}, "441.0", "461.0"},
        {kUv, {"217.30"}, {"217.30"}, "207.5", "227.5"},
    };
    storeServiceMethod("601");
    for (const auto& c : cases) {
        const std::string label = std::string(c.certified.front()) + (c.edition == kUv ? " UV" : " VIS");
        const EModelCompatibility model =
            c.edition == kUv ? eModelCompatibility_KUV : eModelCompatibility_KVIS;
        const auto filter = wavelengthFilter({{model, c.certified}});
        writeToolFile("Ho_WA_.xml", toolDocument({&filter}));
        import("601", c.edition, true);
        const MFServiceRecord r = serviceRecord("601");
        EXPECT_EQ(static_cast<std::int16_t>(c.certified.size()), r.m_wavelengthNum) << label;
        const std::vector<std::string> slots =
            texts({r.m_wavelength1, r.m_wavelength2, r.m_wavelength3, r.m_wavelength4, r.m_wavelength5,
                   r.m_wavelength6, r.m_wavelength7, r.m_wavelength8, r.m_wavelength9, r.m_wavelength10});
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_EQ(c.slots[i], slots[i]) << label << " slot " << i + 1;
        EXPECT_EQ(c.min, r.m_minWavelength.toString()) << label;
        EXPECT_EQ(c.max, r.m_maxWavelength.toString()) << label;
        EXPECT_EQ("Ho2O3", r.m_refMaterial_ID);
        EXPECT_EQ("WA-17", r.m_certificateID);
        EXPECT_EQ(filter.description_record.expired_date, r.m_expired_date);
        EXPECT_EQ(decfloat("0.2"), r.m_calibrationUncertainty1);
        // The blank is measured again with the new values, and the
        // service user signs the test.
        EXPECT_TRUE(remeasureBlank("601"));
        EXPECT_EQ("Technician", r.m_userName);
    }

    // Two matching entries: the second decides; entries of the other
    // edition and of all models are passed over.
    const auto twoEntries = wavelengthFilter({{eModelCompatibility_KVIS, {"500.0"}},
                                              {eModelCompatibility_KUV, {"300.0"}},
                                              {eModelCompatibility_ALL, {"900.0"}},
                                              {eModelCompatibility_KUV, {"400.0", "410.0"}}});
    writeToolFile("Ho_WA_.xml", toolDocument({&twoEntries}));
    import("601", kUv, true);
    const MFServiceRecord r = serviceRecord("601");
    EXPECT_EQ(2, r.m_wavelengthNum);
    EXPECT_EQ(decfloat("400.0"), r.m_wavelength1);
    EXPECT_EQ(decfloat("410.0"), r.m_wavelength2);
    EXPECT_EQ("390.0", r.m_minWavelength.toString());
}

TEST_F(ServiceToolImport, PhotometricAccuracyNoiseDriftFlatnessAndStrayLightFillTheirFields)
{
    for (const char* code : {"701", "801", "A01", "B01", "C01"})
        storeServiceMethod(code);

    // Drift and flatness need no certified file.
    import("A01", kVis, true);
    MFServiceRecord r = serviceRecord("A01");
    EXPECT_EQ(1800, r.m_duration);
    EXPECT_EQ(1, r.m_interval);
    EXPECT_EQ(1, r.m_wavelengthNum);
    EXPECT_EQ(decfloat(0.002), r.m_limitA);
    EXPECT_EQ(ePerformanceTestUnit_Absorbance, r.m_unit);
    import("B01", kUv, true);
    EXPECT_EQ(decfloat(0.003), serviceRecord("B01").m_limitA);

    // Noise without a filter: measured on air.
    std::string log = import("801", kVis, true);
    EXPECT_NE(std::string::npos, log.find(") Noise not find service_tool")) << log;
    r = serviceRecord("801");
    EXPECT_EQ("Air", r.m_testMedia);
    EXPECT_EQ(decfloat(0.001), r.m_limitA);
    EXPECT_EQ(decfloat(500.0), r.m_wavelength1);
    EXPECT_EQ(60, r.m_duration);
    EXPECT_EQ(1, r.m_wavelengthNum);

    // Seven certified values: the count is seven, the five lowest are kept.
    ServiceTool_PhotometricAccuracyFilterRecord pa = photometricFilter("NG-11", eModelCompatibility_KUV);
    pa.reference_values[0].photometric_noise_rms_limit = ePhotometricNoiseRMSLimit_2A;
    for (const char* w : {"750", "440", "635", "546.1", "590", "465", "700"}) {
        ReferencePhotometricAccuracyValuesRecord v;
        v.wavelength = decfloat(w);
        v.reference_absorbance = decfloat(w) / decfloat(1000);
        v.calibration_uncertainty = decfloat("0.004");
        pa.reference_values[0].reference_values.push_back(v);
    }
    writeToolFile("NG_PA_.xml", toolDocument({&pa}));
    import("701", kUv, true);
    r = serviceRecord("701");
    EXPECT_EQ(7, r.m_wavelengthNum);
    EXPECT_EQ(texts({decfloat("440"), decfloat("465"), decfloat("546.1"), decfloat("590"), decfloat("635")}),
              texts({r.m_wavelength1, r.m_wavelength2, r.m_wavelength3, r.m_wavelength4, r.m_wavelength5}));
    EXPECT_EQ(decfloat("0.5461"), r.m_refAbsorbance3);
    EXPECT_EQ(decfloat("0.004"), r.m_calibrationUncertainty5);
    EXPECT_EQ("NG-11", r.m_refMaterial_ID);
    EXPECT_EQ("CERT-NG-11", r.m_certificateID);

    // The noise limit of the filter's class.
    const struct
    {
        EPhotometricNoiseRMSLimit limit;
        double expected;
    } limits[] = {{ePhotometricNoiseRMSLimit_0A, 0.001},
                  {ePhotometricNoiseRMSLimit_1A, 0.002},
                  {ePhotometricNoiseRMSLimit_2A, 0.004},
                  {static_cast<EPhotometricNoiseRMSLimit>(7), 0.004}};
    for (const auto& c : limits) {
        ServiceTool_PhotometricAccuracyFilterRecord noise =
            photometricFilter("NG-5", eModelCompatibility_KVIS);
        noise.reference_values[0].photometric_noise_rms_limit = c.limit;
        writeToolFile("NG_PA_.xml", toolDocument({&noise}));
        import("801", kVis, true);
        r = serviceRecord("801");
        EXPECT_EQ(decfloat(c.expected), r.m_limitA) << c.limit;
        EXPECT_EQ("NG-5", r.m_testMedia);
    }

    ServiceTool_StrayLightFilterRecord sl;
    sl.description_record.certificate_id = "SL-3";
    for (const auto& [model, limit] :
         {std::pair{eModelCompatibility_KUV, "1.0"}, {eModelCompatibility_KVIS, "0.5"}}) {
        ReferenceStrayLigthRecord entry;
        entry.model_compatibility = model;
        entry.limit = decfloat(limit);
        entry.wavelength = decfloat(model == eModelCompatibility_KUV ? "220" : "340");
        sl.reference_values.push_back(entry);
    }
    writeToolFile("KCl_SL_.xml", toolDocument({&sl}));
    import("C01", kVis, true);
    r = serviceRecord("C01");
    EXPECT_EQ(decfloat("0.5"), r.m_limitT);
    EXPECT_EQ(decfloat("340"), r.m_wavelength1);
    EXPECT_EQ(1, r.m_wavelengthNum);
    EXPECT_EQ("SL-3", r.m_certificateID);
}

TEST_F(ServiceToolImport, DiagnosisTakesTheSettingsOfTheMatchingEntry)
{
    storeServiceMethod("P01");
    const ServiceTool_DiagnosisRecord tool = diagnosisScanTool();
    writeToolFile("Diag_DIAG_.xml", toolDocument({&tool}));
    import("P01", kUv, true);
    const MFServiceDiagnosisRecord r = stored<method::MF_Service_Diagnosis>("P01").value();
    EXPECT_EQ(eDiagType_Scan, r.m_diagType);
    EXPECT_EQ(eDiagFilterPos_3, r.m_diagFilterPos);
    EXPECT_EQ(eDiagGainDetect_2, r.m_diagGainDetect);
    EXPECT_EQ(decfloat("190.0"), r.m_diagScanMinWavelength);
    EXPECT_EQ(decfloat("1000.0"), r.m_diagScanMaxWavelength);
}

TEST_F(ServiceToolImport, AFailedImportStoresNothingAndSaysWhy)
{
    // Each method's own record as stored (a record keeps the time it was
    // stored, which may differ from one method to the next).
    std::map<std::string, MFServiceRecord> untouched;
    for (const char* code : {"601", "701", "801", "C01", "P01"}) {
        storeServiceMethod(code);
        if (std::string(code) != "P01")
            untouched[code] = serviceRecord(code);
    }
    const MFServiceDiagnosisRecord untouchedDiagnosis = stored<method::MF_Service_Diagnosis>("P01").value();
    const auto checkNothingStored = [&](const std::string& code, const std::string& what) {
        if (code == "P01") {
            EXPECT_EQ(untouchedDiagnosis, stored<method::MF_Service_Diagnosis>(code).value()) << what;
            return;
        }
        EXPECT_EQ(untouched.at(code), serviceRecord(code)) << code << ": " << what;
        EXPECT_FALSE(remeasureBlank(code)) << code << ": " << what;
    };

    // No certified files at all.
    const struct
    {
        const char* code;
        const char* logged;
    } missing[] = {
        {"601", "HeskServicePlugin::importServiceTool("},
        {"601", ") importServiceTool failed!"},
        {"701", ") importServiceTool failed!"},
        {"C01", "HeskServicePlugin::importServiceTool failed!"},
        {"P01", "HeskServicePlugin::importServiceTool failed!"},
    };
    for (const auto& c : missing) {
        const std::string log = import(c.code, kVis, false);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << c.code << ": " << log;
        checkNothingStored(c.code, "no file");
    }

    // Files whose only entries are for all models match no edition.
    const auto wa = wavelengthFilter({{eModelCompatibility_ALL, {"500.0"}}});
    const auto pa = photometricFilter("any", eModelCompatibility_ALL);
    ServiceTool_StrayLightFilterRecord sl;
    sl.reference_values.emplace_back();
    sl.reference_values[0].model_compatibility = eModelCompatibility_ALL;
    ServiceTool_DiagnosisRecord diag;
    diag.reference_values.emplace_back();
    diag.reference_values[0].model_compatibility = eModelCompatibility_ALL;
    diag.reference_values[0].diagWavelength = decfloat("800.0");
    writeToolFile("All_WA_.xml", toolDocument({&wa}));
    writeToolFile("All_PA_.xml", toolDocument({&pa}));
    writeToolFile("All_SL_.xml", toolDocument({&sl}));
    writeToolFile("All_DIAG_.xml", toolDocument({&diag}));
    const struct
    {
        const char* code;
        const char* logged;
    } unmatched[] = {
        {"601", "HeskServicePlugin::importServiceTool service tool not match!"},
        {"701", "HeskServicePlugin::importServiceTool service tool not match!"},
        {"C01", "HeskServicePlugin::importServiceTool service tool not match!"},
        {"801", ") find service_tool but not match"},
    };
    for (const auto& c : unmatched) {
        const std::string log = import(c.code, kUv, false);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << c.code << ": " << log;
        checkNothingStored(c.code, "no matching entry");
    }
    // The diagnosis keeps its settings and still succeeds.
    import("P01", kUv, true);
    checkNothingStored("P01", "no matching diagnosis entry");

    // A matching wavelength-accuracy entry without wavelengths, or with one
    // the file's reader could not read, has no scan range: refused.
    for (const auto& certified : {std::vector<const char*>{}, std::vector<const char*>{"500.0", "NaN"}}) {
        const auto filter = wavelengthFilter({{eModelCompatibility_KUV, certified}});
        writeToolFile("All_WA_.xml", toolDocument({&filter}));
        const std::string log = import("601", kUv, false);
        EXPECT_NE(std::string::npos, log.find(") service tool entry without wavelengths!")) << log;
        checkNothingStored("601", "no wavelengths");
    }
}

TEST_F(ServiceToolImport, AMethodLeasedElsewhereOrWithoutItsStepsIsNotTouched)
{
    storeServiceMethod("A01");
    resource::MethodEditSession other("A01");
    other.setOwner("OtherScreen");
    service.requestSession(other);
    ASSERT_TRUE(other.isActive());
    std::string log = import("A01", kVis, false);
    EXPECT_NE(std::string::npos, log.find("HeskServicePlugin::importServiceTool(")) << log;
    EXPECT_NE(std::string::npos, log.find(") session is not Active.")) << log;
    service.releaseSession(other);
    EXPECT_EQ(0, serviceRecord("A01").m_duration);
    // Once the other lease is gone, the same import goes through.
    import("A01", kVis, true);
    EXPECT_EQ(1800, serviceRecord("A01").m_duration);

    import("B01", kVis, false); // not stored at all

    storeServiceMethod("B01", false, true);
    log = import("B01", kVis, false);
    EXPECT_NE(std::string::npos, log.find(") method B01 has no step 8!")) << log;
    storeServiceMethod("P01", true, false);
    log = import("P01", kVis, false);
    EXPECT_NE(std::string::npos, log.find(") method P01 has no step 29!")) << log;
    EXPECT_TRUE(stored<method::MF_Blank>("P01")->m_remeasureBlank == false);
}

// The service methods the factory databases bring take the data of one
// sealed file of each kind, and a run from the service menu takes it over
// into its performance-test step.
TEST_F(ServiceToolImport, TheBuiltInServiceMethodsTakeTheCertifiedDataTheirRunsUse)
{
    for (const auto& m : importexport::serviceMethods())
        ASSERT_TRUE(testsupport::storeMethod(service, *m));
    const auto wa = wavelengthFilter(
        {{eModelCompatibility_KVIS, {"418.7"}}, {eModelCompatibility_KUV, {"536.3", "241.1", "279.3"}}});
    ServiceTool_PhotometricAccuracyFilterRecord pa = photometricFilter("NG-11", eModelCompatibility_KUV);
    pa.reference_values[0].photometric_noise_rms_limit = ePhotometricNoiseRMSLimit_1A;
    for (const char* w : {"546.1", "440"}) {
        ReferencePhotometricAccuracyValuesRecord v;
        v.wavelength = decfloat(w);
        v.reference_absorbance = decfloat(w) / decfloat(1000);
        v.calibration_uncertainty = decfloat("0.004");
        pa.reference_values[0].reference_values.push_back(v);
    }
    ServiceTool_StrayLightFilterRecord sl;
    sl.description_record.certificate_id = "SL-3";
    sl.reference_values.emplace_back();
    sl.reference_values[0].model_compatibility = eModelCompatibility_KUV;
    sl.reference_values[0].limit = decfloat("1.0");
    sl.reference_values[0].wavelength = decfloat("220");
    ServiceTool_DiagnosisRecord diag;
    diag.reference_values.emplace_back();
    diag.reference_values[0].model_compatibility = eModelCompatibility_KUV;
    diag.reference_values[0].diagType = eDiagType_Scan;
    diag.reference_values[0].diagScanMinWavelength = decfloat("190.0");
    diag.reference_values[0].diagScanMaxWavelength = decfloat("1000.0");
    writeToolFile("Ho_WA_.xml", toolDocument({&wa}));
    writeToolFile("NG_PA_.xml", toolDocument({&pa}));
    writeToolFile("KCl_SL_.xml", toolDocument({&sl}));
    writeToolFile("Diag_DIAG_.xml", toolDocument({&diag}));

    using Test = MFPerformanceTestRecord;
    const struct
    {
        const char* code;
        std::function<void(const Test&)> check; // the performance test a service run judges with
    } runs[] = {
        {"601",
         [](const Test& t) {
             EXPECT_EQ(3, t.m_wavelengthNum);
             EXPECT_EQ(texts({decfloat("241.1"), decfloat("279.3"), decfloat("536.3")}),
                       texts({t.m_wavelength1, t.m_wavelength2, t.m_wavelength3}));
             EXPECT_TRUE(t.m_wavelength3Active && !t.m_wavelength4Active);
             EXPECT_EQ("231.0", t.m_minWavelength.toString());
             EXPECT_EQ("546.5", t.m_maxWavelength.toString());
             EXPECT_EQ(decfloat("0.2"), t.m_calibrationUncertainty1);
             EXPECT_EQ("Ho2O3", t.m_refMaterial_ID);
             EXPECT_EQ("WA-17", t.m_certificateID);
         }},
        {"701",
         [](const Test& t) {
             EXPECT_EQ(2, t.m_wavelengthNum);
             EXPECT_EQ(texts({decfloat("440"), decfloat("546.1")}),
                       texts({t.m_wavelength1, t.m_wavelength2}));
             EXPECT_EQ(decfloat("0.5461"), t.m_refAbsorbance2);
             EXPECT_EQ(decfloat("0.004"), t.m_calibrationUncertainty1);
             EXPECT_EQ("CERT-NG-11", t.m_certificateID);
         }},
        {"801",
         [](const Test& t) {
             EXPECT_EQ("NG-11", t.m_testMedia);
             EXPECT_EQ(decfloat(0.002), t.m_limitA);
             EXPECT_EQ(60, t.m_duration);
             EXPECT_EQ(decfloat(500.0), t.m_wavelength1);
         }},
        {"A01",
         [](const Test& t) {
             EXPECT_EQ(1800, t.m_duration);
             EXPECT_EQ(1, t.m_interval);
             EXPECT_EQ(decfloat(0.002), t.m_limitA);
         }},
        {"B01", [](const Test& t) { EXPECT_EQ(decfloat(0.003), t.m_limitA); }},
        {"C01",
         [](const Test& t) {
             EXPECT_EQ(decfloat("1.0"), t.m_limitT);
             EXPECT_EQ(decfloat("220"), t.m_wavelength1);
             EXPECT_EQ("SL-3", t.m_certificateID);
         }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.code);
        import(run.code, kUv, true);
        EXPECT_TRUE(remeasureBlank(run.code));
        const MFServiceRecord record = serviceRecord(run.code);
        EXPECT_EQ("Technician", record.m_userName);
        method::MF_PerformanceTest test;
        test.getRecord() = stored<method::MF_PerformanceTest>(run.code).value();
        resource::MethodReadSession read(run.code);
        service.requestSession(read);
        ASSERT_TRUE(read.isActive());
        test.takeOverServiceRecord(MethodHelper::getAnalysisType(read.getMethod()), record);
        service.releaseSession(read);
        run.check(test.getRecord());
    }

    import("P01", kUv, true);
    const MFServiceDiagnosisRecord diagnosis = stored<method::MF_Service_Diagnosis>("P01").value();
    EXPECT_EQ(eDiagType_Scan, diagnosis.m_diagType);
    EXPECT_EQ(decfloat("190.0"), diagnosis.m_diagScanMinWavelength);

    // The check standards take no certified data: refused, nothing stored.
    const MFServiceRecord before = serviceRecord("D01");
    const std::string log = import("D01", kUv, false);
    EXPECT_NE(std::string::npos, log.find(") no service tool for D01!")) << log;
    EXPECT_EQ(before, serviceRecord("D01"));
}
