// icon-gen: rasterises the user interface's icons at build time.
//
//   icon-gen <manifest> <glyph folder> <output folder>
//
// Reads the manifest (resources/icons/manifest.txt), draws every image it
// names from the SVG glyphs in the state's colours, and writes into the output
// folder the PNG files under icons/, the style singleton "Images.qml" with one
// property per image, and the resource list "icons.qrc" (each image at
// "icons/<file>", the singleton at "Style/Images.qml"). An entry with
// "frames=<n>" is an animated GIF under animatedImages/: the glyph turned
// once around in n frames. Exits 1 with a message naming the manifest line
// on any error.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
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
    QString file;  // below icons/ (animatedImages/ when animated), with its extension
    QString glyph; // file name without .svg
    QSize size;
    QString suffix;
    QString label;
    int frames = 0;     // above 0: an animated GIF of that many frames
    double scale = 1.0; // the glyph's size within the picture
    QString folder() const { return frames > 0 ? "animatedImages" : "icons"; }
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

// Animated GIF of equal-sized frames, looping without end: a 6 x 6 x 6
// colour cube plus one transparent index (pixels under half opacity). The
// image data is LZW coded with a clear code before the table would need 10
// bits, which keeps every code 9 bits wide.
QByteArray encodeGif(const std::vector<QImage>& frames, int delayCentiseconds)
{
    const QSize size = frames.front().size();
    constexpr int kTransparent = 216;
    QByteArray gif("GIF89a");
    auto word = [&gif](int v) {
        gif.append(char(v & 0xff));
        gif.append(char((v >> 8) & 0xff));
    };
    word(size.width());
    word(size.height());
    gif.append(char(0xf7)); // global colour table of 256 entries
    gif.append(char(kTransparent));
    gif.append(char(0));
    for (int i = 0; i < 256; ++i) {
        const int r = i < 216 ? (i / 36) * 51 : 0, g = i < 216 ? (i / 6 % 6) * 51 : 0,
                  b = i < 216 ? (i % 6) * 51 : 0;
        gif.append(char(r)).append(char(g)).append(char(b));
    }
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& frame : frames) {
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        gif.append("\x21\xf9\x04", 3);
        gif.append(char(0x09)); // restore to background, transparent index given
        word(delayCentiseconds);
        gif.append(char(kTransparent));
        gif.append(char(0));
        gif.append(char(0x2c));
        word(0);
        word(0);
        word(size.width());
        word(size.height());
        gif.append(char(0));
        gif.append(char(8)); // minimum code size
        QByteArray data;
        quint32 bits = 0;
        int bitCount = 0;
        auto code = [&](int c) {
            bits |= quint32(c) << bitCount;
            bitCount += 9;
            while (bitCount >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                bitCount -= 8;
            }
        };
        int sinceClear = 0;
        code(256);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = argb.pixel(x, y);
                const int index = qAlpha(p) < 128
                                      ? kTransparent
                                      : (qRed(p) * 5 + 127) / 255 * 36 + (qGreen(p) * 5 + 127) / 255 * 6 +
                                            (qBlue(p) * 5 + 127) / 255;
                if (sinceClear == 250) {
                    code(256);
                    sinceClear = 0;
                }
                code(index);
                ++sinceClear;
            }
        code(257);
        if (bitCount > 0)
            data.append(char(bits & 0xff));
        for (int at = 0; at < data.size(); at += 255) {
            const int n = std::min(255, int(data.size()) - at);
            gif.append(char(n));
            gif.append(data.mid(at, n));
        }
        gif.append(char(0));
    }
    gif.append(char(0x3b));
    return gif;
}

// Manifest line: <name> <glyph> <W>x<H> <suffix>... [label=<text>] [frames=<n>]
// [scale=<f>]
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
        int frames = 0;
        double scale = 1.0;
        for (int i = words.size() - 1; i >= 0; --i)
            if (words[i].startsWith("label=")) {
                label = words[i].mid(6).replace('_', ' ');
                words.removeAt(i);
            } else if (words[i].startsWith("frames=")) {
                frames = words[i].mid(7).toInt();
                if (frames < 2)
                    fail(QString("%1:%2: an animation needs 2 frames or more").arg(path).arg(lineNo));
                words.removeAt(i);
            } else if (words[i].startsWith("scale=")) {
                scale = words[i].mid(6).toDouble();
                if (scale <= 0.0 || scale > 1.0)
                    fail(QString("%1:%2: a scale lies in (0, 1]").arg(path).arg(lineNo));
                words.removeAt(i);
            }
        const auto size = sizePattern.match(words.value(2));
        if (words.size() < 4 || !size.hasMatch())
            fail(QString("%1:%2: expected <name> <glyph> <W>x<H> <suffix>...").arg(path).arg(lineNo));
        for (const auto& [name, number] : expandNumbers(words[0], label))
            for (int i = 3; i < words.size(); ++i) {
                const QString suffix = words[i] == "=" ? QString() : words[i];
                const QString extension = frames > 0 ? ".gif" : ".png";
                QString fileName = name + suffix;
                if (!fileName.endsWith(extension))
                    fileName += extension;
                entries.push_back({fileName, words[1],
                                   QSize(size.captured(1).toInt(), size.captured(2).toInt()), suffix, number,
                                   frames, scale});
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
    // Qt wants a runtime folder and warns when none is set (as in a build
    // without a login session): a private one for the run keeps it quiet.
    std::unique_ptr<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime = std::make_unique<QTemporaryDir>();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    QGuiApplication app(argc, argv);
    if (argc != 4)
        fail("usage: icon-gen <manifest> <glyph folder> <output folder>");
    const QString glyphDir = QString::fromLocal8Bit(argv[2]);
    const QDir outDir(QString::fromLocal8Bit(argv[3]));
    for (const char* folder : {"icons", "animatedImages"})
        if (!QDir().mkpath(outDir.filePath(folder)))
            fail("cannot create " + outDir.filePath(folder));

    const std::vector<Entry> entries = readManifest(QString::fromLocal8Bit(argv[1]));
    std::map<QString, QByteArray> glyphs;
    std::map<QString, QString> properties; // property name -> folder/file
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const Entry& entry : entries) {
        if (!properties.emplace(propertyName(entry.file), entry.folder() + "/" + entry.file).second)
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
        // One picture, or one per frame turned by 360 / frames degrees.
        std::vector<QImage> pictures;
        for (int f = 0; f < std::max(1, entry.frames); ++f) {
            QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(entry.size.width() / 2.0, entry.size.height() / 2.0);
            painter.rotate(entry.frames > 0 ? 360.0 * f / entry.frames : 0.0);
            painter.scale(entry.scale, entry.scale);
            painter.translate(-entry.size.width() / 2.0, -entry.size.height() / 2.0);
            renderer.render(&painter, QRectF(QPointF(0, 0), entry.size));
            painter.end();
            pictures.push_back(image);
        }
        // A picture with nothing drawn is a mistake in the glyph or the line.
        const QImage& first = pictures.front();
        bool drawn = false;
        for (int y = 0; y < first.height() && !drawn; ++y)
            for (int x = 0; x < first.width() && !drawn; ++x)
                drawn = qAlpha(first.pixel(x, y)) > 0;
        if (!drawn)
            fail("nothing drawn for " + entry.file);
        const QString relative = entry.folder() + "/" + entry.file;
        const QString path = outDir.filePath(relative);
        if (entry.frames > 0)
            writeFile(path, encodeGif(pictures, 8));
        else if (!pictures.front().save(path, "PNG"))
            fail("cannot write " + path);
        qrc += "    <file>" + relative.toUtf8() + "</file>\n";
    }

    QByteArray qml = "// Generated by icon-gen from resources/icons/manifest.txt: one property per\n"
                     "// image, its resource URL.\npragma Singleton\nimport QtQuick 2.12\n\nQtObject {\n";
    for (const auto& [name, file] : properties)
        qml += "    readonly property string " + name.toUtf8() + ": \"qrc:///" + file.toUtf8() + "\"\n";
    qml += "}\n";
    writeFile(outDir.filePath("Images.qml"), qml);
    // The singleton joins the style folder of the pages' resource.
    qrc += "    <file alias=\"Style/Images.qml\">Images.qml</file>\n  </qresource>\n</RCC>\n";
    writeFile(outDir.filePath("icons.qrc"), qrc);
    return 0;
}
