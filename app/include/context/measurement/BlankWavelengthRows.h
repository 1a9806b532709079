#pragma once
// The rows of a fixed-wavelength blank screen: the correction wavelength λ
// (index 0) and up to five measuring wavelengths (1 to 5), each with its
// status text ("---" until a value arrives, then Done, or Stop or Failed
// where a stopped or failed blank ended), the list rows shown, and every
// value received with its gain in arrival order. A scan blank keeps its
// points in the rows.

#include "model/NormalListModel.h"

#include <QString>
#include <QVector>

#include <functional>
#include <string>

namespace context {

class BlankWavelengthRows
{
public:
    // λ and at most five measuring wavelengths.
    static constexpr int kSlots = 6;
    // The correction wavelength put in front when the method measures none.
    static constexpr int kDefaultCorrectionWavelength = 8400;

    static QString noValueText();
    static QString doneText();
    static QString stopText();
    // A blank that failed (its error told).
    static QString failedText();

    void setLamdaVisible(bool visible) { m_lamdaVisible = visible; }
    bool lamdaVisible() const { return m_lamdaVisible; }

    // Clears the received values; every status becomes "---".
    void resetValues();
    // Wavelengths in tenths of a nanometre, λ first; 840.0 nm is put in front
    // when λ is not shown. Keeps at most kSlots; textOf gives the text of a
    // measuring wavelength (index 1 to 5), λ has one decimal. The rows are
    // built anew.
    void setWavelengths(QVector<int> wavelengths,
                        const std::function<QString(int index, int tenths)>& textOf);
    // The slots in use, λ included.
    int slotCount() const { return m_slotCount; }

    const QString& wavelength(int index) const { return m_wavelength[clamp(index)]; }
    const QString& status(int index) const { return m_status[clamp(index)]; }
    QString lamdaWavelength() const { return QStringLiteral("*") + m_wavelength[0]; }
    QString lamdaStatus() const { return QStringLiteral("*") + m_status[0]; }

    // A value of the slot arrived: it is kept with its gain. False when it
    // equals the status shown (nothing else changes); otherwise the status
    // and its row become Done.
    bool valueArrived(int index, const QString& value, const QString& gain);

    // The row's status text; a row that does not exist is passed over.
    void setRowStatus(int row, const QString& text);
    // The slot's status and its row (λ's with its "*").
    void setStatus(int index, const QString& text);
    // The first row from `from` on still showing "---", or -1.
    int firstRowWithoutValue(int from) const;
    // A blank whose answer was refused whole: every measuring row still
    // showing "---", and λ's while it is shown, says the text. False (no
    // row changed) when every measuring row has its value.
    bool markRowsWithoutValue(const QString& text);

    // The rows the list shows: without the λ row when λ is hidden.
    model::TextRows shownRows() const;
    void refresh(model::NormalListModel* list) const;

    model::TextRows& rows() { return m_rows; }
    const model::TextRows& rows() const { return m_rows; }
    const model::TextRows& values() const { return m_values; }
    // The values as a blank is stored: the "*" of λ taken off the first row
    // once more than one value arrived.
    model::TextRows valuesToStore() const;
    // Rows as stored blank content: wavelength, value and gain of each.
    static std::string contentText(const model::TextRows& rows);

private:
    static int clamp(int index) { return index < 0 ? 0 : index >= kSlots ? kSlots - 1 : index; }
    void buildRows();

    bool m_lamdaVisible = false;
    int m_slotCount = 2;
    QString m_wavelength[kSlots];
    QString m_status[kSlots];
    model::TextRows m_rows;
    model::TextRows m_values;
};

} // namespace context
