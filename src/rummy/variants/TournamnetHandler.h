/*
 * Declares the object behind the tournament list, which QML reads through properties and drives
 * through the invokable methods. Its state falls into three groups, the rows, the info panel and
 * the winners, and each group has one signal that stands for the whole of it. The server calls are
 * routines, started by the rows or by the public methods, that fill a group and then send its
 * signal.
 */
#pragma once

#include "Routine.h"
#include "Scenes.h"
#include "Services.h"
#include "TurnamentList.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// "Select Tournament": the tournaments on offer, one row each; joining one,
// its info (rounds and prizes), the winners of a finished one, and the seat
// at a running one.
class TournamnetHandler : public Scene
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool infoShown READ infoShown WRITE setInfoShown NOTIFY infoChanged)
    Q_PROPERTY(bool roundMode READ roundMode NOTIFY infoChanged)
    Q_PROPERTY(QVariantList roundRows READ roundRows NOTIFY infoChanged)
    Q_PROPERTY(QVariantList prizeRows READ prizeRows NOTIFY infoChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY infoChanged)
    Q_PROPERTY(QString registrationFee READ registrationFee NOTIFY infoChanged)
    Q_PROPERTY(QString winAmount READ winAmount NOTIFY infoChanged)
    Q_PROPERTY(QString maximumPlayer READ maximumPlayer NOTIFY infoChanged)
    Q_PROPERTY(bool winnersShown READ winnersShown WRITE setWinnersShown NOTIFY winnersChanged)
    Q_PROPERTY(QVariantList winnerRows READ winnerRows NOTIFY winnersChanged)
public:
    explicit TournamnetHandler(Services &services, QObject *parent = nullptr);
    ~TournamnetHandler() override;

    void enter() override;

    // Builds a new list of pointers on each call; they are good until the rows are rebuilt.
    QVariantList rows() const;
    bool infoShown() const { return m_infoShown; }
    void setInfoShown(bool shown);
    bool roundMode() const { return m_roundMode; }
    QVariantList roundRows() const { return m_roundRows; }
    QVariantList prizeRows() const { return m_prizeRows; }
    QString startDate() const { return m_startDate; }
    QString registrationFee() const { return m_registrationFee; }
    QString winAmount() const { return m_winAmount; }
    QString maximumPlayer() const { return m_maximumPlayer; }
    bool winnersShown() const { return m_winnersShown; }
    void setWinnersShown(bool shown);
    QVariantList winnerRows() const { return m_winnerRows; }

    Q_INVOKABLE void GetTurnamentsList();
    // This and the next method set the mode outright, true for the rounds and false for the
    // prizes, so pressing one twice changes nothing.
    Q_INVOKABLE void ToggleRoundSelection() { SetButtonState(true); }
    Q_INVOKABLE void TogglePrizeSelection() { SetButtonState(false); }
    Q_INVOKABLE void OnCloseTournamtes();
    // The info of one tournament, asked for by its id only.
    void openInfo(int id) { info(*this, id); }
    // Also opens the panel, so no separate setInfoShown(true) is needed.
    void SetInfoData(const TournamentInfo &info);
    void SetButtonState(bool isRoundMode);

signals:
    void rowsChanged();
    // Stands for the eight info properties, so one signal makes QML read them again together.
    void infoChanged();
    void winnersChanged();

private:
    void rebuild(const QList<Tournament> &tournaments);
    TurnamentList::Calls calls();

    // Static, with the handler passed as `self`: a routine lives on across its waits, and the
    // destructor has to stop it before `self` is gone.
    static Routine list(TournamnetHandler &self);
    static Routine participate(TournamnetHandler &self, int id);
    static Routine info(TournamnetHandler &self, int id);
    static Routine winners(TournamnetHandler &self, int id);

    Services &m_services;
    // Children of the handler; rebuild() lets them go with deleteLater(), the destructor directly.
    QList<TurnamentList *> m_LocalList;
    bool m_infoShown = false, m_roundMode = true, m_winnersShown = false;
    QVariantList m_roundRows, m_prizeRows, m_winnerRows;
    QString m_startDate, m_registrationFee, m_winAmount, m_maximumPlayer;
};
