#pragma once
// The date and time picker (interaction type 1): a date, a time of day or
// both on rotating wheels (page DateTimePicker of ORV.Popups). Every signal
// ends it: the page sends DatetimeResult_Ok after writing the picked value
// into datetime, or DatetimeResult_Cancel; a time-out sends 1, a cancel 0.
// The answer is the signal id with the current datetime.

#include "core/future.h"
#include "model/AbstractInteractionModel.h"

#include <QDateTime>
#include <QString>

namespace model {

class DateTimePickerModel : public AbstractInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QDateTime datetime READ datetime WRITE setDatetime NOTIFY datetimeChanged)
    Q_PROPERTY(EPickerType pickerType READ pickerType CONSTANT)
    Q_PROPERTY(ETimeFormat timeFormat READ timeFormat CONSTANT)
public:
    enum EPickerType
    {
        PickerType_DateOnly = 0,
        PickerType_TimeOnly = 1,
        PickerType_DateTime = 2,
    };
    Q_ENUM(EPickerType)
    enum ETimeFormat
    {
        TimeFormat_24h = 0,
        TimeFormat_AmPm = 1,
        TimeFormat_24h_no_sec = 2,
        TimeFormat_AmPm_no_sec = 3,
    };
    Q_ENUM(ETimeFormat)
    enum EDatetimeResult
    {
        DatetimeResult_Error = 0,
        DatetimeResult_Timeout = 1,
        DatetimeResult_Cancel = 10,
        DatetimeResult_Ok = 11,
    };
    Q_ENUM(EDatetimeResult)

    struct DatetimeResult
    {
        int32_t result = DatetimeResult_Error;
        QDateTime datetime;
    };

    static constexpr int32_t kInteractionType = 1;

    DateTimePickerModel(const QString& title, const QDateTime& datetime, EPickerType pickerType,
                        ETimeFormat timeFormat);

    QString title() const { return m_title; }
    QDateTime datetime() const { return m_datetime; }
    // Stores the value without announcing it.
    void setDatetime(const QDateTime& datetime) { m_datetime = datetime; }
    EPickerType pickerType() const { return m_pickerType; }
    ETimeFormat timeFormat() const { return m_timeFormat; }

    core::future<DatetimeResult> result() const { return m_result; }
    int32_t interactionType() const override { return kInteractionType; }
    bool handleSignal(int32_t signalId) override;

Q_SIGNALS:
    void datetimeResponse(const model::DateTimePickerModel::DatetimeResult& result);
    void datetimeChanged();

private:
    QString m_title;
    QDateTime m_datetime;
    EPickerType m_pickerType;
    ETimeFormat m_timeFormat;
    core::future<DatetimeResult> m_result;
};

} // namespace model

Q_DECLARE_METATYPE(model::DateTimePickerModel::DatetimeResult)
