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
        QDirIterator it(QStringLiteral(BRELANTIS_SOURCE_DIR "/") + folder, QDir::Files,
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
        ASSERT_TRUE(url.startsWith("qrc:///icons/")) << name.toStdString();
        EXPECT_FALSE(QImage(":" + url.mid(6)).isNull()) << name.toStdString() << " " << url.toStdString();
    }
    EXPECT_GT(names.size(), 100u);

    const QRegularExpression use(QStringLiteral(R"(\bImages\.([A-Za-z_][A-Za-z0-9_]*))"));
    for (const auto& [path, text] : sourceTexts({"qml"}, {".qml", ".js"}))
        for (auto it = use.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(names.count(name)) << path.toStdString() << ": Images." << name.toStdString();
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

TEST(Shell, AnOpenOptionListFollowsALanguageSwitch)
{
    testsupport::guiApplication();
    hmi::initQmlResources();
    hmitest::TestCatalogueTranslator ui;
    util::NonTranslationStr fixedTexts;
    ASSERT_TRUE(ui.loadLanguage(translator::TranslatorBase::ELanguage::kEnglish));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty("_uvtr", &ui);
    engine.rootContext()->setContextProperty("_nonuvtr", &fixedTexts);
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
