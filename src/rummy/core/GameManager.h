#pragma once

#include "HandPolicy.h"
#include "HandTable.h"
#include "Melds.h"
#include "Routine.h"
#include "RummyHand.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;

// The player's hand at a rummy table: a list model of the cards over the
// RummyHand, with where each one stands, the group labels, the buttons that
// show, and the turn's moves (draw, discard, declare). The view draws the
// rows and forwards the pointer; the answers come back through the table.
class GameManager : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its table")
    Q_PROPERTY(bool active READ active NOTIFY stateChanged)
    Q_PROPERTY(bool canplay READ canplay NOTIFY stateChanged)
    Q_PROPERTY(bool ischaal READ ischaal NOTIFY stateChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY stateChanged)
    Q_PROPERTY(bool discardShown READ discardShown NOTIFY stateChanged)
    Q_PROPERTY(bool groupShown READ groupShown NOTIFY stateChanged)
    Q_PROPERTY(bool newGroupShown READ newGroupShown NOTIFY stateChanged)
    Q_PROPERTY(double newGroupX READ newGroupX NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)
    // The three ticks: a pure sequence, an impure one, every group valid.
    Q_PROPERTY(bool puresequecetick READ puresequecetick NOTIFY labelsChanged)
    Q_PROPERTY(bool sequencetick READ sequencetick NOTIFY labelsChanged)
    Q_PROPERTY(bool scoretick READ scoretick NOTIFY labelsChanged)
    Q_PROPERTY(QString wildcard READ wildcard NOTIFY stateChanged)
    // The wild card is on the table, from the end of the deal's flight.
    Q_PROPERTY(bool wildShown READ wildShown NOTIFY stateChanged)
    // The dealt cards are out, from the start of the deal's flight.
    Q_PROPERTY(bool cardsOut READ cardsOut NOTIFY stateChanged)
    // The hints on the deck, the open pile and the finish desk.
    Q_PROPERTY(bool deckGlow READ deckGlow NOTIFY stateChanged)
    Q_PROPERTY(bool pileGlow READ pileGlow NOTIFY stateChanged)
    Q_PROPERTY(bool deskGlow READ deskGlow NOTIFY stateChanged)
    Q_PROPERTY(QString warning READ warning NOTIFY warningChanged)
public:
    enum Role {
        SerialRole = Qt::UserRole + 1,
        CodeRole,
        PlaceRole,
        XRole,
        FaceUpRole,
        RaisedRole,
        JokerRole,
        MoveMsRole,
        OrderRole,
        HomeXRole
    };
    Q_ENUM(Role)

    GameManager(Clock &clock, HandTable &table, melds::Rules rules, HandPolicy policy = {}, QObject *parent = nullptr);
    ~GameManager() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool active() const { return m_active; }
    bool canplay() const { return m_canplay; }
    bool ischaal() const { return m_ischaal; }
    bool finished() const { return m_finished; }
    bool isdeclared() const { return m_isdeclared; }
    bool placeholderclicked() const { return m_placeholderclicked; }
    bool discardShown() const { return m_hand.raised().size() == 1 && m_ischaal; }
    bool groupShown() const { return m_groupShown; }
    bool newGroupShown() const { return m_dragging >= 0 && m_hand.newGroupTarget(); }
    double newGroupX() const;
    QVariantList labels() const { return m_labels; }
    bool puresequecetick() const { return m_check.puresequenceTick(); }
    bool sequencetick() const { return m_check.sequenceTick(); }
    bool scoretick() const { return m_hand.size() > 0 && m_check.scoreTick(); }
    QString wildcard() const { return m_wild; }
    bool wildShown() const { return m_wildShown; }
    bool cardsOut() const { return !m_rows.isEmpty(); }
    bool deckGlow() const { return m_deckGlow; }
    bool pileGlow() const { return m_pileGlow; }
    bool deskGlow() const { return m_deskGlow; }
    QString warning() const { return m_warning; }
    const RummyHand &hand() const { return m_hand; }
    const melds::HandCheck &check() const { return m_check; }
    int wildRank() const;
    QString groupsText() const;
    int drawnSerial() const { return m_drawn; }

    // From the table.
    void setActive(bool on);
    void deal(const QStringList &ids, const QString &joker);
    void setWild(const QString &joker);
    void setTurn(bool ischaal);
    // The own seat's timer lights the deck and the pile at the turn's start
    // and puts them out at its end.
    void showHints(bool on);
    void cardGranted(const QString &id, bool fromPile);
    void dropAnswered(bool accepted, const QString &message);
    // The id of a discard or finish card still waiting for the server's
    // answer; empty when none is.
    QString unansweredDrop() const;
    // Settles a drop whose answer went with a lost link: taken, it leaves the
    // hand as a plain discard (a declare is not sent after it); else it comes
    // back as after a refusal.
    void settleUnansweredDrop(bool taken);
    // The own turn ran out holding 14 cards: the drawn card goes, silently.
    void timeOut();
    void reset();

    // From the view.
    Q_INVOKABLE bool beginDrag(int serial);
    Q_INVOKABLE void hover(int serial, int toSerial);
    Q_INVOKABLE void tap(int serial);
    Q_INVOKABLE void dropOnCard(int serial, int toSerial);
    Q_INVOKABLE void dropOnNewGroup(int serial);
    Q_INVOKABLE void dropOnPile(int serial);
    Q_INVOKABLE void dropOnDesk(int serial);
    Q_INVOKABLE void dropNowhere(int serial);
    Q_INVOKABLE void tapDeck();
    Q_INVOKABLE void tapPile();
    Q_INVOKABLE void clickedgroupbutton();
    Q_INVOKABLE void clickeddiscard();
    Q_INVOKABLE void Finishyes();
    Q_INVOKABLE void finishno();
    // Not bound by the point table's screen.
    Q_INVOKABLE void Finishwrongyes();
    Q_INVOKABLE void autochaal(int serial);
    Q_INVOKABLE void dropcardscript(int serial);

signals:
    void stateChanged();
    void layoutChanged();
    void labelsChanged();
    void warningChanged();

private:
    struct Row
    {
        int serial = 0;
        QString code;
        QString place;   // "spawn", "deck", "pile", "hand", "desk", "sent"
        double x = 0;    // where it is shown now
        double home = 0; // its slot in the hand as it stands
        bool faceUp = true;
        int moveMs = 100;
    };

    int rowOf(int serial) const;
    void setPlace(int serial, const QString &place, int moveMs);
    void relayout(bool judge = true, int moveMs = 100);
    void placeRows(const QList<RummyHand::Card> &order, int moveMs, bool preview = false);
    void judgeHand();
    void updateLabels();
    void removeRow(int serial);
    void endDrag();
    void lowerAll();
    void discard(int serial);
    void showtext(const QString &message);
    void setGlows(bool deck, bool pile, bool desk);
    bool mayDraw();
    void changed();

    static Routine dealing(GameManager &self, int generation);
    static Routine turnFaces(GameManager &self, int generation);
    static Routine flyIn(GameManager &self, int serial, int generation);
    static Routine hideWarning(GameManager &self, int serial);
    static Routine afterDeckTap(GameManager &self, int generation);
    // After an accepted drop the deck and the pile take nothing for a while,
    // so that a turn that comes straight back is not drawn on at once.
    void closePiles();
    static Routine reopenPiles(GameManager &self, int generation);
    static Routine removeLater(GameManager &self, int serial, int generation);

    Clock &m_clock;
    HandTable &m_table;
    const melds::Rules m_rules;
    const HandPolicy m_policy;
    RummyHand m_hand;
    QList<Row> m_rows;
    QStringList m_dealt;
    QString m_wild;
    melds::HandCheck m_check;
    QVariantList m_labels;
    QString m_warning;
    int m_warningSerial = 0;
    int m_generation = 0; // grows with every reset: old routines stop
    int m_dragging = -1;
    int m_discarding = -1;
    int m_desk = -1;
    int m_drawn = -1;
    int m_detached = -1;   // the finish card, left out of the groups text
    int m_pilesClosed = 0; // closings of the deck and pile not yet over
    bool m_active = false;
    bool m_dealing = false;
    bool m_canplay = false;
    bool m_wildShown = false;
    bool m_ischaal = false;
    bool m_getcard = false;
    bool m_placeholderclicked = false;
    bool m_finished = false;
    bool m_isdeclared = false;
    bool m_groupShown = false;
    bool m_deckGlow = false;
    bool m_pileGlow = false;
    bool m_deskGlow = false;
};
