#pragma once
// The quantification screen in the parameter pages' rig: opened on a user
// method slot in edit mode, its working copies and its stored method read
// back, its calibration standards written as the record stores them.

#include "context/scanquantcolour/QuantificationParametersContext.h"
#include "hmi/ContextManager.h"
#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "support/parameter_tables.h"
#include "support/testsupport.h"
#include "translator/UVTranslator.h"

#include <QString>

#include <string>
#include <vector>

namespace quanttest {

using context::QuantificationParametersContext;

// Pushes the screen of the method in edit mode and waits for its page.
inline QuantificationParametersContext* openQuantification(hmi::ContextManager* navigator, const std::string& id)
{
    auto* screen = new QuantificationParametersContext(navigator, id);
    screen->setIsEditModeEnter(true);
    navigator->pushContext(screen);
    testsupport::settle();
    return screen;
}

// The 25 stored standard texts of a quantification record, empty ones too.
inline std::vector<std::string> storedPoints(const MFQuantificationRecord& r)
{
    return {r.m_datapoint_1,  r.m_datapoint_2,  r.m_datapoint_3,  r.m_datapoint_4,  r.m_datapoint_5,
            r.m_datapoint_6,  r.m_datapoint_7,  r.m_datapoint_8,  r.m_datapoint_9,  r.m_datapoint_10,
            r.m_datapoint_11, r.m_datapoint_12, r.m_datapoint_13, r.m_datapoint_14, r.m_datapoint_15,
            r.m_datapoint_16, r.m_datapoint_17, r.m_datapoint_18, r.m_datapoint_19, r.m_datapoint_20,
            r.m_datapoint_21, r.m_datapoint_22, r.m_datapoint_23, r.m_datapoint_24, r.m_datapoint_25};
}

// Turns the screen's method into a curve method and stores it.
inline void makeCurve(QuantificationParametersContext& screen)
{
    screen.setQuantificationCalibValue(translator::UVTranslator::current().getECalculationType_curveStr());
    screen.setPathLengthValue(translator::UVTranslator::current().getEPathLengthType_FixedStr());
    screen.saveMethodChanges();
}

// Adds a standard with its readings as the data-point page does: a new
// point, its concentration, then one reading after the other.
inline void addStandard(QuantificationParametersContext& screen, const QString& concentration,
                        const QStringList& readings)
{
    screen.addDataPointsItem(screen.curveDataPointsCount());
    screen.setPointConcentration(concentration);
    for (const QString& reading : readings)
        screen.updateCurveAbsorbance(QString(), reading, QString());
}

// The cells of the standards' list, row by row.
inline std::vector<std::vector<QString>> pointRows(QuantificationParametersContext& screen)
{
    std::vector<std::vector<QString>> rows;
    for (const auto& row : screen.buildDataPointRows())
        rows.emplace_back(row.begin(), row.end());
    return rows;
}

} // namespace quanttest
