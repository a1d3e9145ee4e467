#include "platform/HtmlNesting.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {
// The elements Qt's parser places by rules of their own; every other one,
// known or not, is Other.
enum class Id : quint8 {
    Other,
    Table,
    Tr,
    Td,
    Th,
    Section,
    Caption,
    Dl,
    DdDt,
    P,
    Li,
    Body,
    Head,
    Void
};
// The displays an element may have, as bits: only a block stops a
// paragraph's search for the paragraph it ends, and "none" is handed down to
// children. A style may give an element any of them.
enum Shown : quint8 { Inline = 1, Block = 2, None = 4, Any = 7 };

struct Known {
    QLatin1StringView name;
    Id id;
    Shown shown;
};
// Qt's own list of the elements it knows, with the display each has before
// any style, in its order (sorted by name).
constexpr Known KnownElements[] = {
    {QLatin1StringView("a"), Id::Other, Inline},
    {QLatin1StringView("address"), Id::Other, Inline},
    {QLatin1StringView("b"), Id::Other, Inline},
    {QLatin1StringView("big"), Id::Other, Inline},
    {QLatin1StringView("blockquote"), Id::Other, Block},
    {QLatin1StringView("body"), Id::Body, Block},
    {QLatin1StringView("br"), Id::Void, Inline},
    {QLatin1StringView("caption"), Id::Caption, Block},
    {QLatin1StringView("center"), Id::Other, Block},
    {QLatin1StringView("cite"), Id::Other, Inline},
    {QLatin1StringView("code"), Id::Other, Inline},
    {QLatin1StringView("dd"), Id::DdDt, Block},
    {QLatin1StringView("dfn"), Id::Other, Inline},
    {QLatin1StringView("div"), Id::Other, Block},
    {QLatin1StringView("dl"), Id::Dl, Block},
    {QLatin1StringView("dt"), Id::DdDt, Block},
    {QLatin1StringView("em"), Id::Other, Inline},
    {QLatin1StringView("font"), Id::Other, Inline},
    {QLatin1StringView("h1"), Id::Other, Block},
    {QLatin1StringView("h2"), Id::Other, Block},
    {QLatin1StringView("h3"), Id::Other, Block},
    {QLatin1StringView("h4"), Id::Other, Block},
    {QLatin1StringView("h5"), Id::Other, Block},
    {QLatin1StringView("h6"), Id::Other, Block},
    {QLatin1StringView("head"), Id::Head, None},
    {QLatin1StringView("hr"), Id::Void, Block},
    {QLatin1StringView("html"), Id::Other, Inline},
    {QLatin1StringView("i"), Id::Other, Inline},
    {QLatin1StringView("img"), Id::Void, Inline},
    {QLatin1StringView("kbd"), Id::Other, Inline},
    {QLatin1StringView("li"), Id::Li, Block},
    {QLatin1StringView("link"), Id::Other, None},
    {QLatin1StringView("meta"), Id::Void, None},
    {QLatin1StringView("nobr"), Id::Other, Inline},
    {QLatin1StringView("ol"), Id::Other, Block},
    {QLatin1StringView("p"), Id::P, Block},
    {QLatin1StringView("pre"), Id::Other, Block},
    {QLatin1StringView("qt"), Id::Body, Block},
    {QLatin1StringView("s"), Id::Other, Inline},
    {QLatin1StringView("samp"), Id::Other, Inline},
    {QLatin1StringView("script"), Id::Other, None},
    {QLatin1StringView("small"), Id::Other, Inline},
    {QLatin1StringView("span"), Id::Other, Inline},
    {QLatin1StringView("strong"), Id::Other, Inline},
    {QLatin1StringView("style"), Id::Other, None},
    {QLatin1StringView("sub"), Id::Other, Inline},
    {QLatin1StringView("sup"), Id::Other, Inline},
    {QLatin1StringView("table"), Id::Table, Inline},
    {QLatin1StringView("tbody"), Id::Section, Inline},
    {QLatin1StringView("td"), Id::Td, Block},
    {QLatin1StringView("tfoot"), Id::Section, Inline},
    {QLatin1StringView("th"), Id::Th, Block},
    {QLatin1StringView("thead"), Id::Section, Inline},
    {QLatin1StringView("title"), Id::Other, None},
    {QLatin1StringView("tr"), Id::Tr, Inline},
    {QLatin1StringView("tt"), Id::Other, Inline},
    {QLatin1StringView("u"), Id::Other, Inline},
    {QLatin1StringView("ul"), Id::Other, Block},
    {QLatin1StringView("var"), Id::Other, Inline},
};

const Known* Lookup(const QString& name) {
    const auto at = std::lower_bound(
        std::begin(KnownElements), std::end(KnownElements), name,
        [](const Known& k, const QString& n) { return QStringView(n).compare(k.name) > 0; });
    if (at == std::end(KnownElements) || QStringView(name).compare(at->name) != 0)
        return nullptr;
    return &*at;
}

// Where a child may stand (Qt moves one that may not up to an ancestor
// where it may).
bool AllowedIn(Id child, Id parent) {
    switch (child) {
    case Id::DdDt:
        return parent == Id::Dl;
    case Id::Tr:
        return parent == Id::Table || parent == Id::Section;
    case Id::Td:
    case Id::Th:
        return parent == Id::Tr;
    case Id::Section:
    case Id::Caption:
        return parent == Id::Table;
    case Id::Body:
        return parent != Id::Head;
    default:
        return true;
    }
}

// The characters Qt reads for a character reference of 128 to 159:
// Windows' Latin-1 extension.
constexpr std::array<char16_t, 32> WindowsLatin1{
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One open element, as Qt's parser keeps it as the parent of what follows.
struct Open {
    QString name; // as Qt compares it: lower case, references resolved
    Id id = Id::Other;
    quint8 shown = Inline; // the displays it may have
    // A table opened where no cell holds it (in a table, a row group or a
    // row, outside its cells) or inside a caption: Qt's document leaves it
    // open, closed or not, around all that follows.
    bool staysOpen = false;
};

// A caption counts as a table too, and so does a table that stays open
// (above) once it is closed: Qt's document keeps it around what follows,
// deeper than its parser reads it.
bool CountsAsTable(const Open& o) {
    return o.id == Id::Table || o.id == Id::Caption;
}
bool ClosesAsTable(const Open& o) {
    return CountsAsTable(o) && !o.staysOpen;
}

// One pass over the page as Qt's HTML parser reads it (QTextHtmlParser),
// keeping the chain of open elements it would keep, no further than just
// past the bounds.
class Reader {
public:
    explicit Reader(QStringView text) : m_text(text), m_size(text.size()) {}

    HtmlNesting::Depths Run() {
        while (m_at < m_size && !m_done) {
            if (m_text[m_at++] == u'<')
                Tag();
        }
        return m_deepest;
    }

private:
    bool Has(char16_t c, qsizetype ahead = 0) const {
        return m_at + ahead < m_size && m_text[m_at + ahead] == c;
    }
    void EatSpace() {
        while (m_at < m_size && m_text[m_at].isSpace() && m_text[m_at] != QChar::ParagraphSeparator)
            ++m_at;
    }

    // A word as Qt reads one: quoted, or up to a space, '<', '>', '=' or
    // "/>". Its text (lower case) goes to *word when asked for; *unclear
    // is set when it holds a reference to a named character, which this
    // reading does not resolve.
    void Word(QString* word, bool* unclear) {
        if (word)
            word->clear();
        if (Has(u'"') || Has(u'\'')) {
            const char16_t quote = m_text[m_at++].unicode();
            while (m_at < m_size) {
                const QChar c = m_text[m_at++];
                // Qt lets a backslash escape a single quote, and resolves
                // references in double quotes only.
                if (c == quote && (quote == u'"' || m_text[m_at - 2] != u'\\'))
                    break;
                if (c == u'&' && quote == u'"')
                    Reference(word, unclear);
                else if (word)
                    word->append(c);
            }
        } else {
            while (m_at < m_size) {
                const QChar c = m_text[m_at];
                if (c == u'>' || (c == u'/' && Has(u'>', 1)) || c == u'<' || c == u'=' ||
                    c.isSpace())
                    break;
                ++m_at;
                if (c == u'&')
                    Reference(word, unclear);
                else if (word)
                    word->append(c);
            }
        }
        if (word)
            *word = word->toLower();
    }

    // After '&': Qt's reading of a character reference, up to nine
    // characters to ';'; one it cannot resolve is the '&' alone.
    void Reference(QString* word, bool* unclear) {
        const qsizetype from = m_at;
        qsizetype length = 0;
        bool failed = false;
        while (m_at < m_size) {
            const QChar c = m_text[m_at++];
            if (c.isSpace() || m_at - from > 9) {
                failed = true;
                break;
            }
            if (c == u';')
                break;
            ++length;
        }
        QStringView entity = m_text.sliced(from, failed ? 0 : length);
        if (!entity.isEmpty() && entity[0] != u'#') {
            // Qt's named references are letters and digits.
            const bool maybeNamed = std::all_of(entity.begin(), entity.end(), [](QChar c) {
                return c.unicode() < 128 && c.isLetterOrNumber();
            });
            if (maybeNamed && unclear)
                *unclear = true;
        } else if (entity.size() > 1) {
            entity = entity.sliced(1);
            int base = 10;
            if (entity[0].toLower() == u'x') {
                entity = entity.sliced(1);
                base = 16;
            }
            bool ok = false;
            uint code = entity.toUInt(&ok, base);
            if (ok) {
                if (code >= 0x80 && code < 0x80 + WindowsLatin1.size())
                    code = WindowsLatin1[code - 0x80];
                if (word)
                    word->append(QStringView{QChar::fromUcs4(char32_t(code))}.toString());
                return;
            }
        }
        m_at = from;
        if (word)
            word->append(u'&');
    }

    void Tag() {
        EatSpace();
        if (Has(u'!')) {
            // A comment to "-->"; any other declaration (a CDATA section
            // among them) to the first '>'.
            ++m_at;
            if (Has(u'-') && Has(u'-', 1)) {
                const qsizetype end = m_text.indexOf(u"-->", m_at + 2);
                m_at = end >= 0 ? end + 3 : m_size;
            } else {
                SkipPast(u'>');
            }
            return;
        }
        if (Has(u'/')) {
            ++m_at;
            QString name;
            bool unclear = false;
            Word(&name, &unclear);
            SkipPast(u'>');
            if (!unclear)
                Close(name.trimmed());
            return;
        }
        QString name;
        bool unclear = false;
        Word(&name, &unclear);
        bool styled = false;
        if (m_at < m_size && m_text[m_at].isSpace())
            styled = Attributes();
        bool closesItself = false;
        while (m_at < m_size && m_text[m_at] != u'>') {
            if (m_text[m_at] == u'/')
                closesItself = true;
            ++m_at;
        }
        ++m_at;
        if (unclear)
            return Refuse();
        OpenElement(name, styled, closesItself);
    }

    void SkipPast(char16_t end) {
        while (m_at < m_size && m_text[m_at++] != end) {
        }
    }

    // Qt's reading of a tag's attributes; whether one may carry a style.
    bool Attributes() {
        bool styled = false;
        QString key;
        while (m_at < m_size) {
            EatSpace();
            if (Has(u'>') || Has(u'/'))
                break;
            bool unclear = false;
            Word(&key, &unclear);
            if (key.isEmpty())
                break;
            styled = styled || unclear || key == u"style";
            EatSpace();
            if (Has(u'=')) {
                ++m_at;
                EatSpace();
                Word(nullptr, nullptr);
            }
        }
        return styled;
    }
    void OpenElement(const QString& name, bool styled, bool closesItself) {
        const Known* known = Lookup(name);
        const Id id = known ? known->id : Id::Other;
        if (id == Id::Td && !Above(Id::Tr, Top())) {
            Push(QStringLiteral("table"), Id::Table);
            Push(QStringLiteral("tr"), Id::Tr);
        } else if (id == Id::Tr && !Above(Id::Table, Top())) {
            Push(QStringLiteral("table"), Id::Table);
        }
        if (m_done)
            return;
        qsizetype parent = Top();
        if (id == Id::P) {
            // Qt ends the paragraph that is the nearest block around this
            // one: its search passes the elements that are no blocks, and a
            // style may make one a block or not. Where that choice would
            // place the paragraph in more than one way, the page is not
            // counted.
            qsizetype found = -2;
            const auto may = [&](qsizetype then) {
                if (found != -2 && found != then)
                    Refuse();
                found = then;
            };
            qsizetype at = parent;
            for (; at >= 0; --at) {
                const Open& o = m_open[size_t(at)];
                if (o.shown & Block)
                    may(o.id == Id::P ? at : parent);
                if (o.shown == Block)
                    break;
            }
            if (at < 0)
                may(parent);
            if (m_done)
                return;
            parent = found;
        }
        if (parent >= 0 && (id == Id::P || id == Id::Li) && m_open[size_t(parent)].id == id)
            --parent;
        while (parent >= 0 && !AllowedIn(id, m_open[size_t(parent)].id))
            --parent;
        CloseFrom(parent + 1);
        if (name == u"style" || name == u"link")
            m_styleSheet = true;
        if (name.isEmpty() || id == Id::Void || closesItself)
            return;
        Open o;
        o.name = name;
        o.id = id;
        if (styled || m_styleSheet) {
            o.shown = Any;
        } else {
            // Qt gives an element it does not know the display of the text
            // before it, which may be "none"; a child of an element shown
            // as "none" is shown so too.
            o.shown = known ? known->shown : Inline | None;
            const quint8 above = parent >= 0 ? m_open[size_t(parent)].shown : Inline;
            if (above == None)
                o.shown = None;
            else if (above & None)
                o.shown |= None;
        }
        Push(std::move(o));
    }

    // Qt's own table and row, put around a cell or row outside one: shown
    // inline, never styled.
    void Push(const QString& name, Id id) {
        Open o;
        o.name = name;
        o.id = id;
        Push(std::move(o));
    }
    void Push(Open o) {
        o.staysOpen = o.id == Id::Table && (!HeldByCell(Top()) || Above(Id::Caption, Top()));
        if (CountsAsTable(o))
            ++m_tables;
        m_open.push_back(std::move(o));
        m_deepest.all = std::max(m_deepest.all, int(m_open.size()));
        m_deepest.tables = std::max(m_deepest.tables, m_tables);
        // Tables in tables are elements in elements.
        m_deepest.all = std::max(m_deepest.all, m_deepest.tables);
        if (HtmlNesting::TooDeep(m_deepest))
            m_done = true;
    }

    // A closing tag closes the nearest open element of its name, with all
    // it holds; one with no such element open is passed over.
    void Close(const QString& name) {
        if (name.isEmpty())
            return;
        for (qsizetype at = Top(); at >= 0; --at) {
            if (m_open[size_t(at)].name == name)
                return CloseFrom(at);
        }
    }

    // The open elements from the one at 'from' on end.
    void CloseFrom(qsizetype from) {
        m_tables -= int(std::count_if(m_open.begin() + from, m_open.end(), ClosesAsTable));
        m_open.resize(size_t(from));
    }

    // Whether the element at 'from' stands in a table cell, or in no table
    // at all, rather than straight in a table's structure.
    bool HeldByCell(qsizetype from) const {
        for (qsizetype at = from; at >= 0; --at) {
            const Id id = m_open[size_t(at)].id;
            if (id == Id::Td || id == Id::Th)
                return true;
            if (id == Id::Table || id == Id::Section || id == Id::Tr || id == Id::Caption)
                return false;
        }
        return true;
    }

    bool Above(Id id, qsizetype from) const {
        for (qsizetype at = from; at >= 0; --at)
            if (m_open[size_t(at)].id == id)
                return true;
        return false;
    }
    qsizetype Top() const { return qsizetype(m_open.size()) - 1; }

    // A page read here in a way Qt may not read it: taken as past both
    // bounds.
    void Refuse() {
        m_deepest.tables = std::max(m_deepest.tables, HtmlNesting::MaxTableDepth + 1);
        m_deepest.all = std::max(m_deepest.all, HtmlNesting::MaxDepth + 1);
        m_done = true;
    }

    QStringView m_text;
    qsizetype m_size;
    qsizetype m_at = 0;
    std::vector<Open> m_open;
    int m_tables = 0;
    bool m_styleSheet = false;
    bool m_done = false;
    HtmlNesting::Depths m_deepest;
};
} // namespace

HtmlNesting::Depths HtmlNesting::Depth(QStringView html) {
    return Reader(html).Run();
}

HtmlNesting::Depths HtmlNesting::Depth(QByteArrayView html) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder(html);
    return Depth(QStringView(text));
}
