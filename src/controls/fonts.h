#pragma once

#include <QFont>
#include <QString>

#include <span>

namespace parta {

// The type faces the windows are drawn in, by their Windows names.
enum class Face {
    TimesNewRoman,
    Arial,
    ArialNarrow,
    MsSansSerif,
    ArialBlack,
    Georgia,
    Garamond,
    BookmanOldStyle,
    MonotypeCorsiva,
    Sylfaen,
    MsReferenceSansSerif,
};

enum class Weight { Normal, SemiBold, Bold };

// A font as a window table writes it: face, size in points, weight, italic.
struct FontLook {
    Face face = Face::MsSansSerif;
    double points = 8.25;
    Weight weight = Weight::Normal;
    bool italic = false;
};

// One row of the fonts table: which installed family stands in for a face. The
// first family is the closest one; the next serves where a release lacks the
// first, and Qt takes whichever is installed, the first before the next.
struct FaceSubstitute {
    Face face;
    const char *faceName;   // the face's own name, as documents name it too
    const char *family;     // the installed family with Cyrillic that replaces it
    const char *nextFamily; // where the release lacks the first, or null
    const char *boldFamily; // the family for the bold weights, when it differs
    bool alwaysBold;        // the substitute is the bold face of its family
};

std::span<const FaceSubstitute> fontTable();
const FaceSubstitute &substituteFor(Face face);

// Makes the installed family stand in for every face name, so that a face named
// anywhere (in a document, say) never falls back to whatever fontconfig picks.
// On Windows it first adds the families in the folder "fonts" beside the
// program, for the faces a machine lacks. Safe to call any number of times,
// once there is an application.
void registerFontSubstitutions();

// The font for a table entry, in the installed family that replaces its face.
QFont makeFont(const FontLook &look);

} // namespace parta
