/*
 * Begins the transaction on construction; a Commit that throws leaves the rollback to the
 * destructor.
 */
#include "platform/DbTransaction.h"

#include "platform/DbConnection.h"

DbTransaction::DbTransaction(DbConnection& db) : m_db(db) {
    m_db.BeginTransaction();
}

DbTransaction::~DbTransaction() {
    if (!m_done)
        m_db.Rollback();
}

void DbTransaction::Commit() {
    m_db.Commit();
    m_done = true;
}
