#pragma once
// The tables of a parameter page as the page holds them (each row's label and
// value text, also those of the hidden tab), and a step of a stored method as
// the store holds it.

#include "methods/helper/MethodHelper.h"
#include "resource/MethodSessions.h"
#include "resource/component/ResourceServiceProxy.h"
#include "support/qmlrig.h"

#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QFont>
#include <QFontInfo>
#include <QStringList>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>
#include <climits>

namespace testsupport {

inline QObject* parameterTable(QObject* page, const char* table)
{
    return page != nullptr ? page->findChild<QObject*>(QString::fromLatin1(table)) : nullptr;
}

// The labels of a table's rows, in order.
inline QStringList tableRowLabels(QObject* page, const char* table)
{
    QStringList labels;
    if (QObject* grid = parameterTable(page, table))
        for (const QVariant& row : grid->property("tableContents").toList())
            labels << row.toList().value(0).toString();
    return labels;
}

// The value text of the row with the label; empty without one.
inline QString tableRowValue(QObject* page, const char* table, const QString& label)
{
    if (QObject* grid = parameterTable(page, table))
        for (const QVariant& row : grid->property("tableContents").toList())
            if (row.toList().value(0).toString() == label)
                return row.toList().value(1).toString();
    return QString();
}

// The lines a text takes at a width in a font, broken between words, and
// the width of its last line.
inline int linesAtWidth(const QString& text, const QFont& font, qreal width, qreal* lastWidth = nullptr)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.naturalTextWidth() > width + 0.5)
            return INT_MAX;
        if (lastWidth != nullptr)
            *lastWidth = line.naturalTextWidth();
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// The shown cell names of a table that are not drawn whole at the cells'
// text size, as "name@pixel size" (the size the text is drawn at, below the
// cells' own for a name shrunk to fit) with "..." for a name cut short (also
// one drawn on fewer lines than it takes) and " narrow" for one in the narrow
// face that the regular face holds on two lines: empty when every name fits
// at that size, on one line or two.
inline QStringList cellNamesNotWholeAtTheirSize(QObject* page, const char* table)
{
    QStringList off;
    if (QObject* grid = parameterTable(page, table))
        for (QQuickItem* name : grid->findChildren<QQuickItem*>(QStringLiteral("cellName"))) {
            const QString text = name->property("text").toString();
            if (!name->isVisible() || text.isEmpty())
                continue;
            const QFont font = name->property("font").value<QFont>();
            const QFontInfo info(font);
            const int drawn = info.pixelSize();
            const QObject* cell = name->parent();
            while (cell != nullptr && !cell->property("textFontPixelSize").isValid())
                cell = cell->parent();
            const int shownLines = std::max(1, name->property("lineCount").toInt());
            const bool cut = name->property("truncated").toBool() ||
                             linesAtWidth(text, font, name->width()) > shownLines;
            QFont regular = font;
            regular.setFamily(name->property("regularFamily").toString());
            // Narrow where the regular face holds the name on two lines and
            // leaves the value its room beside the last one.
            qreal regularLast = 0;
            const int regularLines = linesAtWidth(text, regular, name->width(), &regularLast);
            const bool valueBeside =
                regularLines < 2 || cell == nullptr ||
                regularLast + cell->property("besideGap").toReal() + cell->property("valueWidth").toReal() <=
                    name->width() + 0.5;
            const bool narrow = (info.styleName() + info.family()).contains(QLatin1String("Condensed")) &&
                                regularLines <= 2 && valueBeside;
            if (cut || narrow || cell == nullptr || drawn != cell->property("textFontPixelSize").toInt())
                off << text + QLatin1Char('@') + QString::number(drawn) +
                           (cut ? QStringLiteral("...") : QString()) +
                           (narrow ? QStringLiteral(" narrow") : QString());
        }
    return off;
}

// The record of the stored method's first step of the class, read back; a
// default record without one.
template <typename Step>
typename Step::RecordType storedStep(resource::component::ResourceServiceProxy& service, const std::string& methodId)
{
    resource::MethodReadSession read(methodId);
    service.requestSession(read);
    typename Step::RecordType record;
    if (read.isActive()) {
        std::shared_ptr<method::MFNode> step;
        MethodHelper::findMFByType(read.getMethod(), Step::kTypeId, step);
        if (auto typed = std::dynamic_pointer_cast<Step>(step))
            record = typed->getRecord();
    }
    service.releaseSession(read);
    return record;
}

} // namespace testsupport
