#pragma once
// The application's OK/Cancel popup ("qrc:/Popups/GenericPopupTest.qml"): a
// kind fixes its icon, its buttons, its layout switches and what each page
// signal reports; the creator adds a title and a message.
//
// A close request from code (setBclosePopUp(true)) makes the page send
// Return. On the kinds that offer a choice it reports 0, no decision; on the
// others it reports the kind's Return entry. The Return key itself always
// reports the kind's Return entry.

#include "model/ClosablePopupInteractionModel.h"

#include <QString>

#include <cstdint>

namespace model {

class OkCancelPopupInteractionModel : public ClosablePopupInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(QString titleIconSource READ titleIconSource CONSTANT)
    Q_PROPERTY(QString button1Text READ button1Text CONSTANT)
    Q_PROPERTY(QString button2Text READ button2Text CONSTANT)
    Q_PROPERTY(QString button3Text READ button3Text CONSTANT)
    Q_PROPERTY(QString spectroCRange1Text READ spectroCRange1Text WRITE setSpectroCRange1Text NOTIFY
                   spectroCRange1TextChanged)
    Q_PROPERTY(QString spectroCRange2Text READ spectroCRange2Text WRITE setSpectroCRange2Text NOTIFY
                   spectroCRange2TextChanged)
    Q_PROPERTY(QString sampleFactor1Text READ sampleFactor1Text WRITE setSampleFactor1Text NOTIFY
                   sampleFactor1TextChanged)
    Q_PROPERTY(QString sampleFactor2Text READ sampleFactor2Text WRITE setSampleFactor2Text NOTIFY
                   sampleFactor2TextChanged)
    Q_PROPERTY(QString sampleFactor3Text READ sampleFactor3Text WRITE setSampleFactor3Text NOTIFY
                   sampleFactor3TextChanged)
    Q_PROPERTY(bool button1Visible READ button1Visible CONSTANT)
    Q_PROPERTY(bool button2Visible READ button2Visible CONSTANT)
    Q_PROPERTY(bool button3Visible READ button3Visible CONSTANT)
    Q_PROPERTY(bool onlineHelpIconVisible READ onlineHelpIconVisible CONSTANT)
    Q_PROPERTY(bool specialPopUpForMeasure READ specialPopUpForMeasure CONSTANT)
    Q_PROPERTY(bool spectroSelectConcentrationRange READ spectroSelectConcentrationRange CONSTANT)
    Q_PROPERTY(bool colorSampleFactorListVisible READ colorSampleFactorListVisible CONSTANT)
    Q_PROPERTY(bool bContinueAnywayBtnVisible READ bContinueAnywayBtnVisible CONSTANT)
    Q_PROPERTY(bool specialForFiveLineText READ specialForFiveLineText WRITE setSpecialForFiveLineText NOTIFY
                   specialForFiveLineTextChanged)
    Q_PROPERTY(bool specialForVISWarmUp READ specialForVISWarmUp WRITE setSpecialForVISWarmUp NOTIFY
                   specialForVISWarmUpChanged)
    Q_PROPERTY(bool notice READ notice CONSTANT)
public:
    enum EOkCancelPopupResult
    {
        Error = 0,
        Timeout = 0,
        Cancel = 10,
        Ok = 11,
        No = 12,
        Yes = 13,
        MEASUREANDOVERWRITE = 14,
        MEASUREANDCALCULATEMEAN = 15,
        ContinueAnyway = 16,
        CancelMeasurement = 17,
        Selection1 = 18,
        Selection2 = 19,
        Selection3 = 20,
        Continue = 21,
        Repeat = 22,
        Exit = 23,
    };
    Q_ENUM(EOkCancelPopupResult)

    static constexpr int32_t kInteractionType = 2053;
    // Kinds used by the error popups.
    static constexpr uint32_t kKindErrorNoButton = 14;
    static constexpr uint32_t kKindErrorOk = 17;

    // An empty title shows the translated "info" title.
    OkCancelPopupInteractionModel(uint32_t kind, const QString& title, const QString& message);

    uint32_t kind() const { return m_kind; }
    // A copy of the result future; holding it makes the model set it.
    core::future<EOkCancelPopupResult> result() const { return m_result; }

    QString titleIconSource() const { return m_titleIconSource; }
    QString button1Text() const { return m_buttonText[0]; }
    QString button2Text() const { return m_buttonText[1]; }
    QString button3Text() const { return m_buttonText[2]; }
    QString spectroCRange1Text() const { return m_spectroCRangeText[0]; }
    QString spectroCRange2Text() const { return m_spectroCRangeText[1]; }
    QString sampleFactor1Text() const { return m_sampleFactorText[0]; }
    QString sampleFactor2Text() const { return m_sampleFactorText[1]; }
    QString sampleFactor3Text() const { return m_sampleFactorText[2]; }
    bool button1Visible() const { return m_buttonVisible[0]; }
    bool button2Visible() const { return m_buttonVisible[1]; }
    bool button3Visible() const { return m_buttonVisible[2]; }
    bool onlineHelpIconVisible() const { return m_switches & kOnlineHelp; }
    bool specialPopUpForMeasure() const { return m_switches & kMeasure; }
    bool spectroSelectConcentrationRange() const { return m_switches & kConcentrationRange; }
    bool colorSampleFactorListVisible() const { return m_switches & kSampleFactors; }
    bool bContinueAnywayBtnVisible() const { return m_switches & kContinueAnyway; }
    bool specialForFiveLineText() const { return m_fiveLineText; }
    bool specialForVISWarmUp() const { return m_visWarmUp; }
    // A notice: the icon and the message on one line, a strip over the top
    // of the screen that leaves the screen below it readable (undimmed). Set
    // before the popup starts.
    bool notice() const { return m_notice; }
    void setNotice(bool on) { m_notice = on; }

    void setSpectroCRange1Text(const QString& text);
    void setSpectroCRange2Text(const QString& text);
    void setSampleFactor1Text(const QString& text);
    void setSampleFactor2Text(const QString& text);
    void setSampleFactor3Text(const QString& text);
    void setSpecialForFiveLineText(bool on);
    void setSpecialForVISWarmUp(bool on);

    int32_t interactionType() const override { return kInteractionType; }
    bool handleSignal(int32_t signalId) override;

    // Layout switches of a kind.
    enum Switch : uint8_t
    {
        kOnlineHelp = 1,
        kMeasure = 2,
        kConcentrationRange = 4,
        kSampleFactors = 8,
        kContinueAnyway = 16,
    };

Q_SIGNALS:
    void spectroCRange1TextChanged();
    void spectroCRange2TextChanged();
    void sampleFactor1TextChanged();
    void sampleFactor2TextChanged();
    void sampleFactor3TextChanged();
    void specialForFiveLineTextChanged();
    void specialForVISWarmUpChanged();

private:
    template <typename T>
    void change(T& member, const T& value, void (OkCancelPopupInteractionModel::*changed)());

    uint32_t m_kind;
    QString m_titleIconSource;
    QString m_buttonText[3];
    bool m_buttonVisible[3] = {false, false, false};
    QString m_spectroCRangeText[2];
    QString m_sampleFactorText[3];
    uint8_t m_switches = 0;
    bool m_offersChoice = false;
    ResultMap m_results;
    bool m_fiveLineText = false;
    bool m_visWarmUp = false;
    bool m_notice = false;
    core::future<EOkCancelPopupResult> m_result;
};

} // namespace model
