#pragma once
// Base of a date and time picker context: what the picker page reads
// besides its model (icons, button texts, the month names and the half-day
// texts). A concrete picker context fills them and names the page.

#include "context/shared/InteractionContext.h"

#include <QStringList>

namespace context {

class AbstractDateTimePickerContext : public InteractionContext
{
    Q_OBJECT
    Q_PROPERTY(QString titleIconSource READ titleIconSource CONSTANT)
    Q_PROPERTY(QString okButtonText READ okButtonText CONSTANT)
    Q_PROPERTY(QString okButtonIconSource READ okButtonIconSource CONSTANT)
    Q_PROPERTY(QString cancelButtonText READ cancelButtonText CONSTANT)
    Q_PROPERTY(QString cancelButtonIconSource READ cancelButtonIconSource CONSTANT)
    Q_PROPERTY(QStringList monthModel READ monthModel CONSTANT)
    Q_PROPERTY(QStringList amPmModel READ amPmModel CONSTANT)
public:
    // The picker page of the kit.
    static constexpr char kPage[] = "qrc:/ORV/Popups/DateTimePicker.qml";

    struct Decoration
    {
        QString titleIconSource;
        QString okButtonText;
        QString okButtonIconSource;
        QString cancelButtonText;
        QString cancelButtonIconSource;
        QStringList monthModel; // twelve names, January first
        QStringList amPmModel;  // even positions before noon, odd ones after
    };

    AbstractDateTimePickerContext(const QString& source, const Decoration& decoration)
        : InteractionContext(source), m_decoration(decoration)
    {
    }

    QString titleIconSource() const { return m_decoration.titleIconSource; }
    QString okButtonText() const { return m_decoration.okButtonText; }
    QString okButtonIconSource() const { return m_decoration.okButtonIconSource; }
    QString cancelButtonText() const { return m_decoration.cancelButtonText; }
    QString cancelButtonIconSource() const { return m_decoration.cancelButtonIconSource; }
    QStringList monthModel() const { return m_decoration.monthModel; }
    QStringList amPmModel() const { return m_decoration.amPmModel; }

private:
    Decoration m_decoration;
};

} // namespace context
