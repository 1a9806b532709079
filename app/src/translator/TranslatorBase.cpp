#include "translator/TranslatorBase.h"

#include <QLocale>
#include <QMutexLocker>

// The catalogues are compiled into the translator library; a static library
// needs the resource registered by hand.
static void initCatalogueResources()
{
    Q_INIT_RESOURCE(brelantis_translations);
}

namespace translator {

TranslatorBase::TranslatorBase(bool kind) : QObject(nullptr), m_kind(kind)
{
    static const bool registered = (initCatalogueResources(), true);
    Q_UNUSED(registered)
}

TranslatorBase::~TranslatorBase() = default;

QString TranslatorBase::languageCode(ELanguage language)
{
    static const char* const kCodes[] = {"ar", "zh", "en", "fr", "de", "hi", "it", "ja",
                                         "kr", "pl", "pt", "ru", "es", "th", "tr", "id"};
    const int index = static_cast<int>(language);
    if (index < 0 || index > static_cast<int>(ELanguage::kMAX))
        return QString();
    return QString::fromLatin1(kCodes[index]);
}

bool TranslatorBase::loadLanguage(ELanguage language)
{
    const QString file =
        QStringLiteral(":/") + QString::fromLatin1(filePrefix()) + QLatin1Char('_') + languageCode(language);
    // Loaded aside, so that a failure leaves the current catalogue in place.
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(file))
        return false;
    {
        QMutexLocker lock(&m_mutex);
        m_translator.swap(loaded);
        m_language = language;
    }
    onLanguageLoaded();
    return true;
}

TranslatorBase::ELanguage TranslatorBase::language() const
{
    QMutexLocker lock(&m_mutex);
    return m_language;
}

QString TranslatorBase::translate(const char* key, int n) const
{
    if (key == nullptr)
        return QString();
    QString text;
    {
        QMutexLocker lock(&m_mutex);
        if (m_translator)
            text = m_translator->translate(nullptr, key, nullptr, n);
    }
    if (text.isNull())
        text = QString::fromUtf8(key);
    if (n < 0)
        return text;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        if (i + 1 >= text.size())
            break;
        int length = 0;
        QString count;
        if (text.at(i + 1) == QLatin1Char('n')) {
            length = 2;
            count = QString::number(n);
        } else if (text.at(i + 1) == QLatin1Char('L') && i + 2 < text.size() &&
                   text.at(i + 2) == QLatin1Char('n')) {
            length = 3;
            count = QLocale().toString(n);
        }
        if (length == 0)
            continue;
        text.replace(i, length, count);
        i += count.size() - 1;
    }
    return text;
}

} // namespace translator
