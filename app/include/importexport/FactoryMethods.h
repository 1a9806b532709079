#pragma once
// The built-in methods that the factory databases bring: the warm-up methods
// of the start-up ("X01" to "X04"), the operation tests, the diagnosis and
// the instrument history of the service menu ("O01" to "O06", "P01", "Q01"),
// the performance tests ("601" to "D03"), the two adjustments ("Y01"
// system baseline, "Z01" dark current), the user method slots and the coded
// test-kit method ("501"), each a
// title step of its analysis type followed by the steps that type runs.

#include "methods/Method.h"

#include <memory>
#include <vector>

namespace importexport {

// "X01" to "X04": filter disc, grating, wavelength calibration, light source.
std::vector<std::shared_ptr<method::Method>> warmUpMethods();
// The operation tests, diagnosis, instrument history and performance tests.
std::vector<std::shared_ptr<method::Method>> serviceMethods();
// "Y01" and "Z01": title, one adjustment step (type 30), report.
std::vector<std::shared_ptr<method::Method>> adjustmentMethods();
// The user method slots "101" to "420", each titled with its id: title,
// sample, optical path, wave path, blank, the type's measuring step,
// calculation, report and end of method.
std::vector<std::shared_ptr<method::Method>> userMethods();
// "501", the coded test-kit method a kit's definition fills before each
// test: title (coded test), sample, optical path, wave path, blank, the
// three coded-test steps, calculation, report and end of method.
std::shared_ptr<method::Method> codedTestMethod();

} // namespace importexport
