#pragma once

#include "Services.h"
#include "TableChoices.h"

#include <QObject>

// The invitation to a private table through the share sheet, with the
// table's code: the rummy table's code, or the stored private teen patti
// table id. The private table screens bind it.
class InviteWithCode : public QObject
{
    Q_OBJECT
public:
    InviteWithCode(Services &services, const TableChoices &choices, QObject *parent = nullptr);

    QString messageToShare = QStringLiteral("Check out this awesome app!");

    Q_INVOKABLE void OnInviteButtonClick();
    // A custom teen patti table stores no id: the table's own goes instead.
    Q_INVOKABLE void OnInviteButtonClickTP(const QString &unstored = {});

private:
    Services &m_services;
    const TableChoices &m_choices;
};
