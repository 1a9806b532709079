#include "model/DateTimePickerModel.h"

namespace model {

DateTimePickerModel::DateTimePickerModel(const QString& title, const QDateTime& datetime,
                                         EPickerType pickerType, ETimeFormat timeFormat)
    : m_title(title), m_datetime(datetime), m_pickerType(pickerType), m_timeFormat(timeFormat)
{
    static const int registered =
        qRegisterMetaType<DateTimePickerModel::DatetimeResult>("model::DateTimePickerModel::DatetimeResult");
    Q_UNUSED(registered)
}

bool DateTimePickerModel::handleSignal(int32_t signalId)
{
    DatetimeResult answer;
    answer.result = signalId;
    answer.datetime = m_datetime;
    if (m_result.isInUse())
        m_result.set(answer);
    Q_EMIT datetimeResponse(answer);
    return true;
}

} // namespace model
