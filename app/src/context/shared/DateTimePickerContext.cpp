#include "context/shared/DateTimePickerContext.h"

#include "translator/UVTranslator.h"

#include <QLocale>

namespace context {

namespace {

// Month names and half-day texts come from the locale of the catalogue's
// language (the Korean catalogue's code "kr" is no locale name).
QLocale localeOf(translator::TranslatorBase::ELanguage language)
{
    if (language == translator::TranslatorBase::ELanguage::kKorean)
        return QLocale(QLocale::Korean);
    const QString code = translator::TranslatorBase::languageCode(language);
    return code.isEmpty() ? QLocale(QLocale::English) : QLocale(code);
}

} // namespace

DateTimePickerContext::DateTimePickerContext(const translator::UVTranslator& texts)
    : AbstractDateTimePickerContext(QString::fromLatin1(kPage), decorationOf(texts))
{
}

AbstractDateTimePickerContext::Decoration
DateTimePickerContext::decorationOf(const translator::UVTranslator& texts)
{
    const QLocale locale = localeOf(texts.language());
    Decoration decoration;
    decoration.okButtonText = texts.getPopupOkButtonText();
    decoration.cancelButtonText = texts.getPopupCancelButtonText();
    for (int month = 1; month <= 12; ++month)
        decoration.monthModel << locale.standaloneMonthName(month, QLocale::LongFormat);
    decoration.amPmModel << locale.amText() << locale.pmText();
    return decoration;
}

} // namespace context
