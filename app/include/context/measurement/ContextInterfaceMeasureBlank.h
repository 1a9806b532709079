#pragma once
// Step-to-screen adaptor of the blank screens, made by the optical-path,
// blank and sample steps. Which flags it copies from its screen when it is
// made depends on the screen it is made for:
//   Generic          the online blank screen: onlyBlankMeasure,
//                    curveParamMeasure, isBlankRestart;
//   CodedTest        the coded-test blank screen: onlyBlankMeasure,
//                    blankSRMeasure;
//   PerformanceTest  the performance-test blank screen: onlyBlankMeasure,
//                    isServiceMode;
//   Online           an online measuring screen: nothing.
// Flags not copied read false.

#include "context/shared/CContext.h"

#include <memory>

namespace job {
class JobExecutionContext;
}

namespace context {

class ContextInterfaceMeasureBlank : public CContext
{
    Q_OBJECT
public:
    enum class Screen
    {
        Generic,
        CodedTest,
        PerformanceTest,
        Online,
    };

    explicit ContextInterfaceMeasureBlank(QObject* parent = nullptr, ContextBase* receiver = nullptr,
                                          Screen screen = Screen::Generic);

    Screen screen() const { return m_screen; }
    bool onlyBlankMeasure() const { return m_onlyBlankMeasure; }
    bool curveParamMeasure() const { return m_curveParamMeasure; }
    bool isBlankRestart() const { return m_isBlankRestart; }
    bool blankSRMeasure() const { return m_blankSRMeasure; }
    bool isServiceMode() const { return m_isServiceMode; }

    // kind 1: the value field of the wavelength (index 0 the correction
    // wavelength, 1 to 5 the measuring ones); kind 2: a point of the blank
    // curve, the wavelength in nm with one decimal.
    void notifyValue(int kind, int index, int wavelength, const QString& value, const QString& gain) override;

Q_SIGNALS:
    void update_lamada_Blank_value(QString value, QString gain);
    void update_wavelength_Blank_value_1(QString value, QString gain);
    void update_wavelength_Blank_value_2(QString value, QString gain);
    void update_wavelength_Blank_value_3(QString value, QString gain);
    void update_wavelength_Blank_value_4(QString value, QString gain);
    void update_wavelength_Blank_value_5(QString value, QString gain);
    void updateBlankValueOnGraph(QString wavelength, QString value, QString gain);

private:
    Screen m_screen;
    bool m_onlyBlankMeasure = false;
    bool m_curveParamMeasure = false;
    bool m_isBlankRestart = false;
    bool m_blankSRMeasure = false;
    bool m_isServiceMode = false;
};

// The blank adaptor for the job's screen by the method's analysis type: the
// coded-test blank screen for coded test kits (5), the performance-test
// blank screen for the performance tests (6 to 8, 10 to 13), else the online
// blank screen.
std::shared_ptr<ContextInterfaceMeasureBlank> makeBlankAdaptor(const job::JobExecutionContext& ctx,
                                                               int analysisType);

// Tenths of a nanometre as the chart's text, one decimal: 5465 -> "546.5".
QString wavelengthText(int tenths);

} // namespace context
