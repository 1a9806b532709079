#include "context/measurement/BlankWavelengthRows.h"

#include "methods/steps/BlankDataText.h"
#include "model/NormalListModel.h"
#include "translator/UVTranslator.h"

#include <algorithm>

namespace context {

QString BlankWavelengthRows::noValueText()
{
    return QStringLiteral("---");
}

QString BlankWavelengthRows::doneText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_DoneStr();
}

QString BlankWavelengthRows::stopText()
{
    return translator::UVTranslator::current().getEMeasurementStatus_StopStr();
}

QString BlankWavelengthRows::failedText()
{
    return translator::UVTranslator::current().getEResultType_FailStr();
}

void BlankWavelengthRows::resetValues()
{
    m_values.clear();
    for (QString& text : m_status)
        text = noValueText();
}

void BlankWavelengthRows::setWavelengths(QVector<int> wavelengths,
                                         const std::function<QString(int index, int tenths)>& textOf)
{
    if (!m_lamdaVisible)
        wavelengths.prepend(kDefaultCorrectionWavelength);
    if (wavelengths.size() > kSlots)
        wavelengths.resize(kSlots);
    m_slotCount = wavelengths.size();
    if (!wavelengths.isEmpty())
        m_wavelength[0] = QString::fromStdString(
            method::blankdatatext::nanometres(static_cast<std::uint32_t>(std::max(wavelengths[0], 0))));
    for (int k = 1; k < wavelengths.size(); ++k)
        m_wavelength[k] = textOf(k, wavelengths[k]);
    buildRows();
}

bool BlankWavelengthRows::valueArrived(int index, const QString& value, const QString& gain)
{
    index = clamp(index);
    m_values.push_back({m_wavelength[index], value, gain});
    if (value == m_status[index])
        return false;
    m_status[index] = doneText();
    setRowStatus(index, index == 0 ? lamdaStatus() : m_status[index]);
    return true;
}

void BlankWavelengthRows::setStatus(int index, const QString& text)
{
    index = clamp(index);
    m_status[index] = text;
    setRowStatus(index, index == 0 ? lamdaStatus() : text);
}

void BlankWavelengthRows::setRowStatus(int row, const QString& text)
{
    if (row >= 0 && static_cast<std::size_t>(row) < m_rows.size() && m_rows[row].size() > 1)
        m_rows[row][1] = text;
}

int BlankWavelengthRows::firstRowWithoutValue(int from) const
{
    for (std::size_t row = std::max(from, 0); row < m_rows.size(); ++row)
        if (m_rows[row].size() > 1 && m_rows[row][1] == noValueText())
            return static_cast<int>(row);
    return -1;
}

bool BlankWavelengthRows::markRowsWithoutValue(const QString& text)
{
    if (firstRowWithoutValue(1) < 0)
        return false;
    if (m_lamdaVisible && !m_rows.empty() && m_rows[0].size() > 1 &&
        m_rows[0][1] == QStringLiteral("*") + noValueText())
        setRowStatus(0, text);
    for (int row = firstRowWithoutValue(1); row >= 0; row = firstRowWithoutValue(row + 1))
        setRowStatus(row, text);
    return true;
}

model::TextRows BlankWavelengthRows::shownRows() const
{
    model::TextRows shown = m_rows;
    if (!m_lamdaVisible && !shown.empty())
        shown.erase(shown.begin());
    return shown;
}

void BlankWavelengthRows::refresh(model::NormalListModel* list) const
{
    if (list != nullptr)
        list->updateData(shownRows());
}

model::TextRows BlankWavelengthRows::valuesToStore() const
{
    model::TextRows rows = m_values;
    if (rows.size() > 1)
        for (std::size_t cell = 0; cell < std::min<std::size_t>(2, rows[0].size()); ++cell)
            rows[0][cell].remove(QLatin1Char('*'));
    return rows;
}

std::string BlankWavelengthRows::contentText(const model::TextRows& rows)
{
    std::vector<method::blankdatatext::Entry> entries;
    for (const model::TextRow& row : rows) {
        method::blankdatatext::Entry entry;
        entry.wavelength = row.size() > 0 ? row[0].toStdString() : std::string();
        entry.value = row.size() > 1 ? row[1].toStdString() : std::string();
        entry.gain = row.size() > 2 ? row[2].toStdString() : std::string();
        entries.push_back(std::move(entry));
    }
    return method::blankdatatext::write(entries);
}

void BlankWavelengthRows::buildRows()
{
    m_rows.clear();
    m_rows.push_back({lamdaWavelength(), lamdaStatus()});
    for (int k = 1; k < std::min(m_slotCount, kSlots); ++k)
        m_rows.push_back({m_wavelength[k], m_status[k]});
}

} // namespace context
