#pragma once
// The service history screen ("Service_History.qml"): the services the
// system information holds, newest first, each as its date and time in the
// user's format and its name. Read-only; the history is copied once, when
// the screen is made. GUI thread.

#include "context/shared/ContextBase.h"
#include "model/NormalListModel.h"
#include "setup/SystemInfo.h"

#include <list>

namespace context {

class ServiceHistoryContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::NormalListModel* model READ getModel CONSTANT)
public:
    explicit ServiceHistoryContext(hmi::ContextManager* contextManager);

Q_SIGNALS:
    void goHome();
    void goBack();

public Q_SLOTS:
    void backBtnClicked();
    // A new model of the rows, each call (the screen is its parent).
    model::NormalListModel* getModel();

private:
    std::list<setup::ServiceHistoryItem> m_history;
    model::NormalListModel* m_model = nullptr; // child
};

} // namespace context
