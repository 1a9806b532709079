// The application shell: the main window, the style singletons and the icons
// that the pages and the program bind by name.

#include "hmi/QmlTypes.h"
#include "hmi_rig.h"
#include "support/testsupport.h"
#include "util/NonTranslationStr.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextStream>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Every file below the folders of the source tree whose name ends in one of
// the endings, with its text.
std::map<QString, QString> sourceTexts(const QStringList& folders, const QStringList& endings)
{
    std::map<QString, QString> texts;
    for (const QString& folder : folders) {
        QDirIterator it(QString::fromStdString(testsupport::sourcePath(folder.toStdString())), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!std::any_of(endings.begin(), endings.end(),
                             [&](const QString& e) { return path.endsWith(e); }))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                texts[path] = QString::fromUtf8(file.readAll());
        }
    }
    return texts;
}

// The Images singleton as the pages see it.
QObject* createImages(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick 2.12\nimport \"qrc:/Style\"\nQtObject { property QtObject images: Images }\n",
        QUrl(QStringLiteral("qrc:/shell_test.qml")));
    QObject* holder = component.create();
    EXPECT_NE(holder, nullptr) << component.errorString().toStdString();
    if (holder != nullptr)
        holder->setParent(&engine);
    return holder == nullptr ? nullptr : holder->property("images").value<QObject*>();
}

} // namespace

TEST(Shell, EveryIconThatTheCodeNamesIsInTheBuiltResource)
{
    hmi::initQmlResources();
    QStringList icons;
    for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files); it.hasNext();)
        icons << it.next().mid(QStringLiteral(":/icons/").size());
    ASSERT_FALSE(icons.isEmpty());

    // A literal ending in ".png" names a file; any other names the start of
    // the files of a family (states, numbers).
    const QRegularExpression literal(QStringLiteral(R"(qrc:///icons/([A-Za-z0-9_]+)(\.png)?)"));
    int checked = 0;
    for (const auto& [path, text] : sourceTexts({"qml", "app"}, {".qml", ".js", ".cpp", ".h"})) {
        for (auto it = literal.globalMatch(text); it.hasNext(); ++checked) {
            const auto match = it.next();
            const QString name = match.captured(1);
            if (match.capturedLength(2) > 0)
                EXPECT_TRUE(icons.contains(name + ".png"))
                    << path.toStdString() << ": " << name.toStdString();
            else
                EXPECT_TRUE(std::any_of(icons.begin(), icons.end(),
                                        [&](const QString& f) { return f.startsWith(name); }))
                    << path.toStdString() << ": no image starts with " << name.toStdString();
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(Shell, EveryImagesPropertyLoadsAndEveryNameThePagesUseExists)
{
    testsupport::guiApplication();
    hmi::initQmlResources();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject* images = createImages(engine);
    ASSERT_NE(images, nullptr);

    std::set<QString> names;
    const QMetaObject* meta = images->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        names.insert(name);
        const QString url = images->property(meta->property(i).name()).toString();
        const bool animated = url.startsWith("qrc:///animatedImages/");
        ASSERT_TRUE(animated || url.startsWith("qrc:///icons/")) << name.toStdString();
        QImageReader reader(":" + url.mid(6));
        EXPECT_FALSE(reader.read().isNull()) << name.toStdString() << " " << url.toStdString();
        if (animated) { // a GIF that turns in several frames
            EXPECT_GT(reader.imageCount(), 1) << name.toStdString();
        }
    }
    EXPECT_GT(names.size(), 100u);

    const QRegularExpression use(QStringLiteral(R"(\bImages\.([A-Za-z_][A-Za-z0-9_]*))"));
    for (const auto& [path, text] : sourceTexts({"qml"}, {".qml", ".js"}))
        for (auto it = use.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(names.count(name)) << path.toStdString() << ": Images." << name.toStdString();
        }
}

TEST(Shell, TheStartButtonsNameTheirStepInAReadableSize)
{
    testsupport::guiApplication();
    hmi::initQmlResources();
    // The lowest run of rows with dark ink in the middle columns inside the
    // circle: the step's letter or digit under the triangle, which the
    // 85-pixel picture draws in a 61-pixel circle.
    const auto labelHeight = [](const QImage& image) {
        int run = 0;
        int last = 0;
        for (int y = image.height() * 30 / 100; y < image.height() * 80 / 100; ++y) {
            bool ink = false;
            for (int x = image.width() * 40 / 100; x < image.width() * 60 / 100 && !ink; ++x) {
                const QColor c = image.pixelColor(x, y);
                ink = c.alpha() > 128 && c.lightness() < 128;
            }
            run = ink ? run + 1 : 0;
            if (ink)
                last = run;
        }
        return last;
    };
    for (const char* name : {"functionButton_StartSample1_Normal", "functionButton_StartSample4_Normal",
                             "functionButton_StartA_Normal", "functionButton_Small_StartZero_Normal",
                             "functionButton_Spectro_Sample_Start_Normal"}) {
        const QImage image(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_GE(labelHeight(image), 10) << name;
    }
}

TEST(Shell, TheMainWindowIsAFixedScreenWithItsStylesLoaded)
{
    hmitest::HmiRig rig;
    QQuickWindow* window = rig.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(480, 272));
    EXPECT_EQ(window->minimumSize(), QSize(480, 272));
    EXPECT_EQ(window->maximumSize(), QSize(480, 272));
    EXPECT_EQ(window->position(), QPoint(10, 100));
    EXPECT_EQ(window->color(), QColor("#CCDDFF"));
    EXPECT_TRUE(testsupport::saveWindowScreenshot(window, "shell", "main"));
}

TEST(Shell, EveryStyleSingletonLoadsWithoutWarnings)
{
    hmitest::HmiRig rig;
    std::vector<std::string> warnings;
    static std::vector<std::string>* sink = nullptr;
    sink = &warnings;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                sink->push_back(text.toStdString());
        });
    QQmlComponent component(rig.engine());
    component.setData(
        "import QtQuick 2.12\nimport \"qrc:/Style\"\nQtObject {\n"
        "  property var all: [Fonts, Images, Colors, Layouts, StringFileds, Buttons, Constants,\n"
        "                     EnumTypes, Lists, ListTableHeaders, HelpTextFields, Popups]\n"
        "  property int exportLong: EnumTypes.Long\n"
        "  property string help: HelpTextFields.methodNameHelpText\n"
        "  property int otherRowHeight: Lists.otherStyle.rowHeight\n"
        "  property int actionButtonWidth: Layouts.actionButtonWidth\n"
        "}\n",
        QUrl(QStringLiteral("qrc:/styles_test.qml")));
    std::unique_ptr<QObject> styles(component.create(rig.engine()->rootContext()));
    qInstallMessageHandler(previous);
    ASSERT_NE(styles, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(styles->property("all").toList().size(), 12);
    EXPECT_EQ(styles->property("exportLong").toInt(), 2);
    EXPECT_EQ(styles->property("help").toString(), "Name of the method, as shown in the method list.");
    EXPECT_EQ(styles->property("otherRowHeight").toInt(), 44);
    EXPECT_EQ(styles->property("actionButtonWidth").toInt(), 95);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

namespace {

// An engine with the program's resources and the two text sources the
// style singletons read.
void withTexts(QQmlApplicationEngine& engine, translator::UVTranslator& ui,
               util::NonTranslationStr& fixedTexts)
{
    hmi::initQmlResources();
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty("_uvtr", &ui);
    engine.rootContext()->setContextProperty("_nonuvtr", &fixedTexts);
}

} // namespace

TEST(Shell, AnOpenOptionListFollowsALanguageSwitch)
{
    testsupport::guiApplication();
    hmitest::TestCatalogueTranslator ui;
    util::NonTranslationStr fixedTexts;
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
    QQmlApplicationEngine engine;
    withTexts(engine, ui, fixedTexts);
    engine.loadData("import QtQuick 2.12\nimport \"qrc:/Style\"\n"
                    "ListView { model: ListModels.sampleIDListModel; delegate: Text { text: value } }\n",
                    QUrl(QStringLiteral("qrc:/options_test.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* list = engine.rootObjects().first()->property("model").value<QAbstractItemModel*>();
    ASSERT_NE(list, nullptr);
    const int value = list->roleNames().key("value");
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->index(1, 0).data(value).toString(), "Fixed");
    QSignalSpy reset(list, &QAbstractItemModel::modelReset);

    ui.prefix = "tst";
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kGerman));
    EXPECT_EQ(list->index(1, 0).data(value).toString(), "Fest");
    EXPECT_EQ(reset.count(), 0); // the rows stayed, their texts changed
}

TEST(Shell, EveryOptionListHasItsRowsAndNoEmptyText)
{
    testsupport::guiApplication();
    translator::UVTranslator ui(false);
    util::NonTranslationStr fixedTexts;
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
    QQmlApplicationEngine engine;
    withTexts(engine, ui, fixedTexts);
    engine.loadData("import QtQuick 2.12\nimport \"qrc:/Style\"\n"
                    "QtObject {\n"
                    "  function texts(name) {\n"
                    "    const list = ListModels[name]; const out = []\n"
                    "    for (let i = 0; list && i < list.count; ++i) out.push(String(list.get(i).value))\n"
                    "    return out\n"
                    "  }\n"
                    "}\n",
                    QUrl(QStringLiteral("qrc:/options_count_test.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    QObject* lists = engine.rootObjects().first();
    const std::pair<const char*, int> expected[] = {
        {"exportToUsbListModel", 3},
        {"printOutListModel", 3},
        {"sampleIDListModel", 3},
        {"photometricUnitListModel", 3},
        {"waveLengthsListModel", 5},
        {"decimalsAListModel", 5},
        {"decimalsTListModel", 3},
        {"pathLengthListModel", 2},
        {"pathLengthFixedListModel", 13},
        {"colorScaleListModelForEV", 25},
        {"colorScaleListModelForEUV", 30},
        {"weightListModel", 3},
        {"illuminantListModel", 3},
        {"yellownessIlluminantListModel", 2},
        {"observerListModel", 2},
        {"stepSizeListModel", 3},
        {"colorWavelengthRangeListModel", 2},
        {"colorUnitListModel", 3},
        {"scanSpeedListModel", 3},
        {"step_nmListModel", 5},
        {"scanUnitListModel", 2},
        {"peaksValleysListModel", 4},
        {"sensitivityListModel", 3},
        {"quantificationCalibListModel", 2},
        {"curveTypeListModel", 3},
        {"dateFormatListModel", 3},
        {"timeFormatListModel", 2},
        {"lampSleepListModel", 5},
        {"performanceTestNoiseListModel", 2},
        {"performanceTestDriftListModel", 2},
        {"selectLanguageListModel", 14},
        {"selectVISAdjustmentListModel", 2},
        {"selectUVAdjustmentListModel", 1},
        {"fwUpdateWithSpectroListModel", 3},
        {"fwUpdateWithoutSpectroListModel", 2},
        {"performanceTestWavelengthEUVListModel", 3},
        {"performanceTestWavelengthCommonListModel", 1},
    };
    for (const auto& [name, count] : expected) {
        QVariant texts;
        ASSERT_TRUE(
            QMetaObject::invokeMethod(lists, "texts", Q_RETURN_ARG(QVariant, texts), Q_ARG(QVariant, name)));
        const QStringList shown = texts.toStringList();
        EXPECT_EQ(shown.size(), count) << name;
        for (const QString& text : shown)
            EXPECT_FALSE(text.isEmpty() || text == "undefined") << name;
        EXPECT_EQ(shown.size(), QSet<QString>(shown.begin(), shown.end()).size()) << name << ": texts repeat";
    }
}

namespace {

// What the control panel calls, recorded.
class ControlPanelStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int instrumentType MEMBER instrumentType CONSTANT)
    Q_PROPERTY(int pathLength MEMBER pathLength CONSTANT)
public:
    int instrumentType = 0;
    int pathLength = 1;
    QStringList calls;
    Q_INVOKABLE void setLidCloseStatus(bool on) { calls << QString("lid %1").arg(on); }
    Q_INVOKABLE void setInstrumentType(int type) { calls << QString("type %1").arg(type); }
    Q_INVOKABLE void setPathLength(int index) { calls << QString("path %1").arg(index); }
    Q_INVOKABLE void setResult3(const QString& text) { calls << "result3 " + text; }
};

} // namespace

TEST(Shell, TheControlPanelSetsStatesThroughItsContext)
{
    testsupport::guiApplication();
    hmi::initQmlResources();
    ControlPanelStandIn control;
    util::NonTranslationStr fixedTexts;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty("_control_panel_context", &control);
    engine.rootContext()->setContextProperty("_nonuvtr", &fixedTexts);
    engine.load(QUrl(QStringLiteral("qrc:/maincontrol.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Control Panel");
    EXPECT_EQ(window->geometry(), QRect(490, 100, 690, 272));
    // The panel starts on the context's values.
    EXPECT_EQ(testsupport::findObject(window, "instrumentType")->property("currentIndex").toInt(), 0);
    QObject* path = testsupport::findObject(window, "pathLength");
    EXPECT_EQ(path->property("currentIndex").toInt(), 1);
    EXPECT_FALSE(path->property("enabled").toBool());
    testsupport::settle(); // the selectors hand their first index on
    control.calls.clear();

    QObject* lid = testsupport::findObject(window, "lidStatus");
    lid->setProperty("checked", true);
    QMetaObject::invokeMethod(lid, "toggled");
    EXPECT_TRUE(path->property("enabled").toBool()); // an open lid lets the path length be set
    path->setProperty("currentIndex", 4);
    testsupport::settle();
    QObject* result3 = testsupport::findObject(window, "result3");
    result3->setProperty("text", "0.25");
    QMetaObject::invokeMethod(result3, "editingFinished");
    EXPECT_EQ(control.calls, QStringList({"lid 1", "path 4", "result3 0.25"}));
    // A window of its own beside the screen, wider than it.
    EXPECT_TRUE(testsupport::saveWindowScreenshot(window, "shell", "maincontrol", window->size()));
}

#include "shell_test.moc"
