/*
 * Parses a report template from XML into a ReportTemplate, rejecting anything it does not know.
 * Reader walks the elements in document order, and each read method checks its element's
 * attributes before filling template objects and bands. Any broken rule throws Broken, which
 * unwinds to readTemplate(); there the reader's current line is prefixed to the message, and
 * readTemplateFile() adds the file path as well. Top-level order matters: a groupHeader waits for
 * the next masterData, and a groupFooter attaches to the masterData before it. Heights are checked
 * only after the whole document has been read.
 */
#include "templatereader.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// A rule broken at the reader's position; unwinds to readTemplate().
struct Broken {
    // User-facing text describing the broken rule; the line number is added by readTemplate().
    QString message;
};

const QHash<QString, TemplateBand::Kind>& bandKinds() {
    using K = TemplateBand::Kind;
    // Built once on first use; the keys are the exact, case-sensitive values of a band's type
    // attribute.
    static const QHash<QString, K> kinds{
        {QStringLiteral("title"), K::Title},
        {QStringLiteral("pageHeader"), K::PageHeader},
        {QStringLiteral("pageFooter"), K::PageFooter},
        {QStringLiteral("masterData"), K::MasterData},
        {QStringLiteral("detailData"), K::DetailData},
        {QStringLiteral("detailHeader"), K::DetailHeader},
        {QStringLiteral("detailFooter"), K::DetailFooter},
        {QStringLiteral("groupHeader"), K::GroupHeader},
        {QStringLiteral("groupFooter"), K::GroupFooter},
        {QStringLiteral("summary"), K::Summary},
    };
    return kinds;
}

// Holds the XML stream, the template being filled, and a groupHeader that is still waiting for its
// masterData.
class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml) {}

    ReportTemplate read() {
        // The root must be <report>; its only permitted attribute is name, which is accepted but
        // not stored.
        if (!m_xml.readNextStartElement()) fail(QStringLiteral("brak elementu <report>"));
        if (m_xml.name() != QLatin1String("report"))
            fail(QStringLiteral("pierwszym elementem musi być <report>"));
        allow({QStringLiteral("name")});
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("page"))
                readPage();
            else if (name == QLatin1String("font"))
                readDefaultFont();
            else if (name == QLatin1String("band"))
                placeTopBand(readBand());
            else
                fail(QStringLiteral("nieznany element <%1>").arg(name));
        }
        // readNextStartElement() also stops on malformed XML, so the loop ending does not by
        // itself mean the document was well formed.
        if (m_xml.hasError()) throw Broken{m_xml.errorString()};
        if (m_pendingGroupHeader)
            fail(QStringLiteral("pasmo groupHeader bez następującego po nim pasma masterData"));
        checkHeights();
        return m_template;
    }

    // Marked noreturn so that callers such as flag() may end with a call to fail() instead of a
    // return.
    [[noreturn]] void fail(const QString& what) const { throw Broken{what}; }
    // Read after a throw, it reports where the stream stopped, which is at or just after the
    // offending element.
    qint64 line() const { return m_xml.lineNumber(); }

private:
    // Rejects any attribute not in the list, so a misspelt attribute fails instead of being
    // silently ignored.
    void allow(const QSet<QString>& names) {
        for (const QXmlStreamAttribute& a : m_xml.attributes())
            if (!names.contains(a.name().toString()))
                fail(QStringLiteral("nieznany atrybut „%1” elementu <%2>")
                         .arg(a.name(), m_xml.name()));
    }

    // The fallback is used only when the attribute is absent; an attribute present but empty
    // yields an empty string.
    QString text(const QString& name, const QString& fallback = {}) const {
        const QXmlStreamAttributes a = m_xml.attributes();
        return a.hasAttribute(name) ? a.value(name).toString() : fallback;
    }

    // An absent attribute returns the fallback without checking it; a present one must parse,
    // after trimming, and lie between min and 10000. With min 30, width="25" fails, as does
    // width="abc".
    double number(const QString& name, double fallback, double min = 0) const {
        if (!m_xml.attributes().hasAttribute(name)) return fallback;
        bool ok = false;
        const double value = text(name).trimmed().toDouble(&ok);
        if (!ok || value < min || value > 10000)
            fail(QStringLiteral("atrybut „%1” musi być liczbą od %2 do 10000, jest „%3”")
                     .arg(name)
                     .arg(min)
                     .arg(text(name)));
        return value;
    }

    // An empty value counts as absent, and only the exact lowercase words true and false are
    // accepted, so "True" fails.
    bool flag(const QString& name, bool fallback) const {
        const QString value = text(name);
        if (value.isEmpty()) return fallback;
        if (value == QLatin1String("true")) return true;
        if (value == QLatin1String("false")) return false;
        fail(QStringLiteral("atrybut „%1” musi mieć wartość true lub false").arg(name));
    }

    void readPage() {
        allow({QStringLiteral("size"), QStringLiteral("width"), QStringLiteral("height"),
               QStringLiteral("orientation"), QStringLiteral("margins")});
        // The named size sets the default, explicit width and height override it, and only then
        // does landscape swap the sides. A5 landscape gives 210 by 148 mm, and width="100"
        // height="200" with landscape gives 200 by 100.
        QSizeF size{210, 297};
        const QString named = text(QStringLiteral("size"), QStringLiteral("A4"));
        if (named == QLatin1String("A5"))
            size = {148, 210};
        else if (named == QLatin1String("A3"))
            size = {297, 420};
        else if (named != QLatin1String("A4"))
            fail(QStringLiteral("nieznany rozmiar strony „%1” (A3, A4, A5)").arg(named));
        size = {number(QStringLiteral("width"), size.width(), 30),
                number(QStringLiteral("height"), size.height(), 30)};
        const QString orientation = text(QStringLiteral("orientation"), QStringLiteral("portrait"));
        if (orientation == QLatin1String("landscape"))
            size.transpose();
        else if (orientation != QLatin1String("portrait"))
            fail(QStringLiteral("orientacja strony to portrait albo landscape"));
        m_template.paperSize = size;
        const QString margins = text(QStringLiteral("margins"));
        if (!margins.isEmpty()) {
            // Any part that does not parse or is negative empties the list and stops the loop,
            // which makes the count check fail. "10 10 10" and "10 -1 10 10" are both rejected.
            const QStringList parts = margins.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QList<double> values;
            for (const QString& part : parts) {
                bool ok = false;
                values << part.toDouble(&ok);
                if (!ok || values.last() < 0) values.clear();
                if (values.isEmpty()) break;
            }
            if (values.size() != 4)
                fail(QStringLiteral("marginesy to cztery liczby: lewy, górny, prawy, dolny"));
            m_template.marginLeft = values[0];
            m_template.marginTop = values[1];
            m_template.marginRight = values[2];
            m_template.marginBottom = values[3];
        }
        // On A5 portrait (148 mm wide), left and right margins of 70 mm leave an 8 mm body and
        // fail.
        if (m_template.bodyWidth() < 10 || m_template.bodyHeight() < 10)
            fail(QStringLiteral("marginesy nie zostawiają miejsca na treść strony"));
        // Skips whatever the page element contains, so the top-level loop resumes at the next
        // sibling.
        m_xml.skipCurrentElement();
    }

    // Starts from the given base, so every attribute left out is inherited. Text objects take the
    // template font as it stands when they are read, so a <font> placed after a band does not
    // affect that band's texts.
    FontStyle font(const FontStyle& base) const {
        FontStyle style = base;
        style.family = text(QStringLiteral("font"), style.family);
        style.pointSize = number(QStringLiteral("size"), style.pointSize, 1);
        style.bold = flag(QStringLiteral("bold"), style.bold);
        style.italic = flag(QStringLiteral("italic"), style.italic);
        style.underline = flag(QStringLiteral("underline"), style.underline);
        return style;
    }

    void readDefaultFont() {
        allow({QStringLiteral("font"), QStringLiteral("size"), QStringLiteral("bold"),
               QStringLiteral("italic"), QStringLiteral("underline")});
        m_template.font = font(m_template.font);
        m_xml.skipCurrentElement();
    }

    std::shared_ptr<TemplateBand> readBand() {
        allow({QStringLiteral("type"), QStringLiteral("height"), QStringLiteral("stretch"),
               QStringLiteral("source"), QStringLiteral("condition")});
        auto band = std::make_shared<TemplateBand>();
        // Stored so checkHeights() can name the band's line after the stream has moved on.
        band->line = int(line());
        const QString type = text(QStringLiteral("type"));
        const auto kind = bandKinds().constFind(type);
        if (kind == bandKinds().constEnd())
            fail(QStringLiteral("nieznany rodzaj pasma „%1”").arg(type));
        band->kind = *kind;
        band->height = number(QStringLiteral("height"), 0);
        band->stretch = flag(QStringLiteral("stretch"), false);
        band->source = text(QStringLiteral("source"));
        band->condition = text(QStringLiteral("condition"));
        const bool data = band->kind == TemplateBand::Kind::MasterData ||
                          band->kind == TemplateBand::Kind::DetailData;
        // Only masterData and detailData bands walk a source, so they must name one and every
        // other band must not.
        if (data && band->source.isEmpty())
            fail(QStringLiteral("pasmo %1 musi wskazywać źródło danych (source)").arg(type));
        if (!data && !band->source.isEmpty())
            fail(QStringLiteral("tylko pasma danych mają źródło danych"));
        if (band->kind == TemplateBand::Kind::GroupHeader && band->condition.isEmpty())
            fail(QStringLiteral("pasmo groupHeader musi mieć warunek (condition)"));

        std::shared_ptr<TemplateBand> pendingHeader;
        // Nested bands are read recursively, so a detailData may hold its own detail bands.
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("band")) {
                if (!data) fail(QStringLiteral("pasma zagnieżdża się tylko w pasmach danych"));
                auto child = readBand();
                using K = TemplateBand::Kind;
                // A detailHeader waits for the next detailData, each detailData opens a new
                // Detail, and a detailFooter attaches to the most recent Detail if that Detail has
                // no footer yet. Header, data, footer, data yields two Details, the second with
                // neither header nor footer.
                if (child->kind == K::DetailHeader) {
                    pendingHeader = child;
                } else if (child->kind == K::DetailData) {
                    band->details.append({pendingHeader, child, nullptr});
                    pendingHeader.reset();
                } else if (child->kind == K::DetailFooter && !band->details.isEmpty() &&
                           !band->details.last().footer) {
                    band->details.last().footer = child;
                } else {
                    fail(
                        QStringLiteral("w paśmie danych mogą być tylko pasma detailHeader, "
                                       "detailData i detailFooter"));
                }
            } else if (name == QLatin1String("text")) {
                band->objects.append(readText());
            } else if (name == QLatin1String("line")) {
                band->objects.append(readLine());
            } else if (name == QLatin1String("rect")) {
                band->objects.append(readRect());
            } else {
                fail(QStringLiteral("nieznany element <%1>").arg(name));
            }
        }
        // A detailHeader as the last child has no data band to attach to.
        if (pendingHeader)
            fail(QStringLiteral("pasmo detailHeader bez następującego po nim pasma detailData"));
        return band;
    }

    void checkInside(const TemplateObject& object) const {
        // Only the right edge is checked, with 0.01 mm of tolerance for decimal rounding: on a 190
        // mm body, x 150 with width 40.005 passes.
        if (object.x + object.width > m_template.bodyWidth() + 0.01)
            fail(QStringLiteral("obiekt wychodzi poza prawy margines strony"));
    }

    TemplateObject readText() {
        allow({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
               QStringLiteral("height"), QStringLiteral("font"), QStringLiteral("size"),
               QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("underline"),
               QStringLiteral("align"), QStringLiteral("valign"), QStringLiteral("wrap"),
               QStringLiteral("stretch"), QStringLiteral("frame"), QStringLiteral("frameWidth")});
        TemplateObject object;
        object.kind = TemplateObject::Kind::Text;
        readBox(object);
        // The font attribute names the family here, not a frame or page setting.
        object.font = font(m_template.font);
        object.wordWrap = flag(QStringLiteral("wrap"), false);
        object.stretch = flag(QStringLiteral("stretch"), false);
        object.lineWidth = number(QStringLiteral("frameWidth"), 0.2);
        const QString align = text(QStringLiteral("align"), QStringLiteral("left"));
        const QString valign = text(QStringLiteral("valign"), QStringLiteral("top"));
        Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignTop;
        if (align == QLatin1String("center"))
            h = Qt::AlignHCenter;
        else if (align == QLatin1String("right"))
            h = Qt::AlignRight;
        else if (align != QLatin1String("left"))
            fail(QStringLiteral("align to left, center albo right"));
        if (valign == QLatin1String("center"))
            v = Qt::AlignVCenter;
        else if (valign == QLatin1String("bottom"))
            v = Qt::AlignBottom;
        else if (valign != QLatin1String("top"))
            fail(QStringLiteral("valign to top, center albo bottom"));
        object.alignment = h | v;
        // Words are separated by spaces and may repeat or combine, as in "left bottom". An unknown
        // word fails even if earlier words were accepted.
        for (const QString& side :
             text(QStringLiteral("frame")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool all = side == QLatin1String("all");
            if (all || side == QLatin1String("left")) object.frameLeft = true;
            if (all || side == QLatin1String("top")) object.frameTop = true;
            if (all || side == QLatin1String("right")) object.frameRight = true;
            if (all || side == QLatin1String("bottom")) object.frameBottom = true;
            if (!all && !QStringList{"left", "top", "right", "bottom"}.contains(side))
                fail(QStringLiteral("ramka to all albo boki left, top, right, bottom"));
        }
        // The element's character content becomes the literal text. A child element raises a
        // stream error, which is turned into Broken on the next line.
        object.text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (m_xml.hasError()) throw Broken{m_xml.errorString()};
        // Parsing once here keeps the per-row rendering from having to parse the text again.
        object.expression = TextExpression(object.text);
        return object;
    }

    void readBox(TemplateObject& object) const {
        // Every coordinate defaults to 0, and the right-margin check runs once width is known.
        object.x = number(QStringLiteral("x"), 0);
        object.y = number(QStringLiteral("y"), 0);
        object.width = number(QStringLiteral("width"), 0);
        object.height = number(QStringLiteral("height"), 0);
        checkInside(object);
    }

    TemplateObject readLine() {
        allow({QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"),
               QStringLiteral("y2"), QStringLiteral("width")});
        TemplateObject object;
        object.kind = TemplateObject::Kind::Line;
        // A missing end point defaults to the start point, giving a zero-length line. The stored
        // width and height may be negative: x1=50 with x2=20 gives x 50 and width -30.
        const double x1 = number(QStringLiteral("x1"), 0), y1 = number(QStringLiteral("y1"), 0);
        const double x2 = number(QStringLiteral("x2"), x1), y2 = number(QStringLiteral("y2"), y1);
        object.x = x1;
        object.y = y1;
        object.width = x2 - x1;
        object.height = y2 - y1;
        // For a line, width is the stroke thickness, not a box size.
        object.lineWidth = number(QStringLiteral("width"), 0.2);
        // The larger of the two x values is the right end, whichever way the line runs.
        if (std::max(x1, x2) > m_template.bodyWidth() + 0.01)
            fail(QStringLiteral("linia wychodzi poza prawy margines strony"));
        m_xml.skipCurrentElement();
        return object;
    }

    TemplateObject readRect() {
        allow({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
               QStringLiteral("height"), QStringLiteral("lineWidth")});
        TemplateObject object;
        object.kind = TemplateObject::Kind::Rect;
        readBox(object);
        object.lineWidth = number(QStringLiteral("lineWidth"), 0.2);
        m_xml.skipCurrentElement();
        return object;
    }

    // Rejects a second band of the same single-instance kind.
    void once(std::shared_ptr<TemplateBand>& slot, const std::shared_ptr<TemplateBand>& band) {
        if (slot) fail(QStringLiteral("szablon może mieć tylko jedno takie pasmo"));
        slot = band;
    }

    void placeTopBand(const std::shared_ptr<TemplateBand>& band) {
        using K = TemplateBand::Kind;
        // A groupHeader must be followed directly by a masterData; any other band in between
        // fails.
        if (m_pendingGroupHeader && band->kind != K::MasterData)
            fail(QStringLiteral("po paśmie groupHeader musi następować pasmo masterData"));
        switch (band->kind) {
            case K::Title:
                once(m_template.title, band);
                break;
            case K::PageHeader:
                once(m_template.pageHeader, band);
                break;
            case K::PageFooter:
                once(m_template.pageFooter, band);
                break;
            case K::Summary:
                once(m_template.summary, band);
                break;
            case K::GroupHeader:
                m_pendingGroupHeader = band;
                break;
            case K::MasterData:
                // Takes the waiting groupHeader, if any, and clears it so it cannot attach to a
                // later masterData.
                m_template.masters.append({m_pendingGroupHeader, band, nullptr});
                m_pendingGroupHeader.reset();
                break;
            case K::GroupFooter:
                // A groupFooter needs a preceding master section that has a groupHeader and no
                // footer yet.
                if (m_template.masters.isEmpty() || m_template.masters.last().groupFooter ||
                    !m_template.masters.last().groupHeader)
                    fail(
                        QStringLiteral("pasmo groupFooter musi następować po masterData z "
                                       "pasmem groupHeader"));
                m_template.masters.last().groupFooter = band;
                break;
            default:
                fail(
                    QStringLiteral("pasma detailHeader, detailData i detailFooter umieszcza się "
                                   "wewnątrz pasma danych"));
        }
    }

    // A band that cannot fit on an empty page would never be printed whole; the page's
    // own header and footer must leave room for at least some of the rest.
    void checkHeights() const {
        const double header = m_template.pageHeader ? m_template.pageHeader->height : 0;
        const double footer = m_template.pageFooter ? m_template.pageFooter->height : 0;
        const double title = m_template.title ? m_template.title->height : 0;
        // Room is the body height minus the page header and footer. With A4 and 10 mm margins the
        // body is 277 mm; a 20 mm header and 15 mm footer leave 242 mm, so a 240 mm title leaves 2
        // mm and fails the 5 mm minimum.
        const double room = m_template.bodyHeight() - header - footer;
        if (room - title < 5)
            throw Broken{
                QStringLiteral("pasma tytułu, nagłówka i stopki strony są razem wyższe "
                               "niż strona")};
        // The title, page header and page footer are covered by the check above. This list holds
        // the summary, the group and data bands, and the details directly under each master data
        // band.
        QList<const TemplateBand*> bands;
        const auto add = [&bands](const std::shared_ptr<TemplateBand>& b) {
            if (b) bands << b.get();
        };
        add(m_template.summary);
        for (const MasterSection& section : m_template.masters) {
            add(section.groupHeader);
            add(section.data);
            add(section.groupFooter);
            for (const auto& detail : section.data->details) {
                add(detail.header);
                add(detail.data);
                add(detail.footer);
            }
        }
        for (const TemplateBand* band : bands)
            if (band->height > room)
                throw Broken{QStringLiteral("pasmo z wiersza %1 (%2 mm) jest wyższe niż miejsce "
                                            "na stronie (%3 mm)")
                                 .arg(band->line)
                                 .arg(band->height)
                                 .arg(room, 0, 'f', 1)};
    }

    QXmlStreamReader m_xml;
    ReportTemplate m_template;
    std::shared_ptr<TemplateBand> m_pendingGroupHeader;
};

}  // namespace

TemplateResult readTemplate(const QByteArray& xml) {
    // Declared outside the try block so that line() can still be read in the catch.
    Reader reader(xml);
    try {
        return reader.read();
    } catch (const Broken& broken) {
        return TemplateError{QStringLiteral("Błąd w szablonie raportu, wiersz %1: %2")
                                 .arg(reader.line())
                                 .arg(broken.message)};
    }
}

TemplateResult readTemplateFile(const QString& path) {
    // An open failure is returned as a TemplateError carrying the path and the system's reason;
    // nothing is thrown.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TemplateError{QStringLiteral("Nie można otworzyć pliku szablonu raportu „%1”: %2")
                                 .arg(path, file.errorString())};
    TemplateResult result = readTemplate(file.readAll());
    // Parse errors already carry a line number, and the path is appended after it.
    if (auto* error = std::get_if<TemplateError>(&result))
        error->message = QStringLiteral("%1 (plik „%2”)").arg(error->message, path);
    return result;
}
