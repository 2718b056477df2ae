#include "controls/fonts.h"

#include <QApplication>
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

// The code name of the Debian release the test runs on: "bookworm", "trixie".
static QString releaseCodeName()
{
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

private:
    QString release;
};

void FontsTest::initTestCase()
{
    registerFontSubstitutions();
    release = releaseCodeName();
    if (release != u"bookworm" && release != u"trixie")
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

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
