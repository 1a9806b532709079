#pragma once
// Texts that are the same in every language: symbols, units, path lengths,
// list numbers, the languages' own names, fixed English identifiers and the
// PC link's error answers. One getter per text, declared by the table
// NonTranslationTexts.def; QML reaches the one instance as "_nonuvtr".
// Getters take no lock and may be called from any thread.

#include <QObject>
#include <QString>

namespace util {

class NonTranslationStr : public QObject
{
    Q_OBJECT
public:
    NonTranslationStr();
    ~NonTranslationStr() override;

    // The process-wide object; null before it is made and after it is gone.
    static NonTranslationStr* instance();

#define NT_GETTER_INVOKABLE Q_INVOKABLE
#define NT_GETTER_HIDDEN
#define NT_TEXT(getter, visibility, text)                                                                    \
    NT_GETTER_##visibility static QString getter()                                                           \
    {                                                                                                        \
        return QStringLiteral(text);                                                                         \
    }
#include "util/NonTranslationTexts.def"
#undef NT_TEXT
#undef NT_GETTER_HIDDEN
#undef NT_GETTER_INVOKABLE
};

} // namespace util
