#include "support/short_forms.h"

#include "support/testsupport.h"

#include <QFile>
#include <QQuickItem>
#include <QTextStream>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

QStringList glossaryShortForms(const char* code)
{
    QStringList forms;
    QFile file(QString::fromStdString(sourcePath(std::string("qml/translations/glossary/") + code + ".tsv")));
    if (!file.exists())
        return forms;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << file.fileName().toStdString() << ": " << file.errorString().toStdString();
        return forms;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (!line.startsWith(QLatin1Char('#')) && fields.size() >= 4 && !fields[3].isEmpty() &&
            fields[3] != fields[1] && !forms.contains(fields[3]))
            forms << fields[3];
    }
    return forms;
}

bool holdsWord(const QString& text, const QString& word)
{
    for (int at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const int end = at + word.size();
        if ((at == 0 || !text.at(at - 1).isLetter()) &&
            (end == text.size() || !text.at(end).isLetter() || !word.back().isLetter()))
            return true;
    }
    return false;
}

void collect(const QQuickItem* item, const QStringList& forms, QStringList& found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        for (const QString& form : forms)
            if (holdsWord(text, form)) {
                found << item->objectName() + QLatin1String(": ") + text;
                break;
            }
    }
    for (const QQuickItem* child : item->childItems())
        collect(child, forms, found);
}

} // namespace

QStringList shortFormsShown(const QQuickItem* root, const char* code)
{
    QStringList found;
    const QStringList forms = glossaryShortForms(code);
    if (root != nullptr && !forms.isEmpty())
        collect(root, forms, found);
    return found;
}

} // namespace testsupport
