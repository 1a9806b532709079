#include "model/ParameterListModel.h"

#include "model/ParameterButtonModel.h"
#include "model/ParameterCheckBoxModel.h"
#include "model/ParameterDataFieldModel.h"

namespace model {

namespace {
// One refresh at a time for all parameter lists (GUI thread only); a refresh
// asked for during a pass is folded into the next one.
bool g_refreshRunning = false;
bool g_refreshAgain = false;
constexpr int kMaxRefreshPasses = 22;
} // namespace

ParameterListModel::ParameterListModel(QObject* parent, hmi::InteractionController* controller, bool)
    : QAbstractListModel(parent), m_interactionController(controller)
{
    m_built.reserve(64);
    m_shown.reserve(64);
}

bool ParameterListModel::beginBuild()
{
    if (m_building)
        return false;
    m_built.clear();
    m_building = true;
    if (!m_shown.empty()) {
        beginResetModel();
        m_shown.clear();
        endResetModel();
    }
    return true;
}

bool ParameterListModel::endBuild()
{
    if (!m_building)
        return false;
    // An empty build announces no insertion.
    if (!m_built.empty()) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(m_built.size()) - 1);
        m_shown = m_built;
        Q_EMIT sizeChanged();
        endInsertRows();
    } else if (!m_shown.empty()) {
        m_shown.clear();
        Q_EMIT sizeChanged();
    }
    itemValueChanged();
    m_building = false;
    return true;
}

template <typename Row> Row* ParameterListModel::built(Row* row)
{
    row->onValueChanged = [this] { itemValueChanged(); };
    m_built.push_back(row);
    return row;
}

ParameterDataFieldModel* ParameterListModel::addField(const QString& label, const QString& title,
                                                      BoundField field, const QString& unit)
{
    const bool opensEditor = field.kind != BoundField::InfoText && field.kind != BoundField::ListSelection;
    auto* row = new ParameterDataFieldModel(this, label, title, std::move(field), unit, {});
    if (opensEditor)
        row->interactionController = m_interactionController;
    return built(row);
}

ParameterCheckBoxModel* ParameterListModel::addCheckBox(const QString& label, bool* bound,
                                                        const QString& uncheckedText,
                                                        const QString& checkedText)
{
    return built(new ParameterCheckBoxModel(this, label, bound, uncheckedText, checkedText, {}));
}

ParameterDataFieldModel* ParameterListModel::addTextEntry(const QString& label, const QString& title,
                                                          std::string* bound, int minLength, int maxLength,
                                                          bool password)
{
    BoundField field;
    field.kind = BoundField::TextEntry;
    field.text = bound;
    field.minLength = minLength;
    field.maxLength = maxLength;
    field.passwordMode = password;
    ParameterDataFieldModel* row = addField(label, title, std::move(field));
    connect(this, &ParameterListModel::cancelPendingInteraction, row,
            &ParameterDataFieldModel::cancelPendingInteraction);
    return row;
}

ParameterDataFieldModel* ParameterListModel::addTextField(const QString& label, const QString& title,
                                                          std::string* bound, int minLength, int maxLength)
{
    return addTextEntry(label, title, bound, minLength, maxLength, false);
}

ParameterDataFieldModel* ParameterListModel::addPasswordField(const QString& label, const QString& title,
                                                              std::string* bound, int minLength,
                                                              int maxLength)
{
    return addTextEntry(label, title, bound, minLength, maxLength, true);
}

ParameterDataFieldModel* ParameterListModel::addFormulaField(const QString& label, const QString& title,
                                                             std::string* bound, int minLength, int maxLength)
{
    BoundField field;
    field.kind = BoundField::FormulaEntry;
    field.text = bound;
    field.minLength = minLength;
    field.maxLength = maxLength;
    return addField(label, title, std::move(field));
}

ParameterDataFieldModel* ParameterListModel::addInfoText(const QString& label, const QString& fixedText)
{
    return built(new ParameterDataFieldModel(this, label, fixedText, {}));
}

ParameterDataFieldModel* ParameterListModel::addInfoText(const QString& label, std::string* bound)
{
    BoundField field;
    field.kind = BoundField::InfoText;
    field.text = bound;
    return addField(label, QString(), std::move(field));
}

ParameterDataFieldModel* ParameterListModel::addDecimalField(const QString& label, const QString& title,
                                                             decfloat* bound, const decfloat& minValue,
                                                             const decfloat& maxValue, int digits,
                                                             bool infiniteEnabled, const QString& unit)
{
    BoundField field;
    field.kind = BoundField::DecFloatEntry;
    field.decimal = bound;
    field.minValue = minValue;
    field.maxValue = maxValue;
    field.digits = digits;
    field.infiniteEnabled = infiniteEnabled;
    return addField(label, title, std::move(field), unit);
}

ParameterDataFieldModel* ParameterListModel::addIntField(const QString& label, const QString& title,
                                                         int* bound, int minimum, int maximum,
                                                         bool infiniteEnabled, const QString& unit)
{
    BoundField field;
    field.kind = BoundField::IntEntry;
    field.integer = bound;
    field.intMin = minimum;
    field.intMax = maximum;
    field.infiniteEnabled = infiniteEnabled;
    return addField(label, title, std::move(field), unit);
}

ParameterDataFieldModel* ParameterListModel::addNumberFormulaField(const QString& label, const QString& title,
                                                                   std::string* bound,
                                                                   const decfloat& minValue,
                                                                   const decfloat& maxValue, int digits,
                                                                   const QString& unit)
{
    BoundField field;
    field.kind = BoundField::NumberFormulaEntry;
    field.text = bound;
    field.minValue = minValue;
    field.maxValue = maxValue;
    field.digits = digits;
    field.minLength = 1;
    field.maxLength = 200;
    return addField(label, title, std::move(field), unit);
}

ParameterDataFieldModel* ParameterListModel::addListSelection(const QString& label, std::string* bound)
{
    BoundField field;
    field.kind = BoundField::ListSelection;
    field.text = bound;
    return addField(label, QString(), std::move(field));
}

ParameterButtonModel* ParameterListModel::addButton(const QString& label)
{
    return built(new ParameterButtonModel(this, label, {}));
}

ParameterDataFieldModel* ParameterListModel::addDateTimeField(const QString& label, const QString& title,
                                                              core::datetime* bound, int pickerType,
                                                              int timeFormat)
{
    BoundField field;
    field.kind = BoundField::Datetime;
    field.dateTime = bound;
    field.pickerType = pickerType;
    field.timeFormat = timeFormat;
    return addField(label, title, std::move(field));
}

void ParameterListModel::refreshAll()
{
    if (g_refreshRunning) {
        g_refreshAgain = true;
        return;
    }
    int passes = 0;
    do {
        g_refreshAgain = false;
        g_refreshRunning = true;
        // A row's provider may change the list itself: walk a copy.
        const std::vector<ParameterBaseModel*> rows = m_shown;
        for (ParameterBaseModel* row : rows)
            if (row->refresh())
                g_refreshAgain = true;
        g_refreshRunning = false;
    } while (g_refreshAgain && ++passes < kMaxRefreshPasses);
    g_refreshAgain = false;
}

bool ParameterListModel::validateAll(bool fix)
{
    refreshAll();
    bool valid = true;
    for (ParameterBaseModel* row : m_shown)
        valid = row->validate(fix) && valid;
    return valid;
}

void ParameterListModel::acceptAll(ParameterVisitor& visitor)
{
    refreshAll();
    for (ParameterBaseModel* row : m_shown)
        row->accept(visitor);
}

bool ParameterListModel::syncAll(bool withHooks)
{
    if (m_building)
        return false;
    bool changed = false;
    for (ParameterBaseModel* row : m_shown)
        changed = row->syncFromSource(withHooks) || changed;
    refreshAll();
    if (changed && onChanged)
        onChanged();
    return changed;
}

void ParameterListModel::itemValueChanged()
{
    refreshAll();
    if (!m_building && onChanged)
        onChanged();
}

QQmlListProperty<QObject> ParameterListModel::content()
{
    return {this,
            this,
            &ParameterListModel::appendRow,
            &ParameterListModel::countRows,
            &ParameterListModel::rowAt,
            &ParameterListModel::clearRows};
}

void ParameterListModel::appendRow(QQmlListProperty<QObject>* list, QObject* row)
{
    if (auto* parameter = qobject_cast<ParameterBaseModel*>(row))
        static_cast<ParameterListModel*>(list->data)->m_shown.push_back(parameter);
}

int ParameterListModel::countRows(QQmlListProperty<QObject>* list)
{
    return static_cast<ParameterListModel*>(list->data)->size();
}

QObject* ParameterListModel::rowAt(QQmlListProperty<QObject>* list, int index)
{
    return static_cast<ParameterListModel*>(list->data)->row(index);
}

void ParameterListModel::clearRows(QQmlListProperty<QObject>* list)
{
    static_cast<ParameterListModel*>(list->data)->m_shown.clear();
}

ParameterBaseModel* ParameterListModel::row(int index) const
{
    return index >= 0 && index < size() ? m_shown[static_cast<size_t>(index)] : nullptr;
}

int ParameterListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant ParameterListModel::data(const QModelIndex& index, int role) const
{
    ParameterBaseModel* shown = row(index.row());
    if (shown == nullptr)
        return {};
    if (role == Qt::UserRole)
        return QVariant::fromValue(static_cast<QObject*>(shown));
    if (role == Qt::UserRole + 1)
        return shown->type();
    return {};
}

QHash<int, QByteArray> ParameterListModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{Qt::UserRole, "object"}, {Qt::UserRole + 1, "type"}};
    return names;
}

} // namespace model
