#pragma once
// Photometric accuracy ("701" to "704"): reference material and certificate
// identifiers and a list of up to five reference values (wavelength,
// reference absorbance, calibration uncertainty) on two sub-pages of the
// same screen: the list ("PerformanceTestValuesList.qml") and one value
// ("PerformanceTestValuesParam.qml"). The list is kept sorted by wavelength
// and written into the performance-test and wave-path records at every
// change (the wave path at the nearest half nanometre).

#include "context/performance/PerformanceParameterScreens.h"
#include "model/NormalListModel.h"

#include <vector>

namespace context {

class PhotometricAccuracyParametersContext : public ReferenceMaterialParametersContext
{
    Q_OBJECT
    Q_PROPERTY(int listIndex READ listIndex NOTIFY listIndexChanged)
    Q_PROPERTY(int maxListNumValue READ maxListNumValue CONSTANT)
    Q_PROPERTY(model::NormalListModel* valuesModel READ valuesModel WRITE setValuesModel NOTIFY valuesModelChanged)
    Q_PROPERTY(QString refValuesValue READ refValuesValue CONSTANT)
    Q_PROPERTY(int wavelengthsCountValue READ wavelengthsCountValue WRITE setWavelengthsCountValue NOTIFY
                   wavelengthsCountValueChanged)
    Q_PROPERTY(QString currentWavelengthValue READ currentWavelengthValue WRITE setCurrentWavelengthValue NOTIFY
                   currentWavelengthValueChanged)
    Q_PROPERTY(QString currentRefAbsValue READ currentRefAbsValue WRITE setCurrentRefAbsValue NOTIFY
                   currentRefAbsValueChanged)
    Q_PROPERTY(QString currentCalibValue READ currentCalibValue WRITE setCurrentCalibValue NOTIFY
                   currentCalibValueChanged)
public:
    static const Kind kKind;
    static constexpr char kListPage[] = "PerformanceTestValuesList.qml";
    static constexpr char kValuePage[] = "PerformanceTestValuesParam.qml";
    static constexpr int kMaxValues = 5;

    PhotometricAccuracyParametersContext(hmi::ContextManager* contextManager, const QString& methodId);

    const std::vector<QString>& valueItems() const { return m_valueItems; }
    // Sorts the values by wavelength, writes them into both records and
    // answers the list rows [number, "440.0 nm", absorbance, uncertainty].
    model::TextRows buildValuesRows();
    // The printout's rows after the reference-values row: each value's
    // wavelength with its absorbance, then with its uncertainty.
    std::vector<std::pair<QString, QString>> referenceValuePrintRows() override;

public Q_SLOTS:
    int listIndex() const { return m_listIndex; }
    int maxListNumValue() const { return kMaxValues; }
    model::NormalListModel* valuesModel();
    void setValuesModel(model::NormalListModel*) { Q_EMIT valuesModelChanged(); }
    // Loads the list from the records (again, without doubling it).
    QString refValuesValue();
    int wavelengthsCountValue() const { return static_cast<int>(m_valueItems.size()); }
    void setWavelengthsCountValue(int) { Q_EMIT wavelengthsCountValueChanged(); }
    QString currentWavelengthValue() const { return m_currentWavelength + QStringLiteral(" nm"); }
    void setCurrentWavelengthValue(const QString& value);
    QString currentRefAbsValue() const { return m_currentRefAbs; }
    void setCurrentRefAbsValue(const QString& value);
    QString currentCalibValue() const { return m_currentCalib; }
    void setCurrentCalibValue(const QString& value);

    void goListWavelengthsParam();
    void goSetWavelengthsParam();
    void rowClicked(int index);
    void addWavelengthsItem(int index);
    void delWavelengthsItem(int index);
    void goBackButtonEvent() override;

Q_SIGNALS:
    void listIndexChanged();
    void valuesModelChanged();
    void wavelengthsCountValueChanged();
    void currentWavelengthValueChanged();
    void currentRefAbsValueChanged();
    void currentCalibValueChanged();

protected:
    std::vector<KeyboardRow> keyboardRows() override;
    QString fallbackName() const override;

private:
    void saveCurrentReferenceValue();
    void deleteAnswered(int result);
    void writeReferenceValue(int position, const QString& wavelength, const QString& absorbance,
                             const QString& uncertainty);
    void refreshModel();

    std::vector<QString> m_valueItems;
    QString m_currentWavelength;
    QString m_currentRefAbs;
    QString m_currentCalib;
    int m_listIndex = 0;
    int m_deleteIndex = -1;
    bool m_isAddingItem = false;
    const char* m_minWavelength;
    model::NormalListModel* m_valuesModel = nullptr; // child
};

} // namespace context
