#pragma once
// The performance-test list ("List_PerformanceTest.qml"): the tests of the
// performance-test file in file order. A row opens the parameter screen of
// its test and, outside edit mode, starts the test at once; the history
// button opens the stored results. Leaving a child screen ends this list
// (parameterTableGoBack) so that the diagnostics screen shows a fresh one.

#include "context/shared/ContextBase.h"
#include "model/MethodListModel.h"

#include <QString>

#include <vector>

namespace context {

class PerformanceParametersContext;

class PerformanceListContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(model::MethodListModel* model READ getModel NOTIFY isModelChanged)
    Q_PROPERTY(bool isEditMode READ getIsEditMode WRITE setIsEditMode NOTIFY isEditModeChanged)
    Q_PROPERTY(bool isExpertMode READ isExpertMode CONSTANT)
public:
    PerformanceListContext(hmi::ContextManager* contextManager, bool serviceMode);

    void onContextPop() override {}
    const std::vector<model::MethodListItem>& tests() const { return m_tests; }
    // The parameter screen of a method id; null for an id that names no test.
    static PerformanceParametersContext* createParameterScreen(hmi::ContextManager* contextManager,
                                                               const QString& methodId);

public Q_SLOTS:
    model::MethodListModel* getModel() const { return m_model; }
    bool getIsEditMode() const { return m_isEditMode; }
    void setIsEditMode(bool isEditMode);
    bool isExpertMode() const;
    void rowClicked(int index);
    void historyBtnClicked();
    void goBackButtonEvent();
    void homeBtnClicked();
    void goHomeFunction() { Q_EMIT goHome(); }
    void parameterTableGoBackEvent();

Q_SIGNALS:
    void goHome();
    void parameterTableGoBack();
    void isEditModeChanged();
    void isModelChanged();

private:
    model::MethodListModel* m_model = nullptr; // child
    std::vector<model::MethodListItem> m_tests;
    bool m_isEditMode = false;
    const bool m_serviceMode;
};

} // namespace context
