#include "fonts.h"

#include <QStringList>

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

// The families of a row, the closest first.
QStringList familiesOf(const FaceSubstitute &row)
{
    QStringList families{QString::fromUtf8(row.family)};
    if (row.nextFamily)
        families.append(QString::fromUtf8(row.nextFamily));
    return families;
}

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
    // Qt adds only the families a face does not have yet.
    for (const FaceSubstitute &row : table)
        QFont::insertSubstitutions(QString::fromUtf8(row.faceName), familiesOf(row));
}

QFont makeFont(const FontLook &look)
{
    const FaceSubstitute &row = substituteFor(look.face);
    const bool bold = look.weight != Weight::Normal || row.alwaysBold;
    const QStringList families =
        bold && row.boldFamily ? QStringList{QString::fromUtf8(row.boldFamily)} : familiesOf(row);
    QFont font(families.first());
    font.setFamilies(families);
    font.setPointSizeF(look.points);
    font.setWeight(row.alwaysBold ? QFont::Black : qtWeight(look.weight));
    font.setItalic(look.italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace parta
