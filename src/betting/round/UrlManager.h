#pragma once

#include "Clock.h"
#include "OperatorApi.h"
#include "Routine.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

// Chooses a place-bet address by index and clears its messages two seconds
// later. Bound to no control: no round manager reads the address.
class UrlManager : public QObject
{
    Q_OBJECT
public:
    UrlManager(OperatorApi &api, Clock &clock, QObject *parent = nullptr);

    QStringList Mgs;
    QUrl UrlBetPlace;

    Q_INVOKABLE void OnUrlManagerBet(int index);

private:
    static Routine ClearMgs(UrlManager &self);
    OperatorApi &m_api;
    Clock &m_clock;
};
