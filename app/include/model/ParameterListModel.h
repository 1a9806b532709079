#pragma once
// The rows of a parameter page (the kit's ParameterList). The owner builds
// them between beginBuild and endBuild through one factory per row kind,
// each binding the row to a value of the owner's record; the list keeps
// labels, visibility and enabled state up to date by re-running the rows'
// providers until nothing changes, validates and re-reads all rows, and
// tells its owner when a value changed. GUI thread only.

#include "model/BoundField.h"
#include "model/ParameterBaseModel.h"

#include <QAbstractListModel>
#include <QQmlListProperty>

#include <vector>

namespace hmi {
class InteractionController;
}

namespace model {

class ParameterButtonModel;
class ParameterCheckBoxModel;
class ParameterDataFieldModel;

class ParameterListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(QQmlListProperty<QObject> content READ content CONSTANT)
    Q_PROPERTY(QObject* parent READ parent WRITE setParent)
public:
    explicit ParameterListModel(QObject* parent = nullptr, hmi::InteractionController* controller = nullptr,
                                bool flag = false);

    std::function<void()> onChanged;

    bool beginBuild();
    bool endBuild();

    ParameterCheckBoxModel* addCheckBox(const QString& label, bool* bound, const QString& uncheckedText,
                                        const QString& checkedText);
    ParameterDataFieldModel* addPasswordField(const QString& label, const QString& title, std::string* bound,
                                              int minLength, int maxLength);
    ParameterDataFieldModel* addTextField(const QString& label, const QString& title, std::string* bound,
                                          int minLength, int maxLength);
    ParameterDataFieldModel* addFormulaField(const QString& label, const QString& title, std::string* bound,
                                             int minLength, int maxLength);
    ParameterDataFieldModel* addInfoText(const QString& label, const QString& fixedText);
    ParameterDataFieldModel* addInfoText(const QString& label, std::string* bound);
    ParameterDataFieldModel* addDecimalField(const QString& label, const QString& title, decfloat* bound,
                                             const decfloat& minValue, const decfloat& maxValue, int digits,
                                             bool infiniteEnabled, const QString& unit);
    ParameterDataFieldModel* addIntField(const QString& label, const QString& title, int* bound, int minimum,
                                         int maximum, bool infiniteEnabled, const QString& unit);
    ParameterDataFieldModel* addNumberFormulaField(const QString& label, const QString& title,
                                                   std::string* bound, const decfloat& minValue,
                                                   const decfloat& maxValue, int digits, const QString& unit);
    ParameterDataFieldModel* addListSelection(const QString& label, std::string* bound);
    ParameterButtonModel* addButton(const QString& label);
    ParameterDataFieldModel* addDateTimeField(const QString& label, const QString& title,
                                              core::datetime* bound, int pickerType, int timeFormat);

    // Re-runs every row's providers until no row changes (22 passes at most).
    void refreshAll();
    bool validateAll(bool fix);
    void acceptAll(ParameterVisitor& visitor);
    bool syncAll(bool withHooks);

    int size() const { return static_cast<int>(m_shown.size()); }
    QQmlListProperty<QObject> content();
    ParameterBaseModel* row(int index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public Q_SLOTS:
    void itemValueChanged();

Q_SIGNALS:
    void sizeChanged();
    void cancelPendingInteraction();

private:
    template <typename Row> Row* built(Row* row);
    ParameterDataFieldModel* addTextEntry(const QString& label, const QString& title, std::string* bound,
                                          int minLength, int maxLength, bool password);
    ParameterDataFieldModel* addField(const QString& label, const QString& title, BoundField field,
                                      const QString& unit = QString());

    static void appendRow(QQmlListProperty<QObject>* list, QObject* row);
    static int countRows(QQmlListProperty<QObject>* list);
    static QObject* rowAt(QQmlListProperty<QObject>* list, int index);
    static void clearRows(QQmlListProperty<QObject>* list);

    hmi::InteractionController* m_interactionController;
    bool m_building = false;
    std::vector<ParameterBaseModel*> m_built;
    std::vector<ParameterBaseModel*> m_shown;
};

} // namespace model
