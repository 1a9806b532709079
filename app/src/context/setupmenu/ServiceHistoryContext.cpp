#include "context/setupmenu/ServiceHistoryContext.h"

#include "context/shared/ContextHelper.h"
#include "context/shared/ScreenPopups.h"
#include "hmi/ContextManager.h"
#include "model/NormalListModel.h"
#include "resource/settings/GeneralSettingsRecord.h"
#include "translator/UVTranslator.h"

namespace context {

ServiceHistoryContext::ServiceHistoryContext(hmi::ContextManager* contextManager)
    : ContextBase(QStringLiteral("Service_History.qml"), contextManager)
{
    bool read = false;
    std::list<setup::ServiceHistoryItem> history = setup::SystemInfo::instance()->serviceHistory(&read);
    if (read)
        m_history = std::move(history);
}

model::NormalListModel* ServiceHistoryContext::getModel()
{
    // Unreadable settings keep the record's defaults (day first, 24 h).
    GeneralSettingsRecord settings;
    ContextHelper::readGeneralSettings(projectResources(contextManager()), settings);
    const translator::UVTranslator& tr = translator::UVTranslator::current();
    model::TextRows rows;
    for (auto entry = m_history.rbegin(); entry != m_history.rend(); ++entry)
        rows.push_back({ContextHelper::formatDateTimeTextShort(QString::fromStdString(entry->date.toString()),
                                                               settings),
                        QString::fromStdString(entry->text)});
    m_model = new model::NormalListModel(this, {tr.getDateTimeStr(), tr.getNameStr()}, rows, false);
    return m_model;
}

void ServiceHistoryContext::backBtnClicked()
{
    if (contextManager() != nullptr)
        contextManager()->popContext(this);
    Q_EMIT goBack();
}

} // namespace context
