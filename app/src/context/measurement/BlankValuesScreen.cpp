#include "context/measurement/BlankValuesScreen.h"

#include "brelantismodel/VuvizChartModel.h"
#include "context/shared/ContextHelper.h"
#include "context/measurement/ContextInterfaceMeasureBlank.h"
#include "context/shared/ScreenPopups.h"
#include "device/component/peripherals/BuzzerProxy.h"
#include "hmi/ContextManager.h"
#include "translator/UVTranslator.h"

#include <algorithm>
#include <utility>

namespace context {

model::ChartModel* BlankValuesScreen::getChartModel() const
{
    return m_chartModel;
}

int BlankValuesScreen::columnNums() const
{
    return m_listModel != nullptr ? m_listModel->columnCount() : 0;
}

void BlankValuesScreen::makeBlankViews()
{
    if (const auto& wavePath = m_wavePathStep.getCopy()) {
        const MFWavePathRecord& record = wavePath->getRecord();
        m_table.setLamdaVisible(record.m_backgroundCorrect);
        m_maxWavelength = record.m_maxWavelength;
        m_minWavelength = record.m_minWavelength;
    }
    m_table.rows().clear();
    if (m_measurementType == 1) {
        m_table.resetValues();
        m_listModel = new model::NormalListModel(this, model::TextRows(), true);
    } else if (m_measurementType == 2) {
        m_chartModel = ContextHelper::createBlankChartModel(this, m_minWavelength.toDouble(),
                                                            m_maxWavelength.toDouble());
    }
}

void BlankValuesScreen::showWavelengths(QVector<int> wavelengths,
                                        const std::function<QString(int index, int tenths)>& textOf)
{
    m_table.resetValues();
    const bool any = !wavelengths.isEmpty() || !m_table.lamdaVisible();
    m_table.setWavelengths(std::move(wavelengths), textOf);
    Q_EMIT isSingleMeasurementVisibleChanged();
    if (any)
        Q_EMIT lamdaWavelengthValueChanged();
    if (m_table.slotCount() == 2)
        Q_EMIT waveLength1ValueChanged();
    m_table.refresh(m_listModel);
    if (m_listModel != nullptr && m_table.lamdaVisible() && m_table.slotCount() > 2) {
        m_listModel->setHighlightFirstRow(true);
        m_listModel->setRowStyle(0, model::RowPropertiesModel::Highlighted1);
    }
}

void BlankValuesScreen::blankValueArrived(int index, const QString& value, const QString& gain)
{
    if (!m_table.valueArrived(index, value, gain))
        return;
    if (index == 0) {
        if (m_table.lamdaVisible()) {
            Q_EMIT lamda_Blank_ValueChanged();
            if (!isSingleMeasurementVisible())
                m_table.refresh(m_listModel);
        }
        return;
    }
    // The last wavelength's value ends what a stop could interrupt.
    if (m_table.slotCount() == index + 1)
        setStopButtonEnable(false);
    if (isSingleMeasurementVisible())
        emitBlankValueChanged(index);
    else
        m_table.refresh(m_listModel);
}

void BlankValuesScreen::emitBlankValueChanged(int index)
{
    switch (index) {
    case 1:
        Q_EMIT waveLength1_Blank_ValueChanged();
        break;
    case 2:
        Q_EMIT waveLength2_Blank_ValueChanged();
        break;
    case 3:
        Q_EMIT waveLength3_Blank_ValueChanged();
        break;
    case 4:
        Q_EMIT waveLength4_Blank_ValueChanged();
        break;
    case 5:
        Q_EMIT waveLength5_Blank_ValueChanged();
        break;
    default:
        break;
    }
}

void BlankValuesScreen::updateBlankValueOnGraph(QString wavelength, QString newblank, QString /*gain*/)
{
    m_table.rows().push_back({wavelength, newblank});
    setUpdateApplicationChart(true);
    if (m_chartModel != nullptr)
        m_chartModel->updateBlankValueOnGraph(wavelength);
}

void BlankValuesScreen::connectBlankValues(ContextInterfaceMeasureBlank& blank)
{
    using B = ContextInterfaceMeasureBlank;
    using S = BlankValuesScreen;
    const std::pair<void (B::*)(QString, QString), void (S::*)(QString, QString)> values[] = {
        {&B::update_lamada_Blank_value, &S::setlamda_Blank_Value},
        {&B::update_wavelength_Blank_value_1, &S::setWaveLength1_Blank_Value},
        {&B::update_wavelength_Blank_value_2, &S::setWaveLength2_Blank_Value},
        {&B::update_wavelength_Blank_value_3, &S::setWaveLength3_Blank_Value},
        {&B::update_wavelength_Blank_value_4, &S::setWaveLength4_Blank_Value},
        {&B::update_wavelength_Blank_value_5, &S::setWaveLength5_Blank_Value},
    };
    for (const auto& [signal, slot] : values)
        connect(&blank, signal, this, slot, Qt::QueuedConnection);
    connect(&blank, &B::updateBlankValueOnGraph, this, &S::updateBlankValueOnGraph, Qt::QueuedConnection);
}

void BlankValuesScreen::tellHolderTurned(bool blankAsked, const QString& why)
{
    constexpr std::uint32_t kKindInfoOk = 5;
    if (!std::exchange(m_holderTurned, false) || !blankAsked)
        return;
    popups::show(*this, device::component::eBeepInformation, kKindInfoOk,
                 translator::UVTranslator::current().getInfoPopupTitleStr(), why);
}

bool BlankValuesScreen::blankScreenOnStack() const
{
    hmi::ContextManager* manager = contextManager();
    if (manager == nullptr)
        return false;
    const std::vector<ContextBase*> stack = manager->getContextStack();
    const QString page = qmlPage();
    return std::any_of(stack.begin(), stack.end(), [&page](const ContextBase* screen) { return screen->qmlPage() == page; });
}

} // namespace context
