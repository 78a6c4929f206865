#pragma once

#include "ListRules.h"
#include "Routine.h"
#include "RowModel.h"
#include "Services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Fetches one list at a time into its rows. Only the newest request may fill
// the list: a reply that a later request or a clear has overtaken is
// dropped, so rows are never doubled nor shown under another list's title.
class ListLoader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a wallet panel")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
public:
    ListLoader(Services &services, QObject *parent = nullptr);
    ~ListLoader() override;

    RowModel *rows() { return &m_rows; }
    bool busy() const { return m_busy; }
    bool empty() const { return m_empty; }

    void load(const lists::ListShape &shape);
    // Empties the list and drops any reply still on its way.
    void clear();
    // Shows only the rows whose cell at column, in lower case, contains text
    // as typed; empty text shows every row of the last fill.
    Q_INVOKABLE void search(int column, const QString &text);

signals:
    void busyChanged();
    void emptyChanged();
    // A reply filled the list (or left it as it was, by the list's rules).
    void filled();

private:
    Routine fetch(lists::ListShape shape, quint64 request);
    void setBusy(bool busy);
    void setEmpty(bool empty);
    void show();

    Services &m_services;
    RowModel m_rows;
    QList<lists::Row> m_all;
    int m_column = -1;
    QString m_search;
    quint64 m_request = 0;
    bool m_busy = false;
    bool m_empty = false;
};
