// icon-gen: rasterises the user interface's icons at build time.
//
//   icon-gen <manifest> <glyph folder> <output folder>
//
// Reads the manifest (resources/icons/manifest.txt), draws every image it
// names from the SVG glyphs in the state's colours, and writes into the output
// folder the PNG files under icons/, the style singleton "Images.qml" with one
// property per image, and the resource list "icons.qrc" (each image at
// "icons/<file>", the singleton at "Style/Images.qml"). Exits 1 with a message naming the manifest line on
// any error.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Palette
{
    const char* ink;
    const char* paper;
};

// The glyphs are drawn in the placeholder colours #000001 (ink) and #fffffe
// (paper); each state has its own pair.
Palette paletteOf(const QString& suffix)
{
    const QString s = suffix.toLower();
    if (s.contains("_pr") || s.contains("pressed"))
        return {"#ffffff", "#5b7bbf"};
    if (s.contains("_di") || s.contains("disabled") || s.contains("_dc"))
        return {"#b2b2b2", "#f2f2f2"};
    if (s.contains("_hi") || s.contains("helpactivated"))
        return {"#ffffff", "#7489e6"};
    if (s.contains("_lp"))
        return {"#ffffff", "#3d3d99"};
    return {"#002366", "#e0e6ff"};
}

struct Entry
{
    QString file;  // below icons/, with its extension
    QString glyph; // file name without .svg
    QSize size;
    QString suffix;
    QString label;
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "icon-gen: %s\n", qPrintable(message));
    std::exit(1);
}

// "Name{1-20}Tail" expands to Name1Tail ... Name20Tail, with the number as
// the label; any other name gives itself.
std::vector<std::pair<QString, QString>> expandNumbers(const QString& name, const QString& label)
{
    static const QRegularExpression range(R"(^(.*)\{(\d+)-(\d+)\}(.*)$)");
    const auto m = range.match(name);
    if (!m.hasMatch())
        return {{name, label}};
    std::vector<std::pair<QString, QString>> out;
    for (int n = m.captured(2).toInt(); n <= m.captured(3).toInt(); ++n)
        out.emplace_back(m.captured(1) + QString::number(n) + m.captured(4),
                         label.isEmpty() ? QString::number(n) : label);
    return out;
}

// Manifest line: <name> <glyph> <W>x<H> <suffix>... [label=<text>]
// A suffix "=" stands for none; ".png" is appended to every file unless the
// name already ends in it.
std::vector<Entry> readManifest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail("cannot read " + path);
    std::vector<Entry> entries;
    int lineNo = 0;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    static const QRegularExpression sizePattern(R"(^(\d+)x(\d+)$)");
    while (!in.atEnd()) {
        ++lineNo;
        QString line = in.readLine();
        if (const int hash = line.indexOf('#'); hash >= 0)
            line.truncate(hash);
        QStringList words = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        QString label;
        for (int i = words.size() - 1; i >= 0; --i)
            if (words[i].startsWith("label=")) {
                label = words[i].mid(6).replace('_', ' ');
                words.removeAt(i);
            }
        const auto size = sizePattern.match(words.value(2));
        if (words.size() < 4 || !size.hasMatch())
            fail(QString("%1:%2: expected <name> <glyph> <W>x<H> <suffix>...").arg(path).arg(lineNo));
        for (const auto& [name, number] : expandNumbers(words[0], label))
            for (int i = 3; i < words.size(); ++i) {
                const QString suffix = words[i] == "=" ? QString() : words[i];
                QString fileName = name + suffix;
                if (!fileName.endsWith(".png"))
                    fileName += ".png";
                entries.push_back({fileName, words[1],
                                   QSize(size.captured(1).toInt(), size.captured(2).toInt()), suffix,
                                   number});
            }
    }
    return entries;
}

QString propertyName(const QString& file)
{
    QString name = file.chopped(4);
    name[0] = name[0].toLower();
    return name;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        fail("cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4)
        fail("usage: icon-gen <manifest> <glyph folder> <output folder>");
    const QString glyphDir = QString::fromLocal8Bit(argv[2]);
    const QDir outDir(QString::fromLocal8Bit(argv[3]));
    if (!QDir().mkpath(outDir.filePath("icons")))
        fail("cannot create " + outDir.filePath("icons"));

    const std::vector<Entry> entries = readManifest(QString::fromLocal8Bit(argv[1]));
    std::map<QString, QByteArray> glyphs;
    std::map<QString, QString> properties;
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const Entry& entry : entries) {
        if (!properties.emplace(propertyName(entry.file), entry.file).second)
            fail("two images named " + entry.file);
        auto glyph = glyphs.find(entry.glyph);
        if (glyph == glyphs.end()) {
            QFile svg(glyphDir + "/" + entry.glyph + ".svg");
            if (!svg.open(QIODevice::ReadOnly))
                fail("no glyph " + svg.fileName() + " for " + entry.file);
            glyph = glyphs.emplace(entry.glyph, svg.readAll()).first;
        }
        const Palette palette = paletteOf(entry.suffix);
        QByteArray svg = glyph->second;
        svg.replace("#000001", palette.ink).replace("#fffffe", palette.paper);
        svg.replace("{label}", entry.label.toHtmlEscaped().toUtf8());
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            fail("glyph " + entry.glyph + " is no valid SVG");
        QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
        }
        const QString path = outDir.filePath("icons/" + entry.file);
        if (!image.save(path, "PNG"))
            fail("cannot write " + path);
        qrc += "    <file>icons/" + entry.file.toUtf8() + "</file>\n";
    }

    QByteArray qml = "// Generated by icon-gen from resources/icons/manifest.txt: one property per\n"
                     "// image, its resource URL.\npragma Singleton\nimport QtQuick 2.12\n\nQtObject {\n";
    for (const auto& [name, file] : properties)
        qml += "    readonly property string " + name.toUtf8() + ": \"qrc:///icons/" + file.toUtf8() + "\"\n";
    qml += "}\n";
    writeFile(outDir.filePath("Images.qml"), qml);
    // The singleton joins the style folder of the pages' resource.
    qrc += "    <file alias=\"Style/Images.qml\">Images.qml</file>\n  </qresource>\n</RCC>\n";
    writeFile(outDir.filePath("icons.qrc"), qrc);
    return 0;
}
