/*
 * Signs in to the room service when the scene is entered and opens the menu scene once the service
 * reports ready. A lost signal arms a retry that signs in again and raises the attempt count,
 * which decides whether the loss is shown; checkReady clears that flag before the menu opens.
 */
#include "LudoHomeSeneManager.h"

#include "Services.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLudoMenu)

namespace ludo {

LudoHomeSeneManager::LudoHomeSeneManager(Services &services, LudoSession &session, QObject *parent)
    : Scene(parent), m_services(services), m_session(session)
{
    RoomServiceManager &rooms = session.manager();
    connect(&rooms, &RoomServiceManager::readyChanged, this, &LudoHomeSeneManager::checkReady);
    connect(&rooms, &RoomServiceManager::lost, this, [this] {
        // One refusal may be a blip; the window comes with the second.
        m_lost = m_attempts >= 2;
        emit changed();
        // Two losses within a second leave one pending retry, so Login runs once for both.
        m_services.clock.cancel(m_retry);
        m_retry = m_services.clock.schedule(1000, this, [this] {
            m_retry = 0;
            signIn();
        });
    });
}

LudoHomeSeneManager::~LudoHomeSeneManager() = default;

void LudoHomeSeneManager::enter()
{
    // Signals are not replayed: a service that became ready before this scene existed needs the
    // check run by hand.
    if (m_session.manager().ready()) {
        checkReady();
        return;
    }
    if (!m_session.manager().signedIn())
        signIn();
}

void LudoHomeSeneManager::signIn()
{
    ++m_attempts;
    emit changed();
    m_session.manager().Login();
}

void LudoHomeSeneManager::checkReady()
{
    if (!m_session.manager().ready())
        return;
    qCDebug(lcLudoMenu) << "RES_Check + Mainmenu Load";
    m_lost = false;
    emit changed();
    m_services.scenes.open(QStringLiteral("MenuScene"));
}

void LudoHomeSeneManager::closeApp()
{
    QCoreApplication::quit();
}

void LudoHomeSeneManager::backToHome()
{
    m_services.scenes.open(QStringLiteral("DODAvudEduz"));
}

} // namespace ludo
