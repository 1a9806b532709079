#pragma once
// Looks translation keys up in the compiled catalogue of one language.
//
// The catalogue is a Qt QM file in the program's resources (":/<prefix>_<code>.qm").
// It is never installed into the application; lookups go through translate()
// only, so qsTr() in QML keeps its source text. A key without a translation
// stands for itself.
//
// Lookups may come from any thread; the mutex guards the catalogue during a
// lookup and while a newly loaded catalogue replaces the old one.

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

namespace translator {

class TranslatorBase : public QObject
{
    Q_OBJECT
public:
    enum class ELanguage
    {
        kArabic = 0,
        kChinese = 1,
        kEnglish = 2,
        kFrench = 3,
        kGerman = 4,
        kHindu = 5,
        kItalian = 6,
        kJapanese = 7,
        kKorean = 8,
        kPolish = 9,
        kPortuguese = 10,
        kRussian = 11,
        kSpanish = 12,
        kThai = 13,
        kTurkish = 14,
        kIndonesian = 15,
        kMIN = kArabic,
        kMAX = kIndonesian,
    };
    Q_ENUM(ELanguage)

    // kind false: the user-interface instance; true: the second instance.
    explicit TranslatorBase(bool kind);
    ~TranslatorBase() override;

    bool kind() const { return m_kind; }

    // Loads the catalogue of the language and calls onLanguageLoaded(); false
    // when the language has no catalogue. A failed load keeps the catalogue
    // loaded before, so the screen never falls back to raw keys.
    bool loadLanguage(ELanguage language);

    // The key's text in the loaded catalogue, or the key itself (UTF-8). With
    // n >= 0 the count markers "%n" and "%Ln" become n. A null key gives a
    // null text.
    QString translate(const char* key, int n = -1) const;

    // The language of the loaded catalogue (English before the first load).
    ELanguage language() const;

    // The two-letter code of a language; empty outside the table.
    static QString languageCode(ELanguage language);

protected:
    virtual void onLanguageLoaded() = 0;
    virtual const char* filePrefix() const = 0;

private:
    mutable QMutex m_mutex;
    std::unique_ptr<QTranslator> m_translator; // empty until the first successful load
    ELanguage m_language = ELanguage::kEnglish;
    bool m_kind;
};

} // namespace translator
