// HeskServicePlugin: the certified data of the service tools copied into the
// stored performance-test and diagnosis methods before a remote run.

#include "context/shared/ContextHelper.h"
#include "core/log.h"
#include "methods/MFStepHandle.h"
#include "methods/steps/MF_Blank.h"
#include "methods/steps/MF_Service.h"
#include "methods/steps/MF_Service_Diagnosis.h"
#include "methods/helper/MethodHelper.h"
#include "remoteservice/ServiceDiagToolsDelegate.h"
#include "remoteservice/ServiceToolsDelegate.h"
#include "remoteservice/hesk3/HeskServicePlugin.h"
#include "remoteservice/hesk3/HeskServicePluginProxyProvider.h"
#include "resource/MethodSessions.h"
#include "setup/SystemInfo.h"

#include <algorithm>
#include <limits>

namespace hesk3::component {

namespace {

using remoteservice::ServiceDiagToolsDelegate;
using remoteservice::ServiceToolsDelegate;

constexpr std::int32_t kUvEdition = 2;

// What the instrument's edition takes of the certified data: the entries of
// its model and its wavelength range.
struct Edition
{
    EModelCompatibility model;
    decfloat lower;
    decfloat upper;
};

Edition runningEdition()
{
    const bool uv = g_InstrumentType == kUvEdition;
    Edition edition{uv ? eModelCompatibility_KUV : eModelCompatibility_KVIS, decfloat(uv ? 190.0 : 330.0),
                    decfloat(1000.0)};
    edition.upper.rescale(-1);
    return edition;
}

enum class Fill
{
    kDone,
    kFailed, // logged by the filler
};

template <typename Description> void copyCertificate(MFServiceRecord& r, const Description& d)
{
    r.m_refMaterial_ID = d.material_id;
    r.m_certificateID = d.certificate_id;
    r.m_certificate_date = d.certificate_date;
    r.m_expired_date = d.expired_date;
}

void logNotLoaded(int line)
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) importServiceTool failed!",
             "importServiceTool", line);
}

void logNotMatched()
{
    CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::importServiceTool service tool not match!");
}

// A list's length as the step's 16-bit count.
std::int16_t count16(std::size_t n)
{
    return static_cast<std::int16_t>(std::min<std::size_t>(n, std::numeric_limits<std::int16_t>::max()));
}

// Ascending, a value that is no number (a text the file's reader could not
// read) last: a strict order for the sort whatever the file holds.
bool ascending(const decfloat& a, const decfloat& b)
{
    if (a.isNaN())
        return false;
    return b.isNaN() || a < b;
}

// A scan-range end on the 0.5 nm grid with one decimal.
decfloat onWavelengthGrid(decfloat value)
{
    value.rescale(-2);
    decfloat rounded = ContextHelper::roundToWavelengthStep(value, decfloat(0.5));
    rounded.rescale(-1);
    return rounded;
}

Fill fillWavelengthAccuracy(MFServiceRecord& r, const Edition& edition)
{
    ServiceTool_WavelengthAccuracyFilterRecord filter;
    if (!ServiceToolsDelegate::loadCertifidedXML(filter)) {
        logNotLoaded(__LINE__);
        return Fill::kFailed;
    }
    copyCertificate(r, filter.description_record);
    decfloat* const slots[] = {&r.m_wavelength1, &r.m_wavelength2, &r.m_wavelength3, &r.m_wavelength4,
                               &r.m_wavelength5, &r.m_wavelength6, &r.m_wavelength7, &r.m_wavelength8,
                               &r.m_wavelength9, &r.m_wavelength10};
    bool matched = false;
    for (const ReferenceWavelengthAccuracyRecord& entry : filter.reference_values) {
        if (entry.model_compatibility != edition.model)
            continue;
        // The scan range needs wavelengths: an entry without them, or with
        // one that is no number, is no certificate to test against.
        const auto& certified = entry.reference_values;
        if (certified.empty() || std::any_of(certified.begin(), certified.end(),
                                             [](const decfloat& w) { return w.isSpecial(); })) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "HeskServicePlugin::%s(%d) service tool entry without wavelengths!", "importServiceTool",
                     __LINE__);
            return Fill::kFailed;
        }
        matched = true;
        r.m_calibrationUncertainty1 = entry.calibration_uncertainty;
        std::vector<decfloat> wavelengths = certified;
        std::sort(wavelengths.begin(), wavelengths.end(), ascending);
        r.m_wavelengthNum = count16(wavelengths.size());
        // The VIS edition tests seven wavelengths, the UV edition ten.
        const std::size_t slotCount = edition.model == eModelCompatibility_KUV ? 10 : 7;
        for (std::size_t i = 0; i < std::min(slotCount, wavelengths.size()); ++i)
            *slots[i] = wavelengths[i];

        const decfloat ten(10);
        const decfloat& lowest = wavelengths.front();
        const decfloat& highest = wavelengths.back();
        r.m_minWavelength = onWavelengthGrid(lowest < edition.lower + ten ? edition.lower : lowest - ten);
        r.m_maxWavelength = onWavelengthGrid(edition.upper - ten < highest ? edition.upper : highest + ten);
    }
    if (!matched) {
        logNotMatched();
        return Fill::kFailed;
    }
    return Fill::kDone;
}

Fill fillPhotometricAccuracy(MFServiceRecord& r, const Edition& edition)
{
    ServiceTool_PhotometricAccuracyFilterRecord filter;
    if (!ServiceToolsDelegate::loadCertifidedXML(filter)) {
        logNotLoaded(__LINE__);
        return Fill::kFailed;
    }
    copyCertificate(r, filter.description_record);
    decfloat* const wavelengths[] = {&r.m_wavelength1, &r.m_wavelength2, &r.m_wavelength3, &r.m_wavelength4,
                                     &r.m_wavelength5};
    decfloat* const absorbances[] = {&r.m_refAbsorbance1, &r.m_refAbsorbance2, &r.m_refAbsorbance3,
                                     &r.m_refAbsorbance4, &r.m_refAbsorbance5};
    decfloat* const uncertainties[] = {&r.m_calibrationUncertainty1, &r.m_calibrationUncertainty2,
                                       &r.m_calibrationUncertainty3, &r.m_calibrationUncertainty4,
                                       &r.m_calibrationUncertainty5};
    bool matched = false;
    for (const ReferencePhotometricAccuracyRecord& entry : filter.reference_values) {
        if (entry.model_compatibility != edition.model)
            continue;
        matched = true;
        std::vector<ReferencePhotometricAccuracyValuesRecord> values = entry.reference_values;
        r.m_wavelengthNum = count16(values.size());
        std::sort(values.begin(), values.end(),
                  [](const auto& a, const auto& b) { return ascending(a.wavelength, b.wavelength); });
        for (std::size_t k = 0; k < std::min<std::size_t>(values.size(), 5); ++k) {
            *wavelengths[k] = values[k].wavelength;
            *absorbances[k] = values[k].reference_absorbance;
            *uncertainties[k] = values[k].calibration_uncertainty;
        }
    }
    if (!matched) {
        logNotMatched();
        return Fill::kFailed;
    }
    return Fill::kDone;
}

Fill fillPhotometricNoise(MFServiceRecord& r, const Edition& edition)
{
    ServiceTool_PhotometricAccuracyFilterRecord filter;
    if (ServiceToolsDelegate::loadCertifidedXML(filter)) {
        r.m_testMedia = filter.description_record.material_id;
        bool matched = false;
        for (const ReferencePhotometricAccuracyRecord& entry : filter.reference_values) {
            if (entry.model_compatibility != edition.model)
                continue;
            matched = true;
            switch (entry.photometric_noise_rms_limit) {
            case ePhotometricNoiseRMSLimit_0A:
                r.m_limitA = decfloat(0.001);
                break;
            case ePhotometricNoiseRMSLimit_1A:
                r.m_limitA = decfloat(0.002);
                break;
            default:
                r.m_limitA = decfloat(0.004);
                break;
            }
        }
        if (!matched) {
            CORE_LOG(ALWAYS, core::log::kLevelAny,
                     "HeskServicePlugin::%s(%d) find service_tool but not match", "importServiceTool",
                     __LINE__);
            return Fill::kFailed;
        }
    } else {
        // No filter: the noise is measured on air.
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::%s(%d) Noise not find service_tool",
                 "importServiceTool", __LINE__);
        r.m_testMedia = "Air";
        r.m_limitA = decfloat(0.001);
    }
    r.m_unit = ePerformanceTestUnit_Absorbance;
    r.m_wavelength1 = decfloat(500.0);
    r.m_duration = 60;
    r.m_wavelengthNum = 1;
    return Fill::kDone;
}

Fill fillPhotometricDrift(MFServiceRecord& r, const Edition&)
{
    r.m_unit = ePerformanceTestUnit_Absorbance;
    r.m_duration = 1800;
    r.m_interval = 1;
    r.m_limitA = decfloat(0.002);
    r.m_wavelengthNum = 1;
    return Fill::kDone;
}

Fill fillBaselineFlatness(MFServiceRecord& r, const Edition&)
{
    r.m_limitA = decfloat(0.003);
    return Fill::kDone;
}

Fill fillStrayLight(MFServiceRecord& r, const Edition& edition)
{
    ServiceTool_StrayLightFilterRecord filter;
    if (!ServiceToolsDelegate::loadCertifidedXML(filter)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::importServiceTool failed!");
        return Fill::kFailed;
    }
    copyCertificate(r, filter.description_record);
    bool matched = false;
    for (const ReferenceStrayLigthRecord& entry : filter.reference_values) {
        if (entry.model_compatibility != edition.model)
            continue;
        matched = true;
        r.m_limitT = entry.limit;
        r.m_wavelength1 = entry.wavelength;
    }
    r.m_wavelengthNum = 1;
    if (!matched) {
        logNotMatched();
        return Fill::kFailed;
    }
    return Fill::kDone;
}

const struct
{
    const char* code;
    Fill (*fill)(MFServiceRecord&, const Edition&);
} kServiceTools[] = {
    {"601", fillWavelengthAccuracy}, {"701", fillPhotometricAccuracy}, {"801", fillPhotometricNoise},
    {"A01", fillPhotometricDrift},   {"B01", fillBaselineFlatness},    {"C01", fillStrayLight},
};

// The stored method of the code under an edit session of the resource
// service, released when the import goes; commit() stores the edited
// method. Inactive (logged) when the method is missing or leased elsewhere.
class MethodImport
{
public:
    MethodImport(HeskServicePluginProxyProvider* provider, const std::string& code, const char* operation)
        : m_proxy(provider != nullptr ? provider->getResourceServiceProxy() : nullptr), m_code(code),
          m_session(code)
    {
        if (m_proxy)
            m_proxy->requestSession(m_session);
        if (!m_session.isActive())
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) session is not Active.",
                           operation, __LINE__);
    }
    ~MethodImport()
    {
        if (m_proxy)
            m_proxy->releaseSession(m_session);
    }
    MethodImport(const MethodImport&) = delete;
    MethodImport& operator=(const MethodImport&) = delete;

    bool isActive() const { return m_session.isActive(); }

    // The first step of the class, held with a working copy; false (logged)
    // when the method has none.
    template <typename Step> bool find(method::MFStepHandle<Step>& handle, const char* operation)
    {
        std::shared_ptr<method::MFNode> step;
        if (MethodHelper::findMFByType(m_session.getMethod(), Step::kTypeId, step) < 0 ||
            !handle.assign(step)) {
            CORE_LOG_ERROR(ALWAYS, core::log::kLevelError,
                           "HeskServicePlugin::%s(%d) method %s has no step %d!", operation, __LINE__,
                           m_code.c_str(), int(Step::kTypeId));
            return false;
        }
        return true;
    }

    bool commit() { return m_session.commit(); }

private:
    std::shared_ptr<resource::component::ResourceServiceProxy> m_proxy;
    std::string m_code;
    resource::MethodEditSession m_session;
};

} // namespace

bool HeskServicePlugin::importServiceTool(const std::string& code)
{
    const auto tool = std::find_if(std::begin(kServiceTools), std::end(kServiceTools),
                                   [&code](const auto& t) { return code == t.code; });
    MethodImport import(m_provider, code, "importServiceTool");
    if (!import.isActive())
        return false;
    method::MFStepHandle<method::MF_Blank> blank;
    method::MFStepHandle<method::MF_Service> service;
    if (!import.find(blank, "importServiceTool") || !import.find(service, "importServiceTool"))
        return false;
    if (tool == std::end(kServiceTools)) {
        CORE_LOG_ERROR(ALWAYS, core::log::kLevelError, "HeskServicePlugin::%s(%d) no service tool for %s!",
                       "importServiceTool", __LINE__, code.c_str());
        return false;
    }
    // The certified values are new: the blank is measured again.
    blank.getCopy()->getRecord().m_remeasureBlank = true;
    blank.commit();
    MFServiceRecord& record = service.getCopy()->getRecord();
    record.m_userName = m_userName;
    if (tool->fill(record, runningEdition()) != Fill::kDone)
        return false;
    return service.commit() && import.commit();
}

bool HeskServicePlugin::importServiceDiagnosisTool(const std::string& code)
{
    MethodImport import(m_provider, code, "importServiceDiagnosisTool");
    if (!import.isActive())
        return false;
    method::MFStepHandle<method::MF_Service_Diagnosis> diagnosis;
    if (!import.find(diagnosis, "importServiceDiagnosisTool"))
        return false;
    ServiceTool_DiagnosisRecord tool;
    if (!ServiceDiagToolsDelegate::loadCertifidedXML(tool)) {
        CORE_LOG(ALWAYS, core::log::kLevelAny, "HeskServicePlugin::importServiceTool failed!");
        return false;
    }
    const EModelCompatibility model = runningEdition().model;
    MFServiceDiagnosisRecord& record = diagnosis.getCopy()->getRecord();
    for (const ReferenceDiagnosisRecord& entry : tool.reference_values) {
        if (entry.model_compatibility != model)
            continue;
        record.m_diagType = entry.diagType;
        record.m_diagWavelength = entry.diagWavelength;
        record.m_diagFilterPos = entry.diagFilterPos;
        record.m_diagGainDetect = entry.diagGainDetect;
        record.m_diagScanMinWavelength = entry.diagScanMinWavelength;
        record.m_diagScanMaxWavelength = entry.diagScanMaxWavelength;
    }
    return diagnosis.commit() && import.commit();
}

} // namespace hesk3::component
