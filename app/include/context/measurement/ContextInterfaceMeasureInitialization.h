#pragma once
// Step-to-screen adaptor of the initialisation steps (filter, grating,
// wavelength calibration, light source). It reports to the home screen in
// the instrument's warm-up, or to the service initialisation test screen
// for a method of analysis type 24; the screen connects to its signals when
// it is told of the adaptor (context::StepScreen).
//
// The status values are the initialisation states: 0 not in progress, 1 on
// going, 2 finished, 3 failed, 4 low (light source only).

#include "context/shared/CContext.h"

#include <memory>

namespace job {
class JobExecutionContext;
}

namespace context {

class ContextInterfaceMeasureInitialization : public CContext
{
    Q_OBJECT
public:
    enum class Screen
    {
        Home,
        InitialTest,
    };

    explicit ContextInterfaceMeasureInitialization(QObject* parent = nullptr, ContextBase* receiver = nullptr,
                                                   Screen screen = Screen::Home);

    Screen screen() const { return m_screen; }

Q_SIGNALS:
    void updateFilterInitialState(int status);
    void updateGratingInitialState(int status);
    void updateWavelengthCalibrationState(int status);
    void updateLightSourceInitialState(int status);
    void signal_filterInitialState_finished(bool bUserStop);
    void signal_gratingInitialState_finished(bool bUserStop);
    void signal_wavelengthCalibrationState_finished(bool bUserStop);
    void signal_lightSourceInitialState_finished(bool bUserStop);
    void signal_popupInitializationShow(bool bWithContine);
    void signal_popupLidOpenShow(bool hasCancelBtn);
    void signal_cancelAllInteractions();
    void signal_popupLowLightShow();
    void signal_popupErrorLightShow();
    void signal_pathLengthInvaild();

private:
    Screen m_screen;
};

// The adaptor for the job's screen: the service initialisation test screen
// for analysis type 24, the home screen otherwise.
std::shared_ptr<ContextInterfaceMeasureInitialization>
makeInitializationAdaptor(const job::JobExecutionContext& ctx, int analysisType);

} // namespace context
