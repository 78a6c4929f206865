/*
 * Builds an invitation from the message, a table code and the server's base address and hands it
 * to the device to share; the two handlers differ only in where the code comes from.
 */
#include "InviteWithCode.h"

#include "ShareApp.h"

InviteWithCode::InviteWithCode(Services &services, const TableChoices &choices, QObject *parent)
    : QObject(parent), m_services(services), m_choices(choices)
{ }

void InviteWithCode::OnInviteButtonClick()
{
    m_services.device.share(
        share::invitation(messageToShare, m_choices.rum.tableCode, m_services.config.settings().BaseUrl.toString()));
}

void InviteWithCode::OnInviteButtonClickTP(const QString &unstored)
{
    // The private teen patti handler keeps its table under "table_id".
    const QString stored = m_services.config.GetTableID();
    // A stored id wins: with "17" stored and "42" passed, 17 is shared.
    m_services.device.share(share::invitation(
        messageToShare, stored.isEmpty() ? unstored : stored, m_services.config.settings().BaseUrl.toString()));
}
