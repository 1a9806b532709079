#pragma once
// The performance-test parameter screens whose own rows sit on the second
// tab of their page: baseline flatness ("B01"), photometric drift ("A01"),
// photometric noise ("801"), stray light ("C01") and wavelength accuracy
// ("601"). Each declares its kind, its rows and their keyboards on the
// frame.

#include "context/performance/PerformanceParametersContext.h"

#include <QStringList>

namespace context {

// The screens of a reference material: its ID (shown after the test's name
// in the title) and its certificate's ID, text rows that stamp the method
// and leave the blank as it is.
class ReferenceMaterialParametersContext : public PerformanceParametersContext
{
    Q_OBJECT
    Q_PROPERTY(QString refMaterialIDValue READ refMaterialIDValue WRITE setRefMaterialIDValue NOTIFY
                   refMaterialIDValueChanged)
    Q_PROPERTY(QString certificateIDValue READ certificateIDValue WRITE setCertificateIDValue NOTIFY
                   certificateIDValueChanged)
public:
    using PerformanceParametersContext::PerformanceParametersContext;

public Q_SLOTS:
    QString refMaterialIDValue() const;
    void setRefMaterialIDValue(const QString& value);
    QString certificateIDValue() const;
    void setCertificateIDValue(const QString& value);

Q_SIGNALS:
    void refMaterialIDValueChanged();
    void certificateIDValueChanged();

protected:
    QString titleDetail() const override { return refMaterialIDValue(); }
    // The keyboards of the two identifiers.
    std::vector<KeyboardRow> identifierRows();
};

class BaselineFlatnessParametersContext : public PerformanceParametersContext
{
    Q_OBJECT
    Q_PROPERTY(QString limitValue READ limitValue WRITE setLimitValue NOTIFY limitValueChanged)
public:
    static const Kind kKind;
    BaselineFlatnessParametersContext(hmi::ContextManager* contextManager, const QString& methodId);

public Q_SLOTS:
    QString limitValue() const;
    void setLimitValue(const QString& value);

Q_SIGNALS:
    void limitValueChanged();

protected:
    std::vector<KeyboardRow> keyboardRows() override;
    // The scan covers the range the test reports, λ min to λ max of its
    // record, from the instrument's lowest wavelength up.
    bool beforeStart() override;
};

class PhotometricDriftParametersContext : public PerformanceParametersContext
{
    Q_OBJECT
    Q_PROPERTY(QString unitValue READ unitValue WRITE setUnitValue NOTIFY unitValueChanged)
    Q_PROPERTY(QString limitValue READ limitValue WRITE setLimitValue NOTIFY limitValueChanged)
    Q_PROPERTY(QString durationValue READ durationValue WRITE setDurationValue NOTIFY durationValueChanged)
    Q_PROPERTY(QString intervalValue READ intervalValue WRITE setIntervalValue NOTIFY intervalValueChanged)
    Q_PROPERTY(QString wavelengths1Value READ wavelengths1Value CONSTANT)
public:
    static const Kind kKind;
    PhotometricDriftParametersContext(hmi::ContextManager* contextManager, const QString& methodId);

public Q_SLOTS:
    QString unitValue() const;
    void setUnitValue(const QString& value);
    QString limitValue() const { return limitText(); }
    void setLimitValue(const QString& value);
    QString durationValue() const;
    void setDurationValue(const QString& value);
    QString intervalValue() const;
    void setIntervalValue(const QString& value);
    QString wavelengths1Value() const { return wavelength1Text(); }

Q_SIGNALS:
    void unitValueChanged();
    void durationValueChanged();
    void intervalValueChanged();
    void limitValueChanged();

protected:
    std::vector<KeyboardRow> keyboardRows() override;
    // The duration must be a whole number of intervals.
    bool beforeStart() override;
};

class PhotometricNoiseParametersContext : public PerformanceParametersContext
{
    Q_OBJECT
    Q_PROPERTY(
        QString testMediaValue READ testMediaValue WRITE setTestMediaValue NOTIFY testMediaValueChanged)
    Q_PROPERTY(QString unitValue READ unitValue WRITE setUnitValue NOTIFY unitValueChanged)
    Q_PROPERTY(QString durationValue READ durationValue WRITE setDurationValue NOTIFY durationValueChanged)
    Q_PROPERTY(QString limitValue READ limitValue WRITE setLimitValue NOTIFY limitValueChanged)
    Q_PROPERTY(QString wavelengths1Value READ wavelengths1Value WRITE setWavelengths1Value NOTIFY
                   wavelengths1ValueChanged)
public:
    static const Kind kKind;
    PhotometricNoiseParametersContext(hmi::ContextManager* contextManager, const QString& methodId);

public Q_SLOTS:
    QString testMediaValue() const;
    void setTestMediaValue(const QString& value);
    QString unitValue() const;
    void setUnitValue(const QString& value);
    QString durationValue() const;
    void setDurationValue(const QString& value);
    QString limitValue() const { return limitText(); }
    void setLimitValue(const QString& value);
    QString wavelengths1Value() const { return wavelength1Text(); }
    void setWavelengths1Value(const QString& value);

Q_SIGNALS:
    void testMediaValueChanged();
    void unitValueChanged();
    void durationValueChanged();
    void limitValueChanged();
    void wavelengths1ValueChanged();

protected:
    std::vector<KeyboardRow> keyboardRows() override;
    QString titleDetail() const override { return testMediaValue(); }

private:
    // The wavelength keyboard's range by the instrument's edition.
    const char* m_minWavelength;
};

class StrayLightParametersContext : public ReferenceMaterialParametersContext
{
    Q_OBJECT
    Q_PROPERTY(QString wavelengths1Value READ wavelengths1Value WRITE setWavelengths1Value NOTIFY
                   wavelengths1ValueChanged)
    Q_PROPERTY(QString limitValue READ limitValue WRITE setLimitValue NOTIFY limitValueChanged)
    Q_PROPERTY(QString unitValue READ unitValue WRITE setUnitValue NOTIFY unitValueChanged)
    Q_PROPERTY(int uvisType READ getUVISType CONSTANT)
public:
    static const Kind kKind;
    StrayLightParametersContext(hmi::ContextManager* contextManager, const QString& methodId);

public Q_SLOTS:
    QString wavelengths1Value() const { return wavelength1Text(); }
    void setWavelengths1Value(const QString& value);
    QString limitValue() const { return limitText(); }
    void setLimitValue(const QString& value);
    QString unitValue() const;
    void setUnitValue(const QString& value);
    int getUVISType() const;
    QString getLimitStr() const;

Q_SIGNALS:
    void wavelengths1ValueChanged();
    void limitValueChanged();
    void unitValueChanged();

protected:
    std::vector<KeyboardRow> keyboardRows() override;
};

class WavelengthAccuracyParametersContext : public ReferenceMaterialParametersContext
{
    Q_OBJECT
    Q_PROPERTY(QString calibUncertaintyValue READ calibUncertaintyValue WRITE setCalibUncertaintyValue NOTIFY
                   calibUncertaintyValueChanged)
    Q_PROPERTY(QStringList referenceWavelengths READ referenceWavelengths CONSTANT)
public:
    static const Kind kKind;
    WavelengthAccuracyParametersContext(hmi::ContextManager* contextManager, const QString& methodId);

public Q_SLOTS:
    QString calibUncertaintyValue() const;
    void setCalibUncertaintyValue(const QString& value);
    // The edition's reference wavelengths as shown ("241.04 nm"); none on
    // an instrument of undefined edition.
    QStringList referenceWavelengths() const;

Q_SIGNALS:
    void calibUncertaintyValueChanged();

protected:
    std::vector<KeyboardRow> keyboardRows() override;

private:
    // The edition's reference wavelengths become the test's, with the scan
    // range (test, wave path, peak search) that covers them; an instrument
    // of undefined edition keeps the stored ones.
    void takeEditionReferences();
};

} // namespace context
