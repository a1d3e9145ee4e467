#include "editor/SearchResultModel.h"

#include "platform/LongLines.h"

void SearchResultModel::SetTitles(const QStringList& titles) {
    beginResetModel();
    m_titles = titles;
    endResetModel();
}

int SearchResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return OneLine(m_titles.at(index.row()));
    return {};
}
