/*
 * Registers the "Profile" panel with a factory that builds a new ProfilePanel on each call; the
 * captured services and profiles must outlive it.
 */
#include "ProfilePanels.h"

#include "ProfilePanel.h"

void registerProfilePanels(Panels &panels, Services &services, ProfileManager &profiles)
{
    panels.add(QStringLiteral("Profile"),
        {QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Account/AccountPanel.qml")),
            [&services, &profiles](
                QObject *parent, const QVariantMap &) { return new ProfilePanel(services, profiles, parent); }});
}
