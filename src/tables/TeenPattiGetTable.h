#pragma once

#include "Routine.h"
#include "Scenes.h"
#include "Services.h"
#include "TableChoices.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// "TeenPatti_JoinTable": the public teen patti tables, one row per boot value;
// a row's join takes its boot value to the table.
class TeenPattiGetTable : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened as a scene")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY rowsChanged)
public:
    TeenPattiGetTable(Services &services, TeenPattiData &data, QObject *parent = nullptr);
    ~TeenPattiGetTable() override;

    void enter() override { OnTeenPattiClick(); }

    // Each row: boot value, minimum, pot limit, online members.
    QVariantList rows() const;
    bool busy() const { return m_busy; }

    Q_INVOKABLE void OnTeenPattiClick();
    Q_INVOKABLE void rummyscene(int row);
    Q_INVOKABLE void OnLoadMainMenu();
    Q_INVOKABLE void openPanel(const QString &name);

signals:
    void rowsChanged();

private:
    static Routine list(TeenPattiGetTable &self, int request);

    Services &m_services;
    TeenPattiData &m_data;
    QList<QStringList> m_rows;
    int m_request = 0;
    bool m_busy = false;
};
