#pragma once
// The quantification screen's own containers: its calibration standards,
// concentration text to the readings joined with ",", ordered and told apart
// by the numeric value of the concentration (1, 1.0 and 1.00 are one
// standard; a text that is no number counts as 0), and its prompted rows by
// index.

#include "core/decfloat.h"

#include <QMap>
#include <QString>

#include <map>

namespace context {

class QuantificationParametersContext;

struct NumericTextLess
{
    static decfloat valueOf(const QString& text) { return decfloat(text.toDouble()); }
    bool operator()(const QString& a, const QString& b) const { return valueOf(a) < valueOf(b); }
};

using QuantificationDataPointTable = std::map<QString, QString, NumericTextLess>;

// One prompted row: its title, the setter of the entered text, a flag.
struct QuantificationParamRow
{
    QString title;
    void (QuantificationParametersContext::*setter)(const QString&) = nullptr;
    bool flag = false;
};
using QuantificationParamRows = QMap<int, QuantificationParamRow>;

} // namespace context
