#include "context/measurement/ContextInterfaceMeasureBlank.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/StepScreen.h"

namespace context {

ContextInterfaceMeasureBlank::ContextInterfaceMeasureBlank(QObject* parent, ContextBase* receiver,
                                                           Screen screen)
    : CContext(parent, receiver), m_screen(screen)
{
    const StepScreen& flags = stepScreenOf(receiver);
    if (screen == Screen::Online)
        return;
    m_onlyBlankMeasure = flags.onlyBlankMeasure();
    switch (screen) {
    case Screen::Generic:
        m_curveParamMeasure = flags.curveParamMeasure();
        m_isBlankRestart = flags.isBlankRestart();
        break;
    case Screen::CodedTest:
        m_blankSRMeasure = flags.blankSRMeasure();
        break;
    case Screen::PerformanceTest:
        m_isServiceMode = flags.isServiceMode();
        break;
    case Screen::Online:
        break;
    }
}

void ContextInterfaceMeasureBlank::notifyValue(int kind, int index, int wavelength, const QString& value,
                                               const QString& gain)
{
    if (kind == 2) {
        Q_EMIT updateBlankValueOnGraph(wavelengthText(wavelength), value, gain);
        return;
    }
    if (kind != 1)
        return;
    switch (index) {
    case 0:
        Q_EMIT update_lamada_Blank_value(value, gain);
        break;
    case 1:
        Q_EMIT update_wavelength_Blank_value_1(value, gain);
        break;
    case 2:
        Q_EMIT update_wavelength_Blank_value_2(value, gain);
        break;
    case 3:
        Q_EMIT update_wavelength_Blank_value_3(value, gain);
        break;
    case 4:
        Q_EMIT update_wavelength_Blank_value_4(value, gain);
        break;
    case 5:
        Q_EMIT update_wavelength_Blank_value_5(value, gain);
        break;
    default:
        break;
    }
}

std::shared_ptr<ContextInterfaceMeasureBlank> makeBlankAdaptor(const job::JobExecutionContext& ctx,
                                                               int analysisType)
{
    using Screen = ContextInterfaceMeasureBlank::Screen;
    const Screen screen = analysisType == 5                                      ? Screen::CodedTest
                          : ::ContextHelper::isPerformanceTestType(analysisType) ? Screen::PerformanceTest
                                                                                 : Screen::Generic;
    return makeAdaptor<ContextInterfaceMeasureBlank>(ctx, screen);
}

QString wavelengthText(int tenths)
{
    return QString::number(tenths / 10.0, 'f', 1);
}

} // namespace context
