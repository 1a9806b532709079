#pragma once
// The language screen: one list row with the fourteen languages by their own
// names. A choice loads the language into every user-interface translator,
// stores it in "LanguageSettings" for the next start and builds the page
// again in the new language. Each read and write leases the record for
// itself; a refused lease gives an empty value or stores nothing. GUI thread
// only.

#include "context/shared/ContextBase.h"

#include <QString>

namespace context {

class SetupLanguageContext : public ContextBase
{
    Q_OBJECT
    Q_PROPERTY(QString getlanguage READ getlanguage WRITE setlanguage)
    Q_PROPERTY(bool isExpertMode READ isExpertMode CONSTANT)
public:
    static constexpr const char* kPage = "Setup_Language.qml";

    explicit SetupLanguageContext(hmi::ContextManager* contextManager);

    bool isExpertMode() const;
    // The ELanguage of the last successful read or choice.
    int currentLanguage() const { return m_language; }
    static QString contextName() { return QStringLiteral("SetupLanguageContext"); }

public Q_SLOTS:
    // The stored language's own name; empty when the record is leased
    // elsewhere.
    QString getlanguage();
    // A name that is no language's own name selects English.
    void setlanguage(const QString& value);
    void goBackButtonEvent();

Q_SIGNALS:
    void goBack();
    // A chosen language has been stored.
    void languageChanged();

private:
    int m_language = 0;
};

} // namespace context
