#pragma once

#include "Routine.h"
#include "Services.h"
#include "TableChoices.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <boost/describe.hpp>

struct PrivateTableData
{
    QString id, table_id, user_id, seat_position, name, no_of_players, boot_value;
};
BOOST_DESCRIBE_STRUCT(PrivateTableData, (), (id, table_id, user_id, seat_position, name, no_of_players, boot_value))

struct PrivateRummyTable
{
    QString message, table_id;
    QList<PrivateTableData> table_data;
    QString table_code;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(PrivateRummyTable, (), (message, table_id, table_data, table_code, code))

struct JoinRootObject
{
    QString message;
    QList<PrivateTableData> table_data;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(JoinRootObject, (), (message, table_data, code))

// The private point rummy panel: create a table with a boot of the player's
// choice, or join a friend's by its code; both roads end on the private table.
class PrivateTableHandler : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QString chipsText READ chipsText CONSTANT)
    Q_PROPERTY(int minValue READ minValue CONSTANT)
    Q_PROPERTY(int maxValue READ maxValue CONSTANT)
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY valueChanged)
public:
    PrivateTableHandler(Services &services, RummyScriptable &rum, QObject *parent = nullptr);
    ~PrivateTableHandler() override;

    QString chipsText() const;
    int minValue() const { return 1; }
    int maxValue() const { return m_max; }
    int value() const { return m_value; }
    QString valueText() const { return QStringLiteral("Boot Value: ") + QString::number(m_value); }

    Q_INVOKABLE void PrintSliderValue(int value);
    // The typed amount, when there is one, goes in place of the slider's.
    Q_INVOKABLE void createtable(const QString &typed);
    Q_INVOKABLE void JoinRummyPrivate(const QString &code);

signals:
    void valueChanged();

private:
    static Routine create(PrivateTableHandler &self, QString boot);
    static Routine join(PrivateTableHandler &self, QString code);

    Services &m_services;
    RummyScriptable &m_rum;
    int m_max = 1;
    int m_value = 1;
};
