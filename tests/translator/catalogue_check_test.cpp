// The catalogue checker (tools/catalogue-check) run on catalogues a test writes.

#include "support/testsupport.h"
#include "translator/CatalogueFile.h"
#include "translator/KeyTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct CheckRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// A German catalogue built from the English one, each entry passed through edit.
class CatalogueCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(translator::readCatalogue(
            QString::fromStdString(testsupport::sourcePath("qml/translations/yex_en.ts")), english));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(testsupport::sourcePath("qml/translations/yex_en.ts")),
                                folder() + "/yex_en.ts"));
    }

    QString folder() const { return QString::fromStdString(dir.path()).chopped(1); }

    // Writes yex_de.ts: every English entry finished and passed through edit
    // (which may drop it by returning false), then the extra entries.
    void writeGerman(const std::function<bool(const QString& key, translator::CatalogueEntry&)>& edit,
                     const translator::Catalogue& extra = {})
    {
        QSaveFile file(folder() + "/yex_de.ts");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QXmlStreamWriter xml(&file);
        xml.writeStartDocument();
        xml.writeStartElement("TS");
        xml.writeStartElement("context");
        auto write = [&xml](const QString& key, const translator::CatalogueEntry& entry) {
            xml.writeStartElement("message");
            if (!entry.forms.isEmpty())
                xml.writeAttribute("numerus", "yes");
            xml.writeTextElement("source", key);
            xml.writeStartElement("translation");
            if (entry.unfinished)
                xml.writeAttribute("type", "unfinished");
            if (entry.forms.isEmpty())
                xml.writeCharacters(entry.text);
            for (const QString& form : entry.forms)
                xml.writeTextElement("numerusform", form);
            xml.writeEndElement();
            xml.writeEndElement();
        };
        for (auto it = english.constBegin(); it != english.constEnd(); ++it) {
            translator::CatalogueEntry entry = it.value();
            if (edit(it.key(), entry))
                write(it.key(), entry);
        }
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            write(it.key(), it.value());
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        ASSERT_TRUE(file.commit());
    }

    // A glossary holding every English text with letters as the same term.
    void writeGlossaryOfEveryText()
    {
        ASSERT_TRUE(QDir(folder()).mkpath("glossary"));
        QString lines = "# every term the same as in English\n";
        for (const translator::CatalogueEntry& entry : english) {
            QString term = entry.text;
            term.replace('\\', "\\\\").replace('\n', "\\n").replace('\t', "\\t");
            if (!term.isEmpty() && !term.startsWith('#'))
                lines += term + '\t' + term + '\n';
        }
        ASSERT_TRUE(testsupport::writeFile(dir.file("glossary/de.tsv"), lines.toStdString()));
    }

    CheckRun check(const QStringList& extraArgs = {}, const QProcessEnvironment& environment =
                                                          QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromStdString(testsupport::programPath("catalogue-check")),
                      QStringList{"--language", "de"} + extraArgs + QStringList{folder()});
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The first key whose English text passes the test.
    QString keyWhere(const std::function<bool(const QString&)>& test) const
    {
        for (auto it = english.constBegin(); it != english.constEnd(); ++it)
            if (test(it.value().text))
                return it.key();
        return QString();
    }

    testsupport::TempDir dir;
    translator::Catalogue english;
};

TEST_F(CatalogueCheck, ACatalogueOfCheckedTermsIsClean)
{
    writeGlossaryOfEveryText();
    writeGerman([](const QString&, translator::CatalogueEntry&) { return true; });
    const CheckRun run = check();
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.out + run.err);
    EXPECT_TRUE(run.out.contains("de: clean")) << qPrintable(run.out);
}

TEST_F(CatalogueCheck, EachFaultIsReportedUnderItsKey)
{
    writeGlossaryOfEveryText();
    const QString withPlaceholder = keyWhere([](const QString& t) { return t.contains("%1"); });
    const QString withTag = keyWhere([](const QString& t) { return t == "Print"; });
    const QString withSpace = keyWhere([](const QString& t) { return t.endsWith(' ') || t.endsWith(':'); });
    ASSERT_FALSE(withPlaceholder.isEmpty());
    ASSERT_FALSE(withTag.isEmpty());
    ASSERT_FALSE(withSpace.isEmpty());
    const QString unfinished = "twf-6-popup-ok-button-text";
    const QString missing = "twf-7-popup-close-button-text";
    const QString tofu = "twf-7-popup-cancel-button-text";
    const QString untranslated = "vuviz_prompt_usb_stick_text";
    const QString wide = "vuviz_prompt_usb_stick_tabbar_text";
    // A text that follows a count, given one form where German has two.
    const QString counted = "vuviz_export_files_written_count_text";
    for (const QString& key : {unfinished, missing, tofu, untranslated, wide, counted})
        ASSERT_TRUE(english.contains(key)) << qPrintable(key);
    ASSERT_EQ(english.value(counted).forms.size(), 2);

    const QSet<QString> special{withPlaceholder, withTag, withSpace, unfinished, missing, tofu, untranslated, wide,
                                counted};
    // Two keys sharing one English text, translated two ways.
    QString shared;
    QString sharedTwin;
    for (auto a = english.constBegin(); a != english.constEnd() && shared.isEmpty(); ++a)
        for (auto b = a + 1; b != english.constEnd(); ++b)
            if (b.value().text == a.value().text && !special.contains(a.key()) && !special.contains(b.key())) {
                shared = a.key();
                sharedTwin = b.key();
                break;
            }
    ASSERT_FALSE(shared.isEmpty());
    writeGerman(
        [&](const QString& key, translator::CatalogueEntry& e) {
            if (key == missing)
                return false;
            if (key == unfinished)
                e.unfinished = true;
            if (key == withPlaceholder)
                e.text.replace("%1", "%3");
            if (key == withTag)
                e.text = "<b>" + e.text + "</b>";
            if (key == withSpace)
                e.text = e.text.trimmed() + "  ";
            if (key == tofu)
                e.text = QString("Abbrechen ") + QChar(0xE000);
            if (key == sharedTwin)
                e.text += "x";
            if (key == counted)
                e.forms = QStringList{e.forms.last()};
            return true;
        },
        translator::Catalogue{{"no-such-key", {"Alt", false}}});
    // The untranslated text, left in English, is no glossary term.
    QString glossary = QString::fromStdString(testsupport::readFile(dir.file("glossary/de.tsv")));
    const QString usbLine = english.value(untranslated).text;
    glossary.remove(usbLine + '\t' + usbLine + '\n');
    ASSERT_TRUE(testsupport::writeFile(dir.file("glossary/de.tsv"), glossary.toStdString()));
    // The tab-bar text shown 10 px wide in 20 px Noto Sans, in a folder of
    // places files as the page tests write them.
    ASSERT_TRUE(QDir(folder()).mkpath("places/home"));
    ASSERT_TRUE(testsupport::writeFile(dir.file("places/home/Home.tsv"), "vuviz_prompt_usb_stick_text\tNoto Sans\t16\t0\t900\t2\n"));
    ASSERT_TRUE(
        testsupport::writeFile(dir.file("places/home/Usb.tsv"), (wide + "\tNoto Sans\t20\t0\t10\t1\n").toStdString()));

    const CheckRun run = check({"--places", folder() + "/places"});
    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.err);
    const struct
    {
        QString key;
        QString kind;
    } expected[] = {{unfinished, "unfinished"},     {missing, "missing"},      {withPlaceholder, "placeholder"},
                    {withTag, "markup"},            {withSpace, "markup"},     {tofu, "glyph: U+E000"},
                    {untranslated, "english"},     {wide, "width"},
                    {counted, "plural: 1 forms, the language has 2"},
                    {"no-such-key", "stale"}};
    for (const auto& e : expected)
        EXPECT_TRUE(run.out.contains("de " + e.key + ": " + e.kind)) << qPrintable(e.key + " " + e.kind + "\n" + run.out);
    // Any key of that English text may hold the memory finding: the one
    // checked after another of them was translated otherwise.
    const QString memory = ": memory: \"" + english.value(shared).text + "\"";
    EXPECT_TRUE(run.out.contains(memory)) << qPrintable(run.out);
}

// A glossary term's short form stands only where a place of the key is too
// narrow for the full term: "Ergebnis" fits the results tab, "Ergebnisse"
// not the 40 px place of the other key.
TEST_F(CatalogueCheck, AShortFormWhereTheFullTermFitsEveryPlaceIsReported)
{
    writeGlossaryOfEveryText();
    const QString result = "vuviz_result_text";   // "Result"
    const QString results = "vuviz_results_text"; // "Results"
    ASSERT_EQ(english.value(result).text, "Result");
    ASSERT_EQ(english.value(results).text, "Results");
    QString glossary = QString::fromStdString(testsupport::readFile(dir.file("glossary/de.tsv")));
    glossary += "Result\tErgebnis\twritten out where it fits\tErg.\n"
                "Results\tErgebnisse\twritten out where it fits\tErgebn.\n";
    ASSERT_TRUE(testsupport::writeFile(dir.file("glossary/de.tsv"), glossary.toStdString()));
    writeGerman([&](const QString& key, translator::CatalogueEntry& e) {
        if (key == result)
            e.text = "Erg.";
        if (key == results)
            e.text = "Ergebn.";
        return true;
    });
    ASSERT_TRUE(testsupport::writeFile(dir.file("places.tsv"),
                                       (result + "\tNoto Sans\t18\t1\t181\t1\n" + results +
                                        "\tNoto Sans\t18\t1\t181\t1\n" + results + "\tNoto Sans\t18\t1\t40\t1\n")
                                           .toStdString()));
    const CheckRun run = check({"--places", folder() + "/places.tsv", "--kinds", "abbreviated"});
    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.out + run.err);
    EXPECT_TRUE(run.out.contains("de " + result + ": abbreviated: \"Erg.\" where \"Ergebnis\" fits every place"))
        << qPrintable(run.out);
    EXPECT_FALSE(run.out.contains(results + ":")) << qPrintable(run.out);
    // Without places the room is not known: nothing to say.
    EXPECT_EQ(check({"--kinds", "abbreviated"}).exitCode, 0);
}

// A term's short form inside a longer text is seen as well: where the text
// with the full term fits every place of the key (alone, wrapped as a
// wrapping place wraps it, or on its line among other keys).
TEST_F(CatalogueCheck, AShortFormWithinATextWhereTheFullTermFitsIsReported)
{
    const QString blankAndSample = "vuviz_blankandsample_text"; // "Blank and sample"
    const QString settings = "vuviz_settingsD_title_text";      // "Settings (%1)"
    const QString ok = "twf-6-popup-ok-button-text";
    ASSERT_EQ(english.value(blankAndSample).text, "Blank and sample");
    ASSERT_EQ(english.value(settings).text, "Settings (%1)");
    ASSERT_TRUE(english.contains(ok));
    const struct
    {
        QString key;
        QString text;
        QString places;
        bool reported;
    } cases[] = {
        {blankAndSample, "Blindw. und Probe", blankAndSample + "\tNoto Sans\t16\t0\t400\t1\n", true},
        // No room for the full term: the short form stands.
        {blankAndSample, "Blindw. und Probe", blankAndSample + "\tNoto Sans\t16\t0\t60\t1\n", false},
        // "Einstellungen (%1)" takes two lines of 110 px.
        {settings, "Einst. (%1)", settings + "\tNoto Sans\t14\t0\t110\t2\n", true},
        {settings, "Einst. (%1)", settings + "\tNoto Sans\t14\t0\t110\t1\n", false},
        // Shown only on its line among other keys.
        {blankAndSample, "Blindw. und Probe", blankAndSample + "+" + ok + "\tNoto Sans\t16\t0\t400\t2\n", true},
        {blankAndSample, "Blindw. und Probe", blankAndSample + "+" + ok + "\tNoto Sans\t16\t0\t60\t2\n", false},
    };
    for (const auto& c : cases) {
        writeGlossaryOfEveryText();
        QString glossary = QString::fromStdString(testsupport::readFile(dir.file("glossary/de.tsv")));
        glossary += "Blank\tBlindwert\twritten out where it fits\tBlindw.\n"
                    "Settings\tEinstellungen\twritten out where it fits\tEinst.\n";
        ASSERT_TRUE(testsupport::writeFile(dir.file("glossary/de.tsv"), glossary.toStdString()));
        writeGerman([&](const QString& key, translator::CatalogueEntry& e) {
            if (key == c.key)
                e.text = c.text;
            return true;
        });
        ASSERT_TRUE(testsupport::writeFile(dir.file("places.tsv"), c.places.toStdString()));
        const CheckRun run = check({"--places", folder() + "/places.tsv", "--kinds", "abbreviated"});
        EXPECT_EQ(run.exitCode, c.reported ? 1 : 0) << qPrintable(c.places + run.out + run.err);
        EXPECT_EQ(run.out.contains("de " + c.key + ": abbreviated: \"" + c.text.section(' ', 0, 0) + "\" in \"" +
                                   c.text + "\""),
                  c.reported)
            << qPrintable(c.places + run.out);
    }
}

// Thai lines break between words by the program's dictionary, which holds
// the loanwords the stock one splits ("พี|ค" of "พีค").
TEST_F(CatalogueCheck, ALineBreakInsideAWordIsReported)
{
    writeGlossaryOfEveryText();
    const QString key = "vuviz_tutorial_scan_page_content_text";
    ASSERT_TRUE(english.contains(key));
    const QString thai = QString::fromUtf8("หาพีคและวัลเลย์");
    writeGerman([&](const QString& k, translator::CatalogueEntry& e) {
        if (k == key)
            e.text = thai;
        return true;
    });
    const CheckRun own = check({"--kinds", "wordbreak"});
    EXPECT_EQ(own.exitCode, 0) << qPrintable(own.out + own.err);
    QProcessEnvironment stock = QProcessEnvironment::systemEnvironment();
    stock.insert("LIBTHAI_DICTDIR", "/usr/share/libthai");
    const CheckRun run = check({"--kinds", "wordbreak"}, stock);
    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.out + run.err);
    EXPECT_TRUE(run.out.contains("de " + key + ": wordbreak: a line may break inside a word: " +
                                 QString::fromUtf8("พี|ค")))
        << qPrintable(run.out);
}

// A word of the language's own list (Japanese has no dictionary: Qt may
// break between any two characters) stays whole only with word joiners
// between all its characters.
TEST_F(CatalogueCheck, AWordOfTheLanguagesListIsWholeOnlyWithWordJoiners)
{
    writeGlossaryOfEveryText();
    ASSERT_TRUE(testsupport::writeFile(dir.file("glossary/de.words"), "# whole words\n読取器\n"));
    const QString key = "vuviz_peripheral_innerbarcode_text";
    ASSERT_TRUE(english.contains(key));
    const struct
    {
        const char* text;
        int exitCode;
    } cases[] = {{"内蔵バーコード読取器", 1},
                 {"内蔵バーコード読\u2060取\u2060器", 0},
                 {"内蔵バーコード読\u2060取器", 1}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        writeGerman([&](const QString& k, translator::CatalogueEntry& e) {
            if (k == key)
                e.text = text;
            return true;
        });
        const CheckRun run = check({"--kinds", "wordbreak"});
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(text + "\n" + run.out + run.err);
        if (c.exitCode != 0 && !text.contains(QChar(0x2060))) {
            EXPECT_TRUE(run.out.contains("de " + key + ": wordbreak: a line may break inside a word: " +
                                         QString::fromUtf8("読|取器")))
                << qPrintable(run.out);
        }
    }
}

TEST_F(CatalogueCheck, AnEntryEqualToEnglishNeedsTheGlossary)
{
    writeGerman([](const QString&, translator::CatalogueEntry&) { return true; });
    const CheckRun run = check({"--summary"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(QRegularExpression("de: \\d+ english\\n"))) << qPrintable(run.out);
}

// With the list of keys no screen shows, a key needs a place or an entry there.
TEST_F(CatalogueCheck, EveryKeyHasAPlaceOrIsListedAsShownNowhere)
{
    writeGlossaryOfEveryText();
    writeGerman([](const QString&, translator::CatalogueEntry&) { return true; });
    const QString placed = "twf-6-popup-ok-button-text";
    const QString listed = "twf-7-popup-close-button-text";
    const QString unplaced = "twf-7-popup-cancel-button-text";
    for (const QString& key : {placed, listed, unplaced})
        ASSERT_TRUE(english.contains(key)) << qPrintable(key);
    ASSERT_TRUE(testsupport::writeFile(dir.file("places.tsv"), (placed + "\tNoto Sans\t20\t0\t400\t1\n").toStdString()));
    // Every key but the three by patterns, one of them by its whole name.
    QString lines = "# shown nowhere\n" + listed + "\tprintout\n";
    QSet<QString> prefixes;
    for (auto it = english.constBegin(); it != english.constEnd(); ++it)
        if (!it.key().startsWith("twf-"))
            prefixes.insert(it.key().left(4));
    for (const QString& prefix : prefixes)
        lines += prefix + "*\tsomewhere\n";
    ASSERT_TRUE(testsupport::writeFile(dir.file("unshown.tsv"), lines.toStdString()));

    const CheckRun run = check(
        {"--places", folder() + "/places.tsv", "--unshown", folder() + "/unshown.tsv", "--kinds", "unplaced"});
    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.out + run.err);
    EXPECT_TRUE(run.out.contains("de " + unplaced + ": unplaced")) << qPrintable(run.out);
    EXPECT_FALSE(run.out.contains(placed + ":")) << qPrintable(run.out);
    EXPECT_FALSE(run.out.contains(listed + ":")) << qPrintable(run.out);
    EXPECT_FALSE(run.out.contains("vuviz_")) << qPrintable(run.out);
    // Without the list no key needs a place.
    EXPECT_EQ(check({"--places", folder() + "/places.tsv", "--kinds", "unplaced"}).exitCode, 0);
}

// A place of two keys shown one per line measures their texts joined, and
// its keys need no place of their own; a place of a date or time value
// measures every form of it (each date order, either clock), once for all
// languages.
TEST_F(CatalogueCheck, ComposedKeysAndValuesAreMeasuredInTheirPlaces)
{
    writeGlossaryOfEveryText();
    const QString first = "twf-6-popup-ok-button-text";
    const QString second = "twf-7-popup-close-button-text";
    writeGerman([&](const QString& key, translator::CatalogueEntry& e) {
        if (key == second)
            e.text = QString("Schließen ").repeated(6).trimmed();
        return true;
    });
    const QString places = first + "+" + second + "\tNoto Sans\t16\t0\t200\t2\n" +
                           "{datetime}\tNoto Sans\t16\t0\t165\t1\n{date}\tNoto Sans\t16\t0\t150\t1\n";
    ASSERT_TRUE(testsupport::writeFile(dir.file("places.tsv"), places.toStdString()));
    // Every other key shown nowhere.
    QString lines;
    for (auto it = english.constBegin(); it != english.constEnd(); ++it)
        if (it.key() != first && it.key() != second)
            lines += it.key() + "\tsomewhere\n";
    ASSERT_TRUE(testsupport::writeFile(dir.file("unshown.tsv"), lines.toStdString()));

    const CheckRun run = check({"--places", folder() + "/places.tsv", "--unshown", folder() + "/unshown.tsv",
                                "--kinds", "width,unplaced"});
    EXPECT_EQ(run.exitCode, 1) << qPrintable(run.out + run.err);
    EXPECT_TRUE(run.out.contains("de " + first + "+" + second + ": width: 4 lines")) << qPrintable(run.out);
    EXPECT_TRUE(
        run.out.contains(QRegularExpression("values \\{datetime\\}: width: \"[0-9/]+ [0-9:]+ [ap]m\"")))
        << qPrintable(run.out);
    EXPECT_TRUE(run.out.contains("values: 1 width\n")) << qPrintable(run.out);
    EXPECT_FALSE(run.out.contains("{date}:")) << qPrintable(run.out);
    EXPECT_FALSE(run.out.contains("unplaced")) << qPrintable(run.out);
}

TEST_F(CatalogueCheck, KindsLimitWhatIsReportedAndTheExitStatus)
{
    writeGlossaryOfEveryText();
    const QString unfinished = "twf-6-popup-ok-button-text";
    const QString missing = "twf-7-popup-close-button-text";
    writeGerman(
        [&](const QString& key, translator::CatalogueEntry& e) {
            e.unfinished = key == unfinished;
            return key != missing;
        },
        translator::Catalogue{{"no-such-key", {"Alt", false}}});
    const struct
    {
        QString kinds;
        int exitCode;
        QStringList reported;
        QStringList left;
    } cases[] = {
        {"missing", 1, {"de " + missing + ": missing", "de: 1 missing\n"}, {"unfinished", "stale"}},
        {"unfinished,stale", 1, {"de " + unfinished + ": unfinished", "de no-such-key: stale"}, {"missing"}},
        {"placeholder,markup,glyph", 0, {"de: clean"}, {"missing", "unfinished", "stale"}},
        {"missing,nosuch", 2, {}, {"de:"}},
    };
    for (const auto& c : cases) {
        const CheckRun run = check({"--kinds", c.kinds});
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(c.kinds + "\n" + run.out + run.err);
        for (const QString& text : c.reported)
            EXPECT_TRUE(run.out.contains(text)) << qPrintable(c.kinds + ": " + text + "\n" + run.out);
        for (const QString& text : c.left)
            EXPECT_FALSE(run.out.contains(text)) << qPrintable(c.kinds + ": " + text + "\n" + run.out);
    }
}

TEST_F(CatalogueCheck, UnusableInputIsRefusedWithAReason)
{
    writeGerman([](const QString&, translator::CatalogueEntry&) { return true; });
    const struct
    {
        std::string file;
        std::string contents;
        QStringList args;
        QString reason;
    } cases[] = {
        {"yex_de.ts", "<TS><context><message><source>a</source><translation>b", {}, "yex_de.ts:"},
        {"places.tsv", "key\tNoto Sans\ttwenty\t0\t10\t1\n", {"--places"}, "is not \"key, family"},
        {"glossary/de.tsv", "only one column\n", {}, "is not \"English, translation"},
        {"unshown.tsv", "vuviz_*\n", {"--places", folder() + "/noplaces", "--unshown"}, "is not \"key, where"},
    };
    QDir().mkpath(folder() + "/noplaces");
    for (const auto& c : cases) {
        QDir().mkpath(folder() + "/glossary");
        ASSERT_TRUE(testsupport::writeFile(dir.file(c.file), c.contents));
        QStringList args = c.args;
        if (!args.isEmpty())
            args << folder() + "/" + QString::fromStdString(c.file);
        const CheckRun run = check(args);
        EXPECT_EQ(run.exitCode, 2) << c.file;
        EXPECT_TRUE(run.err.contains(c.reason)) << qPrintable(run.err);
        // Put a sound catalogue and no glossary back for the next case.
        QFile::remove(dir.file("glossary/de.tsv").c_str());
        writeGerman([](const QString&, translator::CatalogueEntry&) { return true; });
    }
}

} // namespace
