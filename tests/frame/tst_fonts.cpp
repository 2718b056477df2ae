#include "controls/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include <algorithm>

using namespace parta;

// Every face the windows name must come out in the family chosen for it on the
// Debian release at hand, and that family must be installed and write Cyrillic;
// otherwise the windows would fall back to whatever face the system picks.

// fontconfig may name a family with its foundry, "URW Bookman [urw]".
static QString withoutFoundry(const QString &family)
{
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

static bool isInstalled(const QString &family)
{
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
                       [&family](const QString &installed) { return withoutFoundry(installed) == family; });
}

// The code name of the Debian release the test runs on: "bookworm", "trixie";
// "windows" on Windows, whose program carries the families of bookworm.
static QString releaseCodeName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("windows");
#endif
    QFile osRelease(QStringLiteral("/etc/os-release"));
    if (!osRelease.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray key = "VERSION_CODENAME=";
    while (!osRelease.atEnd()) {
        const QByteArray line = osRelease.readLine().trimmed();
        if (line.startsWith(key))
            return QString::fromUtf8(line.mid(key.size())).remove(u'"');
    }
    return {};
}

class FontsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void faceComesOutInItsFamily_data();
    void faceComesOutInItsFamily();
    void faceNameResolvesThroughSubstitution_data() { faceComesOutInItsFamily_data(); }
    void faceNameResolvesThroughSubstitution();
    void boldGaramondKeepsCyrillic();
    void boldAndItalicComeOutInTheirStyles_data();
    void boldAndItalicComeOutInTheirStyles();

private:
    QString release;
    // On Windows, the families of the faces in the folder beside the program.
    QStringList carriedFamilies;
};

void FontsTest::initTestCase()
{
    registerFontSubstitutions();
    release = releaseCodeName();
#ifdef Q_OS_WIN
    // A machine without the faces (Wine has none of them) takes the families
    // the program carries, beside it.
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &file :
         folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        carriedFamilies +=
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(folder.filePath(file)));
    QVERIFY2(!carriedFamilies.isEmpty(), qPrintable(folder.path()));
    for (const char *face : {"Times New Roman", "Arial", "Georgia", "Garamond", "Monotype Corsiva"})
        QVERIFY2(!isInstalled(QString::fromUtf8(face)), face);
#endif
    if (release != u"bookworm" && release != u"trixie" && release != u"windows")
        QSKIP(qPrintable(
            QStringLiteral("the families are written out for Debian 12 (bookworm) and 13 (trixie), "
                           "not for \"%1\"")
                .arg(release)));
}

void FontsTest::faceComesOutInItsFamily_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("faceName");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");

    const bool trixie = release == u"trixie";
    const auto row = [](const char *name, Face face, const char *family, bool bold = false) {
        QTest::newRow(name) << static_cast<int>(face) << QString::fromUtf8(name) << QString::fromUtf8(family)
                            << bold;
    };
    row("Times New Roman", Face::TimesNewRoman, "Liberation Serif");
    row("Arial", Face::Arial, "Liberation Sans");
    // Debian 13's fonts-liberation (version 2) has no narrow face.
    row("Arial Narrow", Face::ArialNarrow, trixie ? "Nimbus Sans Narrow" : "Liberation Sans Narrow");
    row("MS Sans Serif", Face::MsSansSerif, "Liberation Sans");
    row("Arial Black", Face::ArialBlack, "DejaVu Sans", true);
    row("Georgia", Face::Georgia, "PT Serif");
    row("Garamond", Face::Garamond, "EB Garamond");
    row("Bookman Old Style", Face::BookmanOldStyle, "URW Bookman");
    row("Monotype Corsiva", Face::MonotypeCorsiva, "Z003");
    row("Sylfaen", Face::Sylfaen, "PT Serif");
    row("MS Reference Sans Serif", Face::MsReferenceSansSerif, "DejaVu Sans");
}

void FontsTest::faceComesOutInItsFamily()
{
    QFETCH(int, face);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QVERIFY2(isInstalled(family), qPrintable(family + QStringLiteral(" is not installed")));
    QVERIFY(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic));
    const QFontInfo info(makeFont({static_cast<Face>(face), 12}));
    QCOMPARE(withoutFoundry(info.family()), family);
    QCOMPARE(info.bold(), bold);
#ifdef Q_OS_WIN
    // Windows lists the file of EB Garamond under its older family name.
    const QString carried = family == u"EB Garamond" ? QStringLiteral("EB Garamond 12") : family;
    QVERIFY2(carriedFamilies.contains(carried),
             qPrintable(carried + QStringLiteral(" is not among the families beside the program: ") +
                        carriedFamilies.join(QStringLiteral(", "))));
#endif
}

void FontsTest::faceNameResolvesThroughSubstitution()
{
    QFETCH(QString, faceName);
    QFETCH(QString, family);
    const QFontInfo info(QFont(faceName, 12));
    QCOMPARE(withoutFoundry(info.family()), family);
}

void FontsTest::boldGaramondKeepsCyrillic()
{
    const QFontInfo info(makeFont({Face::Garamond, 20.25, Weight::Bold}));
    QCOMPARE(info.family(), QStringLiteral("PT Serif"));
    QVERIFY(info.bold());
}

void FontsTest::boldAndItalicComeOutInTheirStyles_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("family");
    const auto row = [](const char *name, Face face, Weight weight, bool italic, const char *family) {
        QTest::newRow(name) << static_cast<int>(face) << static_cast<int>(weight) << italic
                            << QString::fromUtf8(family);
    };
    row("Times New Roman bold italic", Face::TimesNewRoman, Weight::Bold, true, "Liberation Serif");
    row("Times New Roman italic", Face::TimesNewRoman, Weight::Normal, true, "Liberation Serif");
    row("MS Sans Serif bold", Face::MsSansSerif, Weight::Bold, false, "Liberation Sans");
    row("Arial bold italic", Face::Arial, Weight::Bold, true, "Liberation Sans");
    row("Georgia bold", Face::Georgia, Weight::Bold, false, "PT Serif");
    row("Garamond italic", Face::Garamond, Weight::Normal, true, "EB Garamond");
    row("Bookman Old Style semibold", Face::BookmanOldStyle, Weight::SemiBold, false, "URW Bookman");
    row("Monotype Corsiva italic", Face::MonotypeCorsiva, Weight::Normal, true, "Z003");
}

// Bold and italic come out in the family's own bold and italic faces.
void FontsTest::boldAndItalicComeOutInTheirStyles()
{
    QFETCH(int, face);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(QString, family);
    const QFontInfo info(makeFont({static_cast<Face>(face), 12, static_cast<Weight>(weight), italic}));
    QCOMPARE(withoutFoundry(info.family()), family);
    QCOMPARE(info.bold(), weight != static_cast<int>(Weight::Normal));
    QCOMPARE(info.italic(), italic);
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
