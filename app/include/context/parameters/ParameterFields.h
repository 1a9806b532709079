#pragma once
// What the method parameter screens share between their texts and their
// step records: choices (a code and the getter of its translated text),
// numbers read from the texts the pages show and hand back, the fields of
// the steps' working copies, the favourites file. A text that names no
// choice or is no number reads as refused (-1, false, nothing).

#include "context/shared/ContextHelper.h"
#include "core/decfloat.h"
#include "core/platform.h"
#include "methods/records/MFOpticalPathRecord.h"
#include "methods/MFStepHandle.h"
#include "translator/UVTranslator.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace context::parameterfields {

using translator::UVTranslator;

// A choice's code and the getter of its text.
using TextGetter = QString (UVTranslator::*)() const;
struct Choice
{
    int code;
    TextGetter text;
};

// The choices the method tables of every method type share.
inline const Choice kPrintout[] = {{0, &UVTranslator::getEPrintoutType_NoStr},
                                   {1, &UVTranslator::getEPrintoutType_ShortStr},
                                   {2, &UVTranslator::getEPrintoutType_LongStr}};
inline const Choice kSampleId[] = {{0, &UVTranslator::getESampleIDType_NoneStr},
                                   {1, &UVTranslator::getESampleIDType_FixedStr},
                                   {2, &UVTranslator::getESampleIDType_VariableStr}};
inline const Choice kPathLength[] = {{0, &UVTranslator::getEPathLengthType_AutoStr},
                                     {1, &UVTranslator::getEPathLengthType_FixedStr}};
inline const Choice kYesNo[] = {{0, &UVTranslator::getBoolNoStr}, {1, &UVTranslator::getBoolYesStr}};

// The text of the code in the current language; empty for another code.
template <size_t N> QString textOf(const Choice (&choices)[N], int code)
{
    for (const Choice& choice : choices)
        if (choice.code == code)
            return (UVTranslator::current().*choice.text)();
    return QString();
}
// The code of the text; -1 when it names no choice.
template <size_t N> int codeOf(const Choice (&choices)[N], const QString& text)
{
    for (const Choice& choice : choices)
        if ((UVTranslator::current().*choice.text)() == text)
            return choice.code;
    return -1;
}

// The whole text as an integer within the bounds; false otherwise.
inline bool integerOf(const QString& text, int lowest, int highest, int& value)
{
    bool ok = false;
    const int read = text.trimmed().toInt(&ok);
    if (!ok || read < lowest || read > highest)
        return false;
    value = read;
    return true;
}

// A number text, with or without its unit ("400.5", a row's "400.5 nm",
// "20 %"), as a finite number, or nothing.
inline std::optional<double> numberOf(QString text, const QString& unit)
{
    text = text.trimmed();
    if (!unit.isEmpty() && text.endsWith(unit))
        text = text.chopped(unit.size()).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}
inline std::optional<double> wavelengthOf(const QString& text)
{
    return numberOf(text, QStringLiteral("nm"));
}

// The leading number of a row text ("400.0 nm" gives 400.0); 0 without one.
inline double leadingNumber(const QString& text)
{
    const std::string s = text.toStdString();
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    return end == s.c_str() || !std::isfinite(value) ? 0.0 : value;
}

inline decfloat oneDecimal(double value)
{
    return rescaled(decfloat(value), -1);
}

// An instrument limit in tenths of a nanometre as a wavelength.
inline decfloat wavelengthLimit(std::uint32_t tenths)
{
    return rescaled(decfloat(static_cast<double>(tenths) / 10.0), -1);
}

inline QString wavelengthText(const decfloat& value)
{
    return QString::fromStdString(rescaled(value, -1).toString()) + QStringLiteral(" nm");
}

template <typename Enum> void setCode(Enum& field, int code)
{
    field = static_cast<Enum>(code);
}

// The field of a working copy's record; null without the method.
template <typename Step, typename Record, typename Field>
Field* fieldOf(const method::MFStepHandle<Step>& handle, Field Record::*member)
{
    static_assert(std::is_same_v<Record, typename Step::RecordType>, "a field of the step's record");
    return handle.getCopy() ? &(handle.getCopy()->getRecord().*member) : nullptr;
}

// A code field as its choice's text, or as its number.
template <size_t N, typename Field> QString choiceText(const Choice (&choices)[N], const Field* field)
{
    return field != nullptr ? textOf(choices, static_cast<int>(*field)) : QString();
}
template <typename Field> QString numberText(const Field* field)
{
    return field != nullptr ? QString::number(static_cast<int>(*field)) : QString();
}

// The fixed cuvette of a path-length text ("Ø16.0 mm") with its path
// length and unit; false when the text names no cuvette or names the one
// the path holds.
inline bool setCuvetteByText(MFOpticalPathRecord& path, const QString& text)
{
    int position = 0;
    if (!ContextHelper::getCuvetteTypeByText(text, position) || static_cast<int>(path.m_cuvettePosition) == position)
        return false;
    setCode(path.m_cuvettePosition, position);
    int unit = static_cast<int>(path.m_opticalPathUnit);
    ContextHelper::getPathLengthByCuvetteType(position, path.m_currentPathLength, unit);
    setCode(path.m_opticalPathUnit, unit);
    return true;
}

// A fixed path length without its cuvette takes the cuvette of the path
// length the record holds ("10.00" mm: the 10.0 mm cuvette); true when it
// did. The run checks the cell's cuvette against that cuvette.
inline bool fixCuvetteOfPathLength(MFOpticalPathRecord& path)
{
    if (path.m_pathLengthType != ePathLengthType_Fixed || path.m_cuvettePosition != eCuvettePosition_none)
        return false;
    for (int position = eCuvettePosition_10mm; position <= eCuvettePosition_5mm; ++position) {
        decfloat length;
        int unit = -1;
        ContextHelper::getPathLengthByCuvetteType(position, length, unit);
        if (unit == static_cast<int>(path.m_opticalPathUnit) && length == path.m_currentPathLength) {
            setCode(path.m_cuvettePosition, position);
            return true;
        }
    }
    return false;
}

inline std::string favoritesPath()
{
    return core::platform::dataPath("favorites/favorites.xml");
}

} // namespace context::parameterfields
