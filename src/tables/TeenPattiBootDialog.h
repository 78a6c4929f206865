#pragma once

#include "Routine.h"
#include "Services.h"
#include "TableChoices.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The boot dialogs of the teen patti tables. The private one creates a table
// with the boot on its slider or typed in, or joins one by its number, and
// stores the way in for the table; the custom one asks for a table with a
// boot of the player's choice and stores nothing.
class TeenPattiBootDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(bool custom READ custom CONSTANT)
    Q_PROPERTY(QString chipsText READ chipsText CONSTANT)
    Q_PROPERTY(bool bound READ bound CONSTANT)
    Q_PROPERTY(int minValue READ minValue CONSTANT)
    Q_PROPERTY(int maxValue READ maxValue CONSTANT)
    Q_PROPERTY(int value READ value NOTIFY changed)
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)
    Q_PROPERTY(QString maxBlindText READ maxBlindText NOTIFY changed)
    Q_PROPERTY(QString potText READ potText NOTIFY changed)
public:
    enum class Kind { Private, Custom };
    TeenPattiBootDialog(Services &services, TeenPattiData &data, Kind kind, QObject *parent = nullptr);
    ~TeenPattiBootDialog() override;

    bool custom() const { return m_kind == Kind::Custom; }
    QString chipsText() const;
    // False when the stored balance is no number: the slider stays unbound.
    bool bound() const { return m_bound; }
    int minValue() const { return 1; }
    int maxValue() const { return m_max; }
    int value() const { return m_value; }
    QString valueText() const { return m_valueText; }
    QString maxBlindText() const { return m_maxBlind; }
    QString potText() const { return m_pot; }

    Q_INVOKABLE void PrintSliderValue(int value);
    // The private dialog's typed boot, shown as it is typed.
    Q_INVOKABLE void PrintCustomValue(const QString &text);
    // The custom dialog's typed boot, when there is one, goes in place of the
    // slider's; the private dialog takes its boot from the label.
    Q_INVOKABLE void createtable(const QString &typed = {});
    Q_INVOKABLE void JoinTPPrivate(const QString &code);

signals:
    void changed();

private:
    void showLimits(int boot);
    static Routine create(TeenPattiBootDialog &self, QString path, QString boot);
    static Routine join(TeenPattiBootDialog &self, QString code);

    Services &m_services;
    TeenPattiData &m_data;
    Kind m_kind;
    bool m_bound = false;
    int m_max = 1;
    int m_value = 1;
    QString m_valueText, m_maxBlind, m_pot;
};
