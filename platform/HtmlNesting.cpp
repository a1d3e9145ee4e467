#include "platform/HtmlNesting.h"

#include <algorithm>
#include <array>

namespace {
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool Same(QByteArrayView name, const char* wanted) {
    const QByteArrayView w(wanted);
    if (name.size() != w.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != w[i])
            return false;
    }
    return true;
}

// Whether a tag's name (any letter case) is one of the nesting elements.
bool Nests(QByteArrayView name) {
    static constexpr std::array<const char*, 6> names{"table", "ul",         "ol",
                                                      "dl",    "blockquote", "div"};
    for (const char* n : names)
        if (Same(name, n))
            return true;
    return false;
}
} // namespace

HtmlNesting::Depths HtmlNesting::Depth(QByteArrayView html) {
    int depth = 0;
    int tables = 0;
    Depths deepest;
    const qsizetype size = html.size();
    for (qsizetype at = 0; at < size; ++at) {
        if (html[at] != '<')
            continue;
        qsizetype from = at + 1;
        const bool closing = from < size && html[from] == '/';
        if (closing)
            ++from;
        qsizetype end = from;
        while (end < size && IsNameChar(html[end]))
            ++end;
        const QByteArrayView name = html.sliced(from, end - from);
        if (end == from || !Nests(name))
            continue;
        // A tag that closes itself (<div/>) holds nothing.
        qsizetype close = end;
        while (close < size && html[close] != '>' && html[close] != '<')
            ++close;
        if (close < size && html[close] == '>' && html[close - 1] == '/')
            continue;
        const bool table = Same(name, "table");
        if (closing) {
            depth = std::max(depth - 1, 0);
            if (table)
                tables = std::max(tables - 1, 0);
            continue;
        }
        deepest.all = std::max(deepest.all, ++depth);
        if (table)
            deepest.tables = std::max(deepest.tables, ++tables);
        if (deepest.all > MaxDepth || deepest.tables > MaxTableDepth)
            return deepest;
        at = end - 1;
    }
    return deepest;
}
