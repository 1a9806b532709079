#include "result/ServiceOperationTests.h"

#include <initializer_list>
#include <utility>

namespace result {

namespace operationtests_detail {

template <typename E> E lookUp(const std::string& text, std::initializer_list<std::pair<const char*, E>> table)
{
    for (const auto& [shown, value] : table) {
        if (text == shown)
            return value;
    }
    return static_cast<E>(0);
}

} // namespace operationtests_detail

using operationtests_detail::lookUp;

EUsbaResult usbaResultOf(const std::string& text)
{
    return lookUp<EUsbaResult>(text, {{"Passed", eUsba_Passed},
                                      {"Failed - Drive not recognized", eUsba_Failed_NotRecog},
                                      {"Failed - read/write not possible", eUsba_Failed_RWNotPos},
                                      {"Failed - link not followed", eUsba_Failed_RWNotPos},
                                      {"Failed - test.txt is no file", eUsba_Failed_RWNotPos},
                                      {"Failed", eUsba_Failed}});
}

EQrResult qrResultOf(const std::string& text)
{
    return lookUp<EQrResult>(text, {{"Passed", eQr_Passed},
                                    {"Failed - QR reader not detected", eQr_Failed_QrNotDet},
                                    {"Failed - read barcode does not match test barcode", eQr_Failed_QrNotMatch},
                                    {"Failed - barcode is not recognized", eQr_Failed_QrNotRecog},
                                    {"n/a", eQr_NA}});
}

ELidResult lidResultOf(const std::string& text)
{
    return lookUp<ELidResult>(text, {{"Passed", eLid_Passed},
                                     {"Failed - closing lid not detected", eLid_Failed_CloseNotDet},
                                     {"Failed - opening lid not detected", eLid_Failed_OpenNotDet},
                                     {"Canceled", eLid_Canceled}});
}

ECuveResult cuvetteResultOf(const std::string& text)
{
    return lookUp<ECuveResult>(
        text, {{"Passed", eCuve_Passed}, {"Failed", eCuve_Failed}, {"Canceled", eCuve_Canceled}, {"n/a", eCuve_NA}});
}

EInitResult initResultOf(const std::string& text)
{
    return lookUp<EInitResult>(text, {{"Pass", eInit_Pass}, {"Failed", eInit_Failed}, {"low", eInit_low}});
}

ServiceOperationTest_UsbARecord makeUsbATestRecord(const std::vector<std::string>& texts)
{
    ServiceOperationTest_UsbARecord record;
    if (texts.size() == 4) {
        record.USB_A_interface_test = usbaResultOf(texts[0]);
        record.Front_USB_port = usbaResultOf(texts[1]);
        record.Rear_USB_port_1 = usbaResultOf(texts[2]);
        record.Rear_USB_port_2 = usbaResultOf(texts[3]);
    }
    return record;
}

ServiceOperationTest_UsbBRecord makeUsbBTestRecord()
{
    ServiceOperationTest_UsbBRecord record;
    record.USB_B_interface_test = eStatus_Passed;
    return record;
}

ServiceOperationTest_QrReaderRecord makeQrReaderTestRecord(const std::string& text)
{
    ServiceOperationTest_QrReaderRecord record;
    record.QR_reader_test = qrResultOf(text);
    return record;
}

ServiceOperationTest_LidRecord makeLidTestRecord(const std::string& text)
{
    ServiceOperationTest_LidRecord record;
    record.Lid_sensor_test = lidResultOf(text);
    return record;
}

bool makeCuvetteTestRecord(const std::vector<std::string>& texts, ServiceOperationTest_CuvetteRecord& record)
{
    if (texts.size() != 12)
        return false;
    ECuveResult* const fields[] = {&record.Cuvette_holder_test,         &record.Cell_holder_10mm_and_16mm,
                                   &record.Result_10mm_1,               &record.Result_10mm_2,
                                   &record.Result_16mm,                 &record.Cell_holder_20mm_and_30mm,
                                   &record.Result_20mm,                 &record.Result_30mm,
                                   &record.Cell_holder_40mm_50mm_1inch, &record.Result_40mm,
                                   &record.Result_50mm,                 &record.Result_1inch};
    for (std::size_t i = 0; i < texts.size(); ++i)
        *fields[i] = cuvetteResultOf(texts[i]);
    return true;
}

ServiceOperationTest_InitRecord makeInitTestRecord(const std::vector<std::string>& texts)
{
    ServiceOperationTest_InitRecord record;
    if (texts.size() == 4) {
        record.Filter_initialization = initResultOf(texts[0]);
        record.Wavelength_motor_initialization = initResultOf(texts[1]);
        record.Wavelength_calibration = initResultOf(texts[2]);
        record.Light_source_initialization = initResultOf(texts[3]);
    }
    return record;
}

} // namespace result
