#include "support/layout_check.h"

#include "model/ChartModel.h"
#include "qdchart/AutoScale.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QImageReader>
#include <QJSValue>
#include <QPaintEngine>
#include <QPainter>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextDocument>
#include <QTextItem>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <vector>

namespace testsupport {

namespace {

// Sub-pixel positions and rounding of text metrics.
constexpr qreal kSlack = 1.0;
// Two texts of one painted item or one control, or a text and a picture of
// one control, one above the other closer than this (less kSlack), read as
// one.
constexpr qreal kStackedGap = 3.0;

enum class Kind
{
    Text,    // a Text item, or a text a painted item draws
    Control, // a control or a text field
    Picture, // an image with a picture loaded
    Fill,    // a rectangle with a colour or a border
    Cover,   // a popup's dimmer: hides what it covers, drawn by nobody
};

struct Entry
{
    QQuickItem* item = nullptr;
    Kind kind = Kind::Fill;
    QRectF bounds;                 // the item in the scene
    QRectF drawn;                  // what it draws: the ink of a text, else the bounds
    QVector<QRectF> lines;         // the ink of each line of a text of more lines
    QRectF clip;                   // the window and every clipping ancestor
    QQuickItem* clipper = nullptr; // the ancestor that clips last; null: the window
    int layer = 0;                 // 0: the page; each open popup one of its own
    int order = 0;                 // paint order
    bool opaque = false;
    bool dims = false; // a popup's dimmer that shades what lies below
    bool painted = false; // a text a painted item draws
    bool hidden = false;
    QString name;
    const QQuickItem* control = nullptr; // the nearest control it lies in
};

QString typeName(const QObject* object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    for (const char* suffix : {"_QMLTYPE_", "_QML_"}) {
        const int cut = name.indexOf(QLatin1String(suffix));
        if (cut > 0)
            name.truncate(cut);
    }
    const int scope = name.lastIndexOf(QLatin1String("::"));
    if (scope >= 0)
        name = name.mid(scope + 2);
    if (name.startsWith(QLatin1String("QQuick")))
        name = name.mid(6);
    return name;
}

QString quoted(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() > 40)
        text = text.left(39) + QChar(0x2026);
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Object name, else type; the text shown; the nearest named ancestor.
QString describe(const QQuickItem* item, const QString& shownText = QString())
{
    QString out = item->objectName().isEmpty() ? typeName(item) : item->objectName();
    const QString text = shownText.isNull() ? item->property("text").toString() : shownText;
    if (!text.isEmpty())
        out += QLatin1Char(' ') + quoted(text);
    if (item->objectName().isEmpty())
        for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem())
            if (!up->objectName().isEmpty()) {
                out += QStringLiteral(" in ") + up->objectName();
                break;
            }
    return out;
}

QString box(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

// The item's rectangle in the scene; a turned item (a spinner) keeps its
// unturned box around its centre.
QRectF sceneRect(const QQuickItem* item, const QRectF& local)
{
    if (item->rotation() == 0.0)
        return item->mapRectToScene(local);
    const QPointF centre = item->mapToScene(local.center());
    return QRectF(centre.x() - local.width() / 2, centre.y() - local.height() / 2, local.width(),
                  local.height());
}

bool inside(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// Crossing by more than the slack in both directions.
bool cross(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > kSlack && common.height() > kSlack;
}

bool isAncestor(const QQuickItem* ancestor, const QQuickItem* item)
{
    for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem())
        if (up == ancestor)
            return true;
    return false;
}

// Of the item's ancestors (the item included) the one just below the nearest
// ancestor it shares with the other; null when they share none.
const QQuickItem* branchBelowCommonAncestor(const QQuickItem* item, const QQuickItem* other)
{
    for (const QQuickItem* branch = item; branch->parentItem() != nullptr; branch = branch->parentItem())
        if (branch->parentItem() == other || isAncestor(branch->parentItem(), other))
            return branch;
    return nullptr;
}

// A delegate that a list or grid view holds without showing it: made ahead
// and not placed yet, or kept for reuse. The view shows a delegate where it
// answers it for the delegate's place.
bool isSpareDelegate(const QQuickItem* parent, QQuickItem* child)
{
    QQuickItem* view = parent->parentItem();
    const QQmlContext* context = qmlContext(child);
    if (view == nullptr || !view->inherits("QQuickItemView") ||
        view->property("contentItem").value<QQuickItem*>() != parent || context == nullptr ||
        !context->contextProperty(QStringLiteral("index")).isValid())
        return false;
    QQuickItem* shown = nullptr;
    const QPointF centre = child->position() + QPointF(child->width() / 2, child->height() / 2);
    QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(qreal, centre.x()),
                              Q_ARG(qreal, centre.y()));
    return shown != child;
}

bool isTextField(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

bool isControl(const QQuickItem* item)
{
    if (!item->inherits("QQuickControl"))
        return false;
    // Containers hold controls and texts; they label nothing themselves.
    for (const char* container : {"QQuickPane", "QQuickContainer", "QQuickStackView"})
        if (item->inherits(container))
            return false;
    return true;
}

// The font a text is drawn in: a text that fits its size to its item
// (fontSizeMode) is drawn at the size it took.
QFont drawnFont(const QQuickItem* text)
{
    QFont font = text->property("font").value<QFont>();
    if (text->property("fontSizeMode").toInt() != 0 /* FixedSize */) {
        const int size = text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        if (size > 0)
            font.setPixelSize(size);
    }
    return font;
}

// A Text item that shows its text as it stands (no markup).
bool isPlainText(const QQuickItem* text, const QString& shown)
{
    if (!text->inherits("QQuickText"))
        return false;
    const int format = text->property("textFormat").toInt();
    return format == 0 /* PlainText */ || (format == 2 /* AutoText */ && !Qt::mightBeRichText(shown));
}

// The glyphs of each line of a plain text of more lines in the item's
// coordinates, the lines laid out as the item lays them out (its room,
// alignment, wrap mode and line height, the first baseline where the item
// has it): from the top of a line's highest glyph to the bottom of its
// lowest. Lines that draw nothing are left out.
QVector<QRectF> linesInk(const QQuickItem* text, const QString& shown, qreal left, qreal roomX)
{
    QString laid = shown;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, drawnFont(text));
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(text->property("wrapMode").toInt()));
    const bool wraps = option.wrapMode() != QTextOption::NoWrap;
    option.setAlignment(Qt::Alignment(text->property("effectiveHorizontalAlignment").toInt()));
    layout.setTextOption(option);
    const int lines = std::max(1, text->property("lineCount").toInt());
    const bool fixed = text->property("lineHeightMode").toInt() == 1; // Text.FixedHeight
    const qreal lineHeight = text->property("lineHeight").toReal();
    qreal y = 0;
    qreal firstAscent = 0;
    layout.beginLayout();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wraps ? roomX : qreal(1e6));
        line.setPosition(QPointF(0, y));
        if (i == 0)
            firstAscent = line.ascent();
        y += fixed ? lineHeight : line.height() * lineHeight;
    }
    layout.endLayout();
    QVector<QRectF> inks;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QRectF glyphs;
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QVector<quint32> indexes = run.glyphIndexes();
            const QVector<QPointF> positions = run.positions();
            for (int g = 0; g < indexes.size() && g < positions.size(); ++g)
                glyphs |= font.boundingRect(indexes[g]).translated(positions[g]);
        }
        if (!glyphs.isEmpty())
            inks << glyphs.translated(left, text->baselineOffset() - firstAscent);
    }
    return inks;
}

// The nearest control the item lies in (itself when it is one); null when
// it lies in none.
const QQuickItem* controlAround(const QQuickItem* item)
{
    for (; item != nullptr; item = item->parentItem())
        if (isControl(item))
            return item;
    return nullptr;
}

// The ink of a text item in its own coordinates: its content box placed by
// its alignment inside the padding; a single line from the top of its
// highest glyph to the bottom of its lowest, more lines of plain text from
// the top of the highest glyph of the first line to the bottom of the
// lowest of the last as the item lays them out, other text from the top of
// the capitals of the first line down.
QRectF textInk(const QQuickItem* text)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const qreal roomX = text->width() - left - right;
    const qreal roomY = text->height() - top - bottom;
    const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
    const int vAlign = text->property("verticalAlignment").toInt();
    qreal x = left;
    if (hAlign & Qt::AlignRight)
        x += roomX - width;
    else if (hAlign & Qt::AlignHCenter)
        x += (roomX - width) / 2;
    qreal y = top;
    if (vAlign & Qt::AlignBottom)
        y += roomY - height;
    else if (vAlign & Qt::AlignVCenter)
        y += (roomY - height) / 2;
    const QFontMetricsF metrics(drawnFont(text));
    // Fields show their display text (a password's stars); Text items have none.
    const QVariant display = text->property("displayText");
    const QString shown = display.isValid() ? display.toString() : text->property("text").toString();
    if (text->property("lineCount").toInt() <= 1 && !shown.contains(QLatin1Char('\n'))) {
        const QRectF glyphs = metrics.tightBoundingRect(shown);
        return QRectF(x, text->baselineOffset() + glyphs.top(), width, glyphs.height());
    }
    if (isPlainText(text, shown)) {
        QRectF glyphs;
        for (const QRectF& line : linesInk(text, shown, left, roomX))
            glyphs |= line;
        if (!glyphs.isEmpty())
            return QRectF(x, glyphs.top(), width, glyphs.height());
    }
    const qreal capGap = std::clamp(metrics.ascent() - metrics.capHeight(), qreal(0), height);
    return QRectF(x, y + capGap, width, height - capGap);
}

// The ink of each line of a plain Text item of more lines, in its own
// coordinates; empty for any other item.
QVector<QRectF> textLineInks(const QQuickItem* text)
{
    const QString shown = text->property("text").toString();
    if (!isPlainText(text, shown) || (text->property("lineCount").toInt() <= 1 && !shown.contains(QLatin1Char('\n'))))
        return {};
    const qreal left = text->property("leftPadding").toReal();
    const qreal roomX = text->width() - left - text->property("rightPadding").toReal();
    return linesInk(text, shown, left, roomX);
}

// A text wider than its item, or whose ink reaches above or below it.
void checkTextFits(QQuickItem* text, QStringList& problems)
{
    const qreal left = text->property("leftPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    const qreal width = text->property("contentWidth").toReal();
    const qreal roomX = text->width() - left - right;
    if (width > roomX + kSlack)
        problems << QStringLiteral("text %1 is %2 px wide in an item of %3 px and not elided")
                        .arg(describe(text))
                        .arg(qRound(width))
                        .arg(qRound(roomX));
    const QRectF ink = textInk(text);
    if (ink.top() < top - kSlack || ink.bottom() > text->height() - bottom + kSlack)
        problems << QStringLiteral("text %1 is %2 px high in an item of %3 px")
                        .arg(describe(text))
                        .arg(qRound(ink.height()))
                        .arg(qRound(text->height() - top - bottom));
}

// The part of a picture file that is not fully transparent, in pixels of
// the file, and the file's size; remembered per file. Empty when it cannot
// be read.
struct PictureInk
{
    QRect ink;
    QSize size;
};

PictureInk pictureInk(const QUrl& source)
{
    static std::map<QString, PictureInk> known;
    const QString key = source.toString();
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    const QString path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                         : source.isLocalFile()                  ? source.toLocalFile()
                                                                 : QString();
    PictureInk out;
    QImageReader reader(path);
    const QImage image = path.isEmpty() ? QImage() : reader.read().convertToFormat(QImage::Format_ARGB32);
    if (!image.isNull()) {
        out.size = image.size();
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        }
        if (right >= 0)
            out.ink = QRect(QPoint(left, top), QPoint(right, bottom));
    }
    known.emplace(key, out);
    return out;
}

// Where an Image or BorderImage draws ink, in its own coordinates: the
// painted area placed by its alignment, less the file's transparent margins
// (scaled with the picture; kept in pixels at a border image's borders).
QRectF pictureInkIn(const QQuickItem* picture)
{
    const QRectF whole(0, 0, picture->width(), picture->height());
    const PictureInk file = pictureInk(picture->property("source").toUrl());
    if (file.size.isEmpty())
        return whole;
    if (file.ink.isEmpty())
        return QRectF();
    if (picture->inherits("QQuickBorderImage"))
        return whole.adjusted(file.ink.left(), file.ink.top(), file.ink.right() + 1 - file.size.width(),
                              file.ink.bottom() + 1 - file.size.height());
    const int fill = picture->property("fillMode").toInt();
    constexpr int kStretch = 0, kFit = 1, kCrop = 2, kPad = 6;
    if (fill != kStretch && fill != kFit && fill != kCrop && fill != kPad)
        return whole; // tiled
    QRectF painted = whole;
    if (fill != kStretch) {
        const qreal width = picture->property("paintedWidth").toReal();
        const qreal height = picture->property("paintedHeight").toReal();
        const int hAlign = picture->property("horizontalAlignment").toInt();
        const int vAlign = picture->property("verticalAlignment").toInt();
        const qreal x = hAlign & Qt::AlignLeft    ? 0
                        : hAlign & Qt::AlignRight ? whole.width() - width
                                                  : (whole.width() - width) / 2;
        const qreal y = vAlign & Qt::AlignTop      ? 0
                        : vAlign & Qt::AlignBottom ? whole.height() - height
                                                   : (whole.height() - height) / 2;
        painted = QRectF(x, y, width, height);
    }
    const qreal sx = painted.width() / file.size.width();
    const qreal sy = painted.height() / file.size.height();
    return QRectF(painted.x() + file.ink.x() * sx, painted.y() + file.ink.y() * sy, file.ink.width() * sx,
                  file.ink.height() * sy);
}

// The texts a painted item draws: a paint engine that keeps each text's box
// (baseline position, ascent, descent and advance) and draws nothing.
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }

    struct Drawn
    {
        QString text;
        QRectF box;
    };
    const std::vector<Drawn>& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Dots per inch as an image of the same size has.
        const QImage image(m_size, QImage::Format_ARGB32);
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return image.widthMM();
        case PdmHeightMM:
            return image.heightMM();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
            return image.logicalDpiX();
        case PdmDpiY:
            return image.logicalDpiY();
        case PdmPhysicalDpiX:
            return image.physicalDpiX();
        case PdmPhysicalDpiY:
            return image.physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        Type type() const override { return User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // From the top of the highest glyph to the bottom of the lowest.
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            const QRectF glyphs = QFontMetricsF(item.font()).tightBoundingRect(item.text());
            const QRectF local(at.x(), at.y() + glyphs.top(), item.width(), glyphs.height());
            texts.push_back({item.text(), m_transform.mapRect(local)});
        }
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawLines(const QLineF*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}

        std::vector<Drawn> texts;

    private:
        QTransform m_transform;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// The labels of the chart's axes by side (left, top, right, bottom): the
// scales on one side read as one axis.
std::map<int, std::vector<std::string>> axisLabels(model::ChartModel& model)
{
    std::map<int, std::vector<std::string>> out;
    auto chart = model.lockChart();
    for (const auto& scale : chart->scales()) {
        const qdchart::Scale* fixed = dynamic_cast<const qdchart::Scale*>(scale.get());
        if (const auto* automatic = dynamic_cast<const qdchart::AutoScale*>(scale.get()))
            fixed = automatic->inner();
        if (fixed == nullptr)
            continue;
        const int side = fixed->position() >= qdchart::kSideLeft && fixed->position() <= qdchart::kSideRight
                             ? fixed->position()
                             : qdchart::kSideBottom;
        for (const qdchart::StringLabel& label : fixed->labels())
            out[side].push_back(label.text);
    }
    return out;
}

class Walk
{
public:
    explicit Walk(QQuickWindow* window) : m_window(QRectF(QPointF(0, 0), window->size())) {}

    void run(QQuickItem* root) { visit(root, m_window, nullptr, 1.0, 0); }

    std::vector<Entry> entries;
    QStringList problems;

private:
    void visit(QQuickItem* item, QRectF clip, QQuickItem* clipper, qreal opacity, int layer)
    {
        if (!item->isVisible())
            return;
        opacity *= item->opacity();
        if (opacity <= 0.01)
            return;
        // A scroll bar of a view that has nothing to scroll shows no handle.
        if (item->inherits("QQuickScrollBar") && item->property("size").toReal() >= 1.0)
            return;
        const QRectF bounds = sceneRect(item, QRectF(0, 0, item->width(), item->height()));
        if (item->clip()) {
            clip = clip.intersected(bounds);
            clipper = item;
        }
        // Painted as Qt Quick paints: children below zero z first, then the
        // item, then the others, each group by z in child order.
        QList<QQuickItem*> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
        auto child = children.cbegin();
        for (; child != children.cend() && (*child)->z() < 0; ++child)
            visitChild(item, *child, clip, clipper, opacity, layer);
        add(item, bounds, clip, clipper, opacity, layer);
        for (; child != children.cend(); ++child)
            visitChild(item, *child, clip, clipper, opacity, layer);
    }

    void visitChild(QQuickItem* parent, QQuickItem* child, const QRectF& clip, QQuickItem* clipper,
                    qreal opacity, int layer)
    {
        if (!parent->inherits("QQuickOverlay")) {
            if (!isSpareDelegate(parent, child))
                visit(child, clip, clipper, opacity, layer);
            return;
        }
        // The overlay holds the open popups, each a layer, and the dimmers
        // of the modal ones.
        if (child->inherits("QQuickPopupItem")) {
            visit(child, clip, clipper, opacity, ++m_layers);
        } else if (child->isVisible()) {
            Entry dimmer;
            dimmer.item = child;
            dimmer.kind = Kind::Cover;
            dimmer.bounds = dimmer.drawn = sceneRect(child, QRectF(0, 0, child->width(), child->height()));
            dimmer.clip = clip;
            dimmer.layer = m_layers;
            dimmer.order = int(entries.size());
            const int alpha =
                child->inherits("QQuickRectangle") ? child->property("color").value<QColor>().alpha() : 0;
            dimmer.opaque = opacity * child->opacity() >= 0.99 && alpha == 255;
            dimmer.dims = alpha > 0;
            entries.push_back(dimmer);
        }
    }

    void add(QQuickItem* item, const QRectF& bounds, const QRectF& clip, QQuickItem* clipper, qreal opacity,
             int layer)
    {
        Entry entry;
        entry.item = item;
        entry.bounds = entry.drawn = bounds;
        entry.clip = clip;
        entry.clipper = clipper;
        entry.layer = layer;
        entry.name = describe(item);
        entry.control = controlAround(item);
        if (item->inherits("QQuickText") || isTextField(item)) {
            if (item->property("text").toString().isEmpty() ||
                item->property("color").value<QColor>().alpha() == 0)
                return;
            entry.kind = Kind::Text;
            // A field scrolls its text inside itself.
            entry.drawn = sceneRect(item, textInk(item));
            for (const QRectF& line : textLineInks(item))
                entry.lines << sceneRect(item, line);
            if (isTextField(item))
                entry.drawn = entry.drawn.intersected(bounds);
        } else if (isControl(item)) {
            entry.kind = Kind::Control;
        } else if (item->inherits("QQuickImage") || item->inherits("QQuickBorderImage")) {
            if (item->property("status").toInt() != 1 /* Ready */)
                return;
            entry.kind = Kind::Picture;
            entry.bounds = entry.drawn = sceneRect(item, pictureInkIn(item));
        } else if (item->inherits("QQuickRectangle")) {
            const QColor colour = item->property("color").value<QColor>();
            // A gradient object or a preset number.
            const QJSValue fill = item->property("gradient").value<QJSValue>();
            const bool gradient =
                (fill.isQObject() && fill.toQObject() != nullptr) || (fill.isNumber() && fill.toInt() != 0);
            // An untouched border (1 pixel, black) is not drawn.
            const QObject* pen = item->property("border").value<QObject*>();
            const qreal penWidth = pen != nullptr ? pen->property("width").toReal() : 0;
            const QColor penColour = pen != nullptr ? pen->property("color").value<QColor>() : QColor();
            const bool border =
                penWidth > 0 && penColour.alpha() > 0 && (penWidth != 1 || penColour != Qt::black);
            if (colour.alpha() == 0 && !gradient && !border)
                return;
            entry.kind = Kind::Fill;
            entry.opaque = !gradient && colour.alpha() == 255 && opacity >= 0.99;
        } else {
            if (auto* painted = qobject_cast<QQuickPaintedItem*>(item))
                addPainted(painted, bounds, clip, clipper, layer);
            return;
        }
        if (entry.kind != Kind::Text && (entry.bounds.width() <= 0 || entry.bounds.height() <= 0))
            return;
        entry.order = int(entries.size());
        entries.push_back(entry);
    }

    // The texts a painted item draws (a chart's titles and axis labels) take
    // part as texts of the item's layer; a chart's axes show each label once.
    void addPainted(QQuickPaintedItem* painted, const QRectF& bounds, const QRectF& clip, QQuickItem* clipper,
                    int layer)
    {
        if (painted->width() <= 0 || painted->height() <= 0)
            return;
        auto* chart = qobject_cast<model::ChartModel*>(painted->property("model").value<QObject*>());
        if (chart != nullptr) {
            static const char* const kSides[] = {"left", "top", "right", "bottom"};
            for (const auto& [side, labels] : axisLabels(*chart)) {
                std::map<std::string, int> seen;
                for (const std::string& label : labels)
                    if (!label.empty() && ++seen[label] == 2)
                        problems << QStringLiteral("chart %1: the %2 axis shows %3 twice")
                                        .arg(describe(painted), QLatin1String(kSides[side]),
                                             quoted(QString::fromStdString(label)));
            }
        }
        TextRecorder recorder(painted->size().toSize());
        {
            QPainter painter(&recorder);
            painted->paint(&painter);
        }
        const QRectF own = clip.intersected(bounds);
        for (const TextRecorder::Drawn& drawn : recorder.texts()) {
            if (drawn.text.trimmed().isEmpty())
                continue;
            Entry entry;
            entry.item = painted;
            entry.kind = Kind::Text;
            entry.painted = true;
            entry.bounds = entry.drawn = sceneRect(painted, drawn.box);
            entry.clip = own;
            entry.clipper = painted;
            entry.layer = layer;
            entry.order = int(entries.size());
            entry.name =
                QStringLiteral("chart text %1 of %2").arg(quoted(drawn.text), describe(painted, QString("")));
            entries.push_back(entry);
        }
    }

    QRectF m_window;
    int m_layers = 0;
};

// Whether the inks of two entries (a text of more lines by its lines) cross,
// the first's grown up and down by the gap.
bool inksCross(const Entry& a, const Entry& b, qreal gap)
{
    const QVector<QRectF> partsA = a.lines.isEmpty() ? QVector<QRectF>{a.drawn} : a.lines;
    const QVector<QRectF> partsB = b.lines.isEmpty() ? QVector<QRectF>{b.drawn} : b.lines;
    for (const QRectF& partA : partsA)
        for (const QRectF& partB : partsB)
            if (cross(partA.intersected(a.clip).adjusted(0, -gap, 0, gap), partB.intersected(b.clip)))
                return true;
    return false;
}

} // namespace

QStringList layoutProblems(QQuickWindow* window, const QSize& screen)
{
    if (window == nullptr)
        return {QStringLiteral("no window")};
    Walk walk(window);
    if (window->size() != screen)
        walk.problems << QStringLiteral("the window is %1 x %2, not the screen's %3 x %4")
                             .arg(window->width())
                             .arg(window->height())
                             .arg(screen.width())
                             .arg(screen.height());
    walk.run(window->contentItem());
    std::vector<Entry>& all = walk.entries;

    // Not seen: outside the window or a clipping ancestor, or under a later
    // opaque item. Within a layer an opaque item that hides a text, control
    // or picture must hide the whole sibling branch it lies in (a screen
    // over another); hiding a part of a branch (a row of a list) is a fault.
    for (Entry& entry : all) {
        if (!entry.drawn.intersects(entry.clip))
            entry.hidden = true;
        for (const Entry& over : all) {
            if (entry.hidden || !over.opaque || over.order <= entry.order ||
                isAncestor(entry.item, over.item) ||
                !inside(entry.drawn.intersected(entry.clip), over.drawn.intersected(over.clip)))
                continue;
            entry.hidden = true;
            const QQuickItem* branch =
                over.layer == entry.layer ? branchBelowCommonAncestor(entry.item, over.item) : nullptr;
            if (branch != nullptr && entry.kind != Kind::Fill && entry.kind != Kind::Cover &&
                !inside(sceneRect(branch, QRectF(0, 0, branch->width(), branch->height()))
                            .intersected(entry.clip),
                        over.drawn.intersected(over.clip)))
                walk.problems << QStringLiteral("%1 %2 hides %3 %4")
                                     .arg(over.name, box(over.drawn), entry.name, box(entry.drawn));
        }
    }

    QStringList& problems = walk.problems;
    for (const Entry& entry : all) {
        if (entry.hidden || entry.kind == Kind::Cover)
            continue;
        if (entry.kind == Kind::Text && entry.item->inherits("QQuickText"))
            checkTextFits(entry.item, problems);
        // A control's parts are placed, not its touch area; a text's ink.
        const QRectF placed = entry.kind == Kind::Text ? entry.drawn : entry.bounds;
        if (entry.kind != Kind::Control && !inside(placed, entry.clip))
            problems << QStringLiteral("%1 %2 lies outside %3")
                            .arg(entry.name, box(placed),
                                 entry.clipper == nullptr ? QStringLiteral("the window")
                                                          : QStringLiteral("its clipping parent ") +
                                                                describe(entry.clipper, QString("")));
    }

    for (size_t i = 0; i < all.size(); ++i) {
        const Entry& a = all[i];
        if (a.hidden || (a.kind != Kind::Text && a.kind != Kind::Picture))
            continue;
        const QRectF inkA = a.drawn.intersected(a.clip);
        for (size_t j = 0; j < all.size(); ++j) {
            const Entry& b = all[j];
            if (j == i || b.hidden || b.layer != a.layer || b.kind == Kind::Fill || b.kind == Kind::Cover)
                continue;
            if (b.item != a.item && (isAncestor(b.item, a.item) || isAncestor(a.item, b.item)))
                continue;
            const QRectF inkB = b.drawn.intersected(b.clip);
            if (!inksCross(a, b, 0)) {
                // A painted item's texts one above the other (a chart's
                // axis labels, one axis's first label at the corner over
                // the other's) need a gap; so do the texts and pictures of
                // one control (a cell's name over its value or its yes/no
                // picture).
                if (!inksCross(a, b, kStackedGap))
                    continue;
                const bool painted = a.painted && b.painted && a.item == b.item;
                const bool oneControl = a.control != nullptr && a.control == b.control && !a.painted && !b.painted;
                if ((painted || oneControl) && b.kind == Kind::Text && a.kind == Kind::Text && j > i)
                    problems << QStringLiteral("texts run together: %1 %2 and %3 %4")
                                    .arg(a.name, box(a.drawn), b.name, box(b.drawn));
                // A rule or shadow along the control's edge underlines the
                // text; an icon is narrower.
                else if (oneControl && a.kind == Kind::Text && b.kind == Kind::Picture &&
                         !(inkB.left() <= inkA.left() && inkB.right() >= inkA.right()))
                    problems << QStringLiteral("picture %1 %2 touches text %3 %4")
                                    .arg(b.name, box(b.drawn), a.name, box(a.drawn));
                continue;
            }
            if (a.kind == Kind::Text) {
                if (b.kind == Kind::Text && j < i)
                    continue; // each pair once
                if (b.kind == Kind::Picture && b.order < a.order)
                    continue; // a caption on a picture
                if (b.kind == Kind::Text)
                    problems << QStringLiteral("texts overlap: %1 %2 and %3 %4")
                                    .arg(a.name, box(a.drawn), b.name, box(b.drawn));
                else if (b.kind == Kind::Picture)
                    problems << QStringLiteral("picture %1 %2 lies over text %3 %4")
                                    .arg(b.name, box(b.drawn), a.name, box(a.drawn));
                else
                    problems << QStringLiteral("text %1 %2 overlaps control %3 %4")
                                    .arg(a.name, box(a.drawn), b.name, box(b.drawn));
                continue;
            }
            // A picture on another lies inside it (an icon on a background)
            // or shares its parent (a badge on an icon, one artwork); one
            // that reaches partly over a picture of another part collides.
            if (b.kind != Kind::Picture || j < i || a.item->parentItem() == b.item->parentItem() ||
                inside(inkA, inkB) || inside(inkB, inkA))
                continue;
            problems << QStringLiteral("pictures overlap: %1 %2 and %3 %4")
                            .arg(a.name, box(a.drawn), b.name, box(b.drawn));
        }
    }
    // A popup's text or picture that lies on no opaque face of its popup
    // (a bare spinner) floats over what lies below: a text of a lower layer
    // under it collides with it, unless a dimmer shades that text.
    auto onFace = [&all](const Entry& item) {
        return std::any_of(all.begin(), all.end(), [&item](const Entry& face) {
            return face.layer == item.layer && face.opaque && face.order < item.order &&
                   inside(item.drawn.intersected(item.clip), face.drawn.intersected(face.clip));
        });
    };
    for (const Entry& above : all) {
        if (above.hidden || above.layer == 0 || (above.kind != Kind::Text && above.kind != Kind::Picture) ||
            onFace(above))
            continue;
        const auto shaded = [&all, &above](const Entry& below) {
            return std::any_of(all.begin(), all.end(), [&](const Entry& dimmer) {
                return dimmer.dims && dimmer.order > below.order && dimmer.order < above.order &&
                       inside(below.drawn.intersected(below.clip), dimmer.drawn.intersected(dimmer.clip));
            });
        };
        for (const Entry& below : all)
            if (!below.hidden && below.kind == Kind::Text && below.layer < above.layer &&
                inksCross(below, above, 0) &&
                !shaded(below))
                problems << QStringLiteral("%1 %2 of a popup lies bare over text %3 %4")
                                .arg(above.name, box(above.drawn), below.name, box(below.drawn));
    }
    problems.removeDuplicates();
    return problems;
}

} // namespace testsupport
