#pragma once
// How the service test screens fill the operation-test records from the result
// texts they show, and the result file each record goes to (in "results/" of the
// service folder). A text outside a screen's table gives the enumeration's 0.

#include <string>
#include <vector>

#include "result/ServiceOperationTestRecords.h"

namespace result {

constexpr const char* kUsbATestsFile = "USBATests.xml";
constexpr const char* kUsbBTestsFile = "USBBTests.xml";
constexpr const char* kQrReaderTestFile = "InternalBarcodeReaderTest.xml";
constexpr const char* kLidTestFile = "LidTest.xml";
constexpr const char* kCuvetteTestFile = "SampleHolderSensorTest.xml";
constexpr const char* kInitTestFile = "InitializationTest.xml";

EUsbaResult usbaResultOf(const std::string& text);
EQrResult qrResultOf(const std::string& text);
ELidResult lidResultOf(const std::string& text);
ECuveResult cuvetteResultOf(const std::string& text);
EInitResult initResultOf(const std::string& text);

// The four texts in field order; any other number of texts leaves all four at 0.
ServiceOperationTest_UsbARecord makeUsbATestRecord(const std::vector<std::string>& texts);
// The USB-B screen records its interface test as passed.
ServiceOperationTest_UsbBRecord makeUsbBTestRecord();
ServiceOperationTest_QrReaderRecord makeQrReaderTestRecord(const std::string& text);
ServiceOperationTest_LidRecord makeLidTestRecord(const std::string& text);
// Exactly twelve texts in field order; false (and no file to write) otherwise.
bool makeCuvetteTestRecord(const std::vector<std::string>& texts, ServiceOperationTest_CuvetteRecord& record);
// The four texts in the screen's order: filter, wavelength motor, wavelength
// calibration, light source; any other number leaves all four at 0.
ServiceOperationTest_InitRecord makeInitTestRecord(const std::vector<std::string>& texts);

} // namespace result
