#pragma once
// The date and time picker of the keyboard fields (interaction type 1) on the
// kit's picker page: OK and Cancel in the user's language, the month names
// and the half-day texts of that language's locale.

#include "context/shared/AbstractDateTimePickerContext.h"

namespace translator {
class UVTranslator;
}

namespace context {

class DateTimePickerContext : public AbstractDateTimePickerContext
{
    Q_OBJECT
public:
    // The texts as the translator gives them when the picker opens.
    explicit DateTimePickerContext(const translator::UVTranslator& texts);

    static Decoration decorationOf(const translator::UVTranslator& texts);
};

} // namespace context
