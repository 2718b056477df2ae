/*
 * Converts the text elements of an SVG file into glyph outlines, so the result draws with no font
 * installed. A stream reader walks the source while a stream writer builds the copy in memory.
 * Other elements are copied without their font attributes, and a stack of TextStyle values carries
 * the font settings each element inherits from its ancestors. Each text element is laid out in the
 * font Qt's SVG renderer would pick and written as a group of paths, one a glyph. The same text in
 * the same font and anchor becomes a use element pointing at the first group. The file is written
 * only after the whole source has been read without error.
 */
#include "outline.h"

#include "controls/fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <map>
#include <vector>

namespace {

// The presentation attributes that only matter to text; an element inherits
// them from its group.
struct TextStyle {
    QString family;
    // Size in pixels, used when no ancestor sets font-size.
    double size = 16;
    bool bold = false;
    bool italic = false;
    QString anchor = QStringLiteral("start");
};

// These attributes are dropped from the copy because the outlines no longer need a font.
bool isTextAttribute(QStringView name)
{
    return name.startsWith(u"font-") || name == u"text-anchor";
}

// style arrives as a copy of the parent's style, and only the attributes present on this element
// override it.
TextStyle inherit(TextStyle style, const QXmlStreamAttributes &attributes)
{
    if (attributes.hasAttribute(QLatin1String("font-family")))
        style.family =
            attributes.value(QLatin1String("font-family")).toString().remove(u'\'').remove(u'"').trimmed();
    if (attributes.hasAttribute(QLatin1String("font-size")))
        style.size =
            attributes.value(QLatin1String("font-size")).toString().remove(QStringLiteral("px")).toDouble();
    if (attributes.hasAttribute(QLatin1String("font-weight"))) {
        const QStringView weight = attributes.value(QLatin1String("font-weight"));
        // "bold" or a number of 600 or more is bold: "700" is bold, "500" is not, and "bolder"
        // gives 0 from toInt and is not bold.
        style.bold = weight == u"bold" || weight.toInt() >= 600;
    }
    if (attributes.hasAttribute(QLatin1String("font-style")))
        style.italic = attributes.value(QLatin1String("font-style")) != u"normal";
    if (attributes.hasAttribute(QLatin1String("text-anchor")))
        style.anchor = attributes.value(QLatin1String("text-anchor")).toString();
    return style;
}

// The font Qt's SVG renderer draws the text in: the size in pixels, unhinted.
QFont fontFor(const TextStyle &style)
{
    QFont font(style.family);
    // The size is truncated to whole pixels: 13.7 becomes 13.
    font.setPixelSize(static_cast<int>(style.size));
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The outline of every glyph of the text, with the baseline at (0, 0), anchored
// as the SVG renderer anchors it. A path a glyph: the renderer fills many small
// paths far quicker than one that spans the whole line.
QList<QPainterPath> glyphOutlines(const QString &text, const QFont &font, const QString &anchor)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The text is laid out as one line without a width limit.
    layout.endLayout();
    double x = 0;
    if (anchor == u"middle")
        x = -0.5 * line.naturalTextWidth();
    else if (anchor == u"end")
        x = -line.naturalTextWidth();
    // Raising the line by its ascent puts the baseline at y = 0.
    line.setPosition(QPointF(x, -line.ascent()));

    QList<QPainterPath> outlines;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPainterPath glyph = raw.pathForGlyph(glyphs[i]);
            // Glyphs with no outline, such as spaces, give no path.
            if (!glyph.isEmpty())
                outlines.append(glyph.translated(positions[i]));
        }
    }
    return outlines;
}

QString number(double value)
{
    // Two decimals with trailing zeros and a bare point removed: 12.30 gives "12.3", 4.00 gives
    // "4", 100.00 gives "100", 0.00 gives "0".
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// SVG path data: moves, lines and cubic curves in absolute coordinates.
QString pathData(const QPainterPath &path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += u'M';
            break;
        case QPainterPath::LineToElement:
            data += u'L';
            break;
        case QPainterPath::CurveToElement:
            data += u'C';
            break;
        // A cubic in QPainterPath is one CurveToElement holding the first control point and two
        // data elements after it, so a curve comes out as "C1 2 3 4 5 6".
        case QPainterPath::CurveToDataElement:
            data += u' ';
            break;
        }
        data += number(element.x) + u' ' + number(element.y);
    }
    return data;
}

} // namespace

QString outlineLettering(const QString &sourcePath, const QString &outputPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(sourcePath);
    QByteArray result;
    QXmlStreamReader reader(&source);
    QXmlStreamWriter writer(&result);
    writer.setAutoFormatting(true);
    // The bottom entry holds the defaults. One entry is pushed for each non-text start element and
    // popped at its end; a text element pushes none because readElementText consumes its end
    // element.
    std::vector<TextStyle> styles{TextStyle{}};
    // Lettering outlined so far: its id and where it was placed.
    struct Outlined {
        QString id;
        QPointF origin;
    };
    std::map<QString, Outlined> outlined;
    const QString xlink = QStringLiteral("http://www.w3.org/1999/xlink");

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument(QStringLiteral("1.0"));
            break;
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes attributes = reader.attributes();
            const TextStyle style = inherit(styles.back(), attributes);
            if (reader.name() != u"text") {
                styles.push_back(style);
                writer.writeStartElement(reader.qualifiedName().toString());
                for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations()) {
                    if (declaration.prefix().isEmpty())
                        writer.writeDefaultNamespace(declaration.namespaceUri().toString());
                    else
                        writer.writeNamespace(declaration.namespaceUri().toString(),
                                              declaration.prefix().toString());
                }
                // xlink is declared on the root so that the href of each use element written below
                // has its prefix.
                if (reader.name() == u"svg")
                    writer.writeNamespace(xlink, QStringLiteral("xlink"));
                for (const QXmlStreamAttribute &attribute : attributes) {
                    if (!isTextAttribute(attribute.name()))
                        writer.writeAttribute(attribute);
                }
                break;
            }
            // A missing x or y gives 0.
            const QPointF origin(attributes.value(QLatin1String("x")).toDouble(),
                                 attributes.value(QLatin1String("y")).toDouble());
            // Any child element, such as a tspan, is a read error and stops the conversion;
            // simplified collapses runs of white space into single spaces.
            const QString text =
                reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).simplified();
            if (reader.hasError())
                return QStringLiteral("%1: only plain text is outlined: %2")
                    .arg(sourcePath, reader.errorString());
            const QFont font = fontFor(style);
            // Qt names a family found under several foundries "Family [foundry]".
            const QString matched =
                QFontInfo(font).family().remove(QRegularExpression(QStringLiteral(" \\[.*\\]$")));
            // The font found must be the family asked for or one of its registered substitutes,
            // compared without regard to case; otherwise the outlines would show another font's
            // shapes.
            if (matched != style.family &&
                !QFont::substitutes(style.family).contains(matched, Qt::CaseInsensitive))
                return QStringLiteral("%1: the font \"%2\" is not installed (it would be drawn in \"%3\")")
                    .arg(sourcePath, style.family, matched);
            // The words are kept as a comment so the output still shows what the paths spell.
            writer.writeComment(QLatin1Char(' ') + text + QLatin1Char(' '));
            // The lettering's own attributes (its colour), without position and font.
            auto writeOwnAttributes = [&] {
                for (const QXmlStreamAttribute &attribute : attributes) {
                    if (attribute.name() != u"x" && attribute.name() != u"y" &&
                        !isTextAttribute(attribute.name()))
                        writer.writeAttribute(attribute);
                }
            };
            // The same words in the same font again (the shadow under a heading)
            // reuse the outlines drawn the first time, moved.
            const QString key = text + u'\n' + font.key() + u'\n' + style.anchor;
            if (const auto first = outlined.find(key); first != outlined.end()) {
                writer.writeEmptyElement(QStringLiteral("use"));
                writer.writeAttribute(xlink, QStringLiteral("href"), u'#' + first->second.id);
                // The referenced group is already moved to the first origin, so the use is moved
                // only by the difference: first at (10, 20), again at (12, 22), gives x = 2, y =
                // 2.
                writer.writeAttribute(QStringLiteral("x"),
                                      QString::number(origin.x() - first->second.origin.x()));
                writer.writeAttribute(QStringLiteral("y"),
                                      QString::number(origin.y() - first->second.origin.y()));
                writeOwnAttributes();
                break;
            }
            // Ids run lettering1, lettering2 and so on; the map only grows, so each id is new.
            const QString id = QStringLiteral("lettering%1").arg(outlined.size() + 1);
            outlined.emplace(key, Outlined{id, origin});
            // The outer group carries the element's own attributes, and the use points at the
            // inner one, so a reuse such as a shadow can get a colour of its own.
            writer.writeStartElement(QStringLiteral("g"));
            writeOwnAttributes();
            writer.writeStartElement(QStringLiteral("g"));
            writer.writeAttribute(QStringLiteral("id"), id);
            writer.writeAttribute(QStringLiteral("transform"),
                                  QStringLiteral("translate(%1 %2)").arg(origin.x()).arg(origin.y()));
            for (const QPainterPath &glyph : glyphOutlines(text, font, style.anchor)) {
                writer.writeEmptyElement(QStringLiteral("path"));
                writer.writeAttribute(QStringLiteral("d"), pathData(glyph));
            }
            writer.writeEndElement();
            writer.writeEndElement();
            break;
        }
        case QXmlStreamReader::EndElement:
            // Only non-text elements reach here, since a text element's end was consumed with its
            // text.
            styles.pop_back();
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // White space between elements is dropped; auto-formatting indents the copy anew.
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // On malformed XML the reader stops at the error, and the function returns before the output
    // file is opened.
    if (reader.hasError())
        return QStringLiteral("%1: %2").arg(sourcePath, reader.errorString());
    writer.writeEndDocument();

    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(result) != result.size())
        return QStringLiteral("cannot write %1").arg(outputPath);
    return {};
}
