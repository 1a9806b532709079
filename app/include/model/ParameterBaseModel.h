#pragma once
// One row of a parameter page (the kit's ParameterList): a button, a check
// box, a combo box or a data field. Every row has a label and can be hidden
// or disabled, each possibly recomputed by a provider on refresh; a row bound
// to a screen value tells its list when that value changed. GUI thread only.

#include <QObject>
#include <QString>

#include <functional>

namespace model {

class ParameterButtonModel;
class ParameterCheckBoxModel;
class ParameterComboBoxModel;
class ParameterDataFieldModel;

class ParameterVisitor
{
public:
    virtual ~ParameterVisitor() = default;
    virtual void visit(ParameterButtonModel& row) = 0;
    virtual void visit(ParameterCheckBoxModel& row) = 0;
    virtual void visit(ParameterComboBoxModel& row) = 0;
    virtual void visit(ParameterDataFieldModel& row) = 0;
};

class ParameterBaseModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    using OnValueChanged = std::function<void()>;

    explicit ParameterBaseModel(QObject* parent = nullptr);
    ParameterBaseModel(QObject* parent, const QString& label, OnValueChanged onValueChanged);

    // "Button", "CheckBox", "ComboBox" or "DataField".
    virtual QString type() const = 0;
    // The kind's part of refresh(); true when something changed.
    virtual bool refreshValue() = 0;
    // Whether the bound value is acceptable; fix corrects it first where the
    // kind can.
    virtual bool validate(bool fix);
    virtual void accept(ParameterVisitor& visitor) = 0;
    // Re-reads the bound value; true when the row's value changed.
    virtual bool syncFromSource(bool withHook) = 0;

    QString label() const { return m_label; }
    bool visible() const { return m_visible; }
    bool enabled() const { return m_enabled; }
    // Store and notify only on a change; true when it changed.
    bool setLabel(const QString& label);
    bool setVisible(bool visible);
    bool setEnabled(bool enabled);

    // The providers, the owner's: run by refresh().
    std::function<QString()> labelProvider;
    std::function<bool()> visibleProvider;
    std::function<bool()> enabledProvider;
    OnValueChanged onValueChanged;

    // Runs every provider and refreshValue(); true when any reported a change.
    bool refresh();
    void notifyValueChanged();

Q_SIGNALS:
    void labelChanged();
    void visibleChanged();
    void enabledChanged();

private:
    QString m_label;
    bool m_visible = true;
    bool m_enabled = true;
};

} // namespace model
