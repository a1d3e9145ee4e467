#pragma once

class DbConnection;

// A write transaction for the length of a scope: Commit() keeps the changes,
// leaving the scope without it (a DbError on the way included) rolls them back.
class DbTransaction {
public:
    explicit DbTransaction(DbConnection& db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;
    void Commit();

private:
    DbConnection& m_db;
    bool m_done = false;
};
