#pragma once
// The formula keyboard's selection window (interaction type 2051): one
// group's ten entries, of which the user picks one (0 to 9) or none (10).

#include "core/future.h"
#include "model/AbstractInteractionModel.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace model {

// The groups of the formula keyboard (QML: FormuSelWnd_Type of Context.Enums).
class FormuSelWnd_Type : public QObject
{
    Q_OBJECT
public:
    enum EFormuSelWnd_Type
    {
        EFormuWndType_AbsorbTransmis = 0,
        EFormuWndType_Constants = 1,
        EFormuWndType_Operators = 2,
        EFormuWndType_AuxValue = 3,
        EFormuWndType_Max = 4,
    };
    Q_ENUM(EFormuSelWnd_Type)
};

// The content of one selection window: always ten entries.
struct SFormuWnd_SelInfo
{
    static constexpr int kEntries = 10;
    QString title;
    int32_t windowType = FormuSelWnd_Type::EFormuWndType_AbsorbTransmis;
    QStringList texts = QStringList(QVector<QString>(kEntries).toList());
    QList<bool> enables = QVector<bool>(kEntries, false).toList();
};

class FormulaKeyboard_InteractionModel : public AbstractInteractionModel
{
    Q_OBJECT
    Q_PROPERTY(int curFormuWndSelInfo READ windowType CONSTANT)
public:
    static constexpr int32_t kInteractionType = 2051;
    static constexpr int32_t kClose = 10;

    explicit FormulaKeyboard_InteractionModel(const SFormuWnd_SelInfo& info) : m_info(info) {}

    const SFormuWnd_SelInfo& info() const { return m_info; }
    int windowType() const { return m_info.windowType; }
    core::future<int32_t> result() const { return m_result; }

    Q_INVOKABLE bool getFormulaSelEnable(uint strIdx) const;
    Q_INVOKABLE QString getFormulaSelStr(uint strIdx) const;
    Q_INVOKABLE QString getFormulaSelTitle() const { return m_info.title; }

    int32_t interactionType() const override { return kInteractionType; }
    // An entry the user chose (9 or less) answers interaction_response;
    // anything else, also the controller's cancel (0), closes the window with
    // interaction_close. Every answer ends it.
    bool handleSignal(int32_t signalId) override;
    // The page marks the next answer as the user's choice.
    void markChosen() { m_chosen = true; }

Q_SIGNALS:
    void interaction_response(int result);
    void interaction_close();

private:
    SFormuWnd_SelInfo m_info;
    core::future<int32_t> m_result;
    bool m_chosen = false;
};

} // namespace model
