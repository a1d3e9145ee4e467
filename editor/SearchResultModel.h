#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The titles a search found, as the result list shows them: read-only, one
// row a title, replaced whole by each search so that the list takes a
// thousand rows in one reset instead of a thousand inserts.
class SearchResultModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void SetTitles(const QStringList& titles);
    const QStringList& Titles() const { return m_titles; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_titles;
};
