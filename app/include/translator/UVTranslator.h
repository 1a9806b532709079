#pragma once
// The program's translator: catalogues "yex_<code>.qm".
//
// One getter per translation key, declared by the key table
// UVTranslatorKeys.def; QML reaches the user-interface instance as "_uvtr".
// Getters are plain lookups and may be called from any thread. Every
// property notifies translationsChanged, so a QML binding to a property
// follows a language switch at once; a binding that calls a getter is
// evaluated when its page is made.
//
// Two instances exist while the user interface runs, one per kind; each
// constructor makes itself the instance of its kind. The kind-false instance
// also translates the texts of the error records.

#include "translator/TranslatorBase.h"

namespace translator {

class UVTranslator : public TranslatorBase
{
    Q_OBJECT
public:
    explicit UVTranslator(bool kind);
    ~UVTranslator() override;

    // The instance of the kind, or null.
    static UVTranslator* instance(bool kind);
    // The user-interface instance; before it exists (and after it is gone) a
    // translator without catalogue, whose getters answer their keys.
    static const UVTranslator& current();

#define UV_GETTER_INVOKABLE Q_INVOKABLE
#define UV_GETTER_PROPERTY
#define UV_GETTER_HIDDEN
#define UV_KEY(getter, key, visibility, english)                                                             \
    UV_GETTER_##visibility QString getter() const                                                            \
    {                                                                                                        \
        return translate(key);                                                                               \
    }
#define UV_FORWARD(getter, target, visibility)                                                               \
    UV_GETTER_##visibility QString getter() const                                                            \
    {                                                                                                        \
        return target();                                                                                     \
    }
#define UV_COUNTED_KEY(getter, key, visibility, one, other)                                                   \
    UV_GETTER_##visibility QString getter(int count) const                                                   \
    {                                                                                                        \
        return translate(key, count);                                                                        \
    }
#define UV_PROPERTY(name, getter) Q_PROPERTY(QString name READ getter NOTIFY translationsChanged)
#define UV_CATALOGUE_KEY(key, english)
#include "translator/UVTranslatorKeys.def"
#undef UV_CATALOGUE_KEY
#undef UV_COUNTED_KEY
#undef UV_PROPERTY
#undef UV_FORWARD
#undef UV_KEY
#undef UV_GETTER_HIDDEN
#undef UV_GETTER_PROPERTY
#undef UV_GETTER_INVOKABLE

Q_SIGNALS:
    void translationsChanged();

protected:
    struct Detached
    {
    };
    // A translator that is no instance of its kind.
    UVTranslator(bool kind, Detached);

    void onLanguageLoaded() override;
    const char* filePrefix() const override
    {
        return "yex";
    }

private:
    bool m_instance = true;
};

} // namespace translator
