// The operation-test records as the service test screens fill them from their texts.

#include <gtest/gtest.h>

#include "result/ServiceOperationTests.h"
#include "support/recordchecks.h"

TEST(ServiceOperationTests, ScreenTextsMapToTheirValues)
{
    EXPECT_EQ(result::usbaResultOf("Failed - read/write not possible"), eUsba_Failed_RWNotPos);
    EXPECT_EQ(result::usbaResultOf("failed"), eUsba_None);
    EXPECT_EQ(result::qrResultOf("Failed - read barcode does not match test barcode"), eQr_Failed_QrNotMatch);
    EXPECT_EQ(result::qrResultOf("n/a"), eQr_NA);
    EXPECT_EQ(result::lidResultOf("Failed - opening lid not detected"), eLid_Failed_OpenNotDet);
    EXPECT_EQ(result::cuvetteResultOf("Canceled"), eCuve_Canceled);
    EXPECT_EQ(result::initResultOf("Pass"), eInit_Pass);
    EXPECT_EQ(result::initResultOf("Passed"), eInit_None);
    EXPECT_EQ(result::makeUsbBTestRecord().USB_B_interface_test, eStatus_Passed);
    EXPECT_EQ(result::makeLidTestRecord("Canceled").Lid_sensor_test, eLid_Canceled);
}

TEST(ServiceOperationTests, RecordsTakeTheirTextsOnlyInTheExpectedNumber)
{
    const auto usb = result::makeUsbATestRecord(
        {"Passed", "Failed - Drive not recognized", "Failed - read/write not possible", "Failed"});
    EXPECT_EQ(testsupport::blobOf(usb), testsupport::Bytes({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(testsupport::blobOf(result::makeUsbATestRecord({"Passed", "Passed", "Passed"})),
              testsupport::Bytes(16, 0));

    // The screen lists filter, wavelength motor, wavelength calibration, light source.
    const auto init = result::makeInitTestRecord({"Pass", "Failed", "low", "x"});
    EXPECT_EQ(init.Filter_initialization, eInit_Pass);
    EXPECT_EQ(init.Wavelength_motor_initialization, eInit_Failed);
    EXPECT_EQ(init.Wavelength_calibration, eInit_low);
    EXPECT_EQ(init.Light_source_initialization, eInit_None);
    EXPECT_EQ(result::makeInitTestRecord({"Pass"}).Filter_initialization, eInit_None);

    ServiceOperationTest_CuvetteRecord cuvette;
    EXPECT_FALSE(result::makeCuvetteTestRecord(std::vector<std::string>(11, "Passed"), cuvette));
    std::vector<std::string> twelve(12, "Passed");
    twelve[4] = "Failed";
    twelve[11] = "n/a";
    ASSERT_TRUE(result::makeCuvetteTestRecord(twelve, cuvette));
    EXPECT_EQ(cuvette.Cuvette_holder_test, eCuve_Passed);
    EXPECT_EQ(cuvette.Result_16mm, eCuve_Failed);
    EXPECT_EQ(cuvette.Result_1inch, eCuve_NA);
}
