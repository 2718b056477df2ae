#include "fonts.h"

#include <QStringList>

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#endif

#include <algorithm>
#include <array>

namespace parta {

namespace {

// The comment over a row names the Debian package of its families;
// data/font-packages.txt lists the packages by release.
constexpr std::array<FaceSubstitute, 11> table = {{
    // fonts-liberation2 on Debian 12, fonts-liberation on Debian 13 (version 2 on both).
    {Face::TimesNewRoman, "Times New Roman", "Liberation Serif", nullptr, nullptr, false},
    {Face::Arial, "Arial", "Liberation Sans", nullptr, nullptr, false},
    // Liberation Sans Narrow is in fonts-liberation version 1, on Debian 12 only;
    // Debian 13 takes Nimbus Sans Narrow from fonts-urw-base35, also with Arial Narrow's metrics.
    {Face::ArialNarrow, "Arial Narrow", "Liberation Sans Narrow", "Nimbus Sans Narrow", nullptr, false},
    {Face::MsSansSerif, "MS Sans Serif", "Liberation Sans", nullptr, nullptr, false},
    // fonts-dejavu-core.
    {Face::ArialBlack, "Arial Black", "DejaVu Sans", nullptr, nullptr, true},
    // fonts-paratype.
    {Face::Georgia, "Georgia", "PT Serif", nullptr, nullptr, false},
    // fonts-ebgaramond; EB Garamond's bold face has no Cyrillic letters.
    {Face::Garamond, "Garamond", "EB Garamond", nullptr, "PT Serif", false},
    // fonts-urw-base35.
    {Face::BookmanOldStyle, "Bookman Old Style", "URW Bookman", nullptr, nullptr, false},
    {Face::MonotypeCorsiva, "Monotype Corsiva", "Z003", nullptr, nullptr, false},
    // fonts-paratype.
    {Face::Sylfaen, "Sylfaen", "PT Serif", nullptr, nullptr, false},
    // fonts-dejavu-core.
    {Face::MsReferenceSansSerif, "MS Reference Sans Serif", "DejaVu Sans", nullptr, nullptr, false},
}};

// The families that stand in for the face of a row, the closest first.
QStringList familiesOf(const FaceSubstitute &row)
{
    QStringList families{QString::fromUtf8(row.family)};
    if (row.nextFamily)
        families.append(QString::fromUtf8(row.nextFamily));
    return families;
}

// The families a font of the row is drawn in, the first installed one taken.
// Windows has the faces themselves, unless a machine lacks one; elsewhere the
// families that stand in for them.
QStringList fontFamiliesOf(const FaceSubstitute &row, bool bold)
{
    QStringList families =
        bold && row.boldFamily ? QStringList{QString::fromUtf8(row.boldFamily)} : familiesOf(row);
#ifdef Q_OS_WIN
    families.prepend(QString::fromUtf8(row.faceName));
#endif
    return families;
}

#ifdef Q_OS_WIN
// The families that stand in for the faces on Debian, in the folder "fonts"
// beside the program, where the installer puts them with their licences: a
// Windows machine without a face (without the office suite that brings most of
// them) draws it in the same family as Debian does.
void addBundledFamilies()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        qWarning("No faces in %s: faces the system lacks are drawn in whatever face it picks",
                 qUtf8Printable(QDir::toNativeSeparators(folder.path())));
    for (const QFileInfo &file : files) {
        if (QFontDatabase::addApplicationFont(file.filePath()) < 0)
            qWarning("The face %s cannot be read", qUtf8Printable(QDir::toNativeSeparators(file.filePath())));
    }
}

// Windows hints a font to whole pixels unless told otherwise, which widens
// text and breaks lines at other words than on Linux. Only vertical hinting
// keeps each letter as wide as its design, as on Linux, where the same
// families give the same lines. Documents take it from the program's font.
void hintVerticallyOnly()
{
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
}
#endif

QFont::Weight qtWeight(Weight weight)
{
    switch (weight) {
    case Weight::Normal:
        return QFont::Normal;
    case Weight::SemiBold:
        return QFont::DemiBold;
    case Weight::Bold:
        return QFont::Bold;
    }
    return QFont::Normal;
}

} // namespace

std::span<const FaceSubstitute> fontTable()
{
    return table;
}

const FaceSubstitute &substituteFor(Face face)
{
    const auto *row =
        std::find_if(table.begin(), table.end(), [face](const FaceSubstitute &r) { return r.face == face; });
    if (row == table.end())
        qFatal("The face %d has no row in the fonts table", static_cast<int>(face));
    return *row;
}

void registerFontSubstitutions()
{
#ifdef Q_OS_WIN
    static const bool ready = [] {
        addBundledFamilies();
        hintVerticallyOnly();
        return true;
    }();
    Q_UNUSED(ready);
#endif
    // Qt adds only the families a face does not have yet.
    for (const FaceSubstitute &row : table)
        QFont::insertSubstitutions(QString::fromUtf8(row.faceName), familiesOf(row));
}

QFont makeFont(const FontLook &look)
{
    const FaceSubstitute &row = substituteFor(look.face);
    const bool bold = look.weight != Weight::Normal || row.alwaysBold;
    const QStringList families = fontFamiliesOf(row, bold);
    QFont font(families.first());
    font.setFamilies(families);
    font.setPointSizeF(look.points);
    font.setWeight(row.alwaysBold ? QFont::Black : qtWeight(look.weight));
    font.setItalic(look.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
#ifdef Q_OS_WIN
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

} // namespace parta
