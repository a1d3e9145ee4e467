#pragma once

#include <QString>
#include <QVariant>

class JetSource;

// What the readers of the Integrity song database share: fields found by
// exact name and IDs compared by value.
class IntegrityTables {
public:
    // The 0-based position of field in table, letter case counting; -1 when
    // the table or the field is not there.
    static int FindFieldIndex(const JetSource& source, const QString& field, const QString& table);
    // Two IDs name the same song when their numbers are equal ("7" and " 7"),
    // or, when either is no number, when their texts are. A null ID names none.
    static bool SameId(const QVariant& a, const QVariant& b);
    // SameId with one side fixed, read once: the readers compare every row
    // of a table with one song's ID.
    class SameIdAs {
    public:
        explicit SameIdAs(const QVariant& id);
        bool operator()(const QVariant& other) const;

    private:
        bool m_null = true;
        bool m_numeric = false;
        double m_number = 0;
        QString m_text;
    };
    // The text of a value; "" for a null one.
    static QString Text(const QVariant& value);
};
