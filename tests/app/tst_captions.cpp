/*
 * Checks one table of caption corrections against both ends of the translation chain. The first
 * test searches the .ts sources for the misspelt texts; the second loads each built .qm file and
 * looks up the corrected ones. Z9_SOURCE_DIR and Z9_PROGRAM_DIR must point at the source tree and
 * the built program, since both folders are taken from the environment.
 */
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QtTest>

namespace {

struct caption
{
    // Translations are looked up by context and text together, so BRIGHTNESS has a row for each
    // view that shows it.
    const char* context;
    const char* misspelt;   // the caption as it once read
    // Must match the source text exactly, leading spaces included, or the lookup finds nothing.
    const char* corrected;
};

// Captions the user reads, corrected; every language keeps its translation.
const caption corrected_captions[] = {
    {"main_left_profile", "PROFILE NEME", "PROFILE NAME"},
    {"light_static_view", "BRIGTNESS", "BRIGHTNESS"},
    {"light_ripple_view", "BRIGHTNWSS", "BRIGHTNESS"},
    {"light_rain_view", "BRIGHTNWSS", "BRIGHTNESS"},
    {"light_gyrate_view", "BRIGHTNWSS", "BRIGHTNESS"},
    {"light_marquee_view", "BRIGHTNWSS", "BRIGHTNESS"},
    {"light_gyrate_view", "COUNTERCOLOCKWISE", "COUNTERCLOCKWISE"},
    {"macro_file_view", "DELAY TIME AUTO-DETCTING", "DELAY TIME AUTO-DETECTING"},
    {"home_launch_application_view", "Applecation", "Application"},
    {"home_os_hotkey_view", "Zoon in", "Zoom in"},
    {"home_os_hotkey_view", "Zoon out", "Zoom out"},
    {"home_os_hotkey_view", "Alt + Space + N)", "Alt + Space + N"},
    {"main_setting_view", "Enter four number", "Enter four characters"},
    // The autostart entry starts the program with the desktop session here.
    {"NIMBProRGB", " Load on Windows Startup", " Start with the Desktop Session"},
    {"NIMBProRGB", " Z9 ORE Program when Windows starts", " Start Z9 ORE with the desktop session"},
};

// Base names of the .qm files; "cn" loads /Language/cn.qm.
const char* const translated_languages[] = {"cn", "es", "fr", "ge", "it", "jp", "kr", "prt", "tc"};

} // namespace

// The translation sources and the built translations carry the corrected
// captions, each still translated.
class tst_captions : public QObject
{
    Q_OBJECT
private slots:
    void sources_have_no_misspelt_caption();
    void every_language_translates_the_corrected_captions_data();
    void every_language_translates_the_corrected_captions();
};

void tst_captions::sources_have_no_misspelt_caption()
{
    const QDir folder(qEnvironmentVariable("Z9_SOURCE_DIR") + QStringLiteral("/assets/Language"));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // A missing folder gives an empty list, which would let the loop below pass without checking
    // anything.
    QCOMPARE(files.size(), 10);
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const caption& c : corrected_captions) {
            // The tags limit the match to a whole caption: "Alt + Space + N)" inside a longer text
            // does not count. The file is searched as raw bytes, so a caption with & or < would
            // have to be listed in its XML-escaped form.
            const QByteArray source = QByteArray("<source>") + c.misspelt + "</source>";
            QVERIFY2(!text.contains(source), qPrintable(name + QStringLiteral(": ") + QLatin1String(c.misspelt)));
        }
    }
}

void tst_captions::every_language_translates_the_corrected_captions_data()
{
    QTest::addColumn<QString>("language");
    // One row per language, so a failure names the language and the others still run.
    for (const char* language : translated_languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_captions::every_language_translates_the_corrected_captions()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + QStringLiteral("/Language/") + language
                            + QStringLiteral(".qm")));
    // QTranslator returns an empty string for a text it does not hold, so a caption corrected in
    // the code but not in the .ts file fails here.
    for (const caption& c : corrected_captions)
        QVERIFY2(!translator.translate(c.context, c.corrected).isEmpty(), c.corrected);
}

QTEST_GUILESS_MAIN(tst_captions)
#include "tst_captions.moc"
