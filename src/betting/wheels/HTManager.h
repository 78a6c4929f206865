#pragma once

#include "WheelRound.h"

// Head and Tail: the coin flips for three seconds and comes to rest on the
// face that the server decided ("0" head, "1" tail), whose area then blinks.
class HTManager : public WheelRound
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(bool flipping READ flipping NOTIFY coinChanged)
    Q_PROPERTY(bool headUp READ headUp NOTIFY coinChanged)
    Q_PROPERTY(QString restingFace READ restingFace NOTIFY coinChanged)
public:
    explicit HTManager(Services &services, QObject *parent = nullptr);

    static RoundGame game();
    static WheelRules rules();

    bool flipping() const { return m_flipping; }
    // Which face the flip lands on.
    bool headUp() const { return m_headUp; }
    // The still coin: "0" head, "1" tail; empty while none is shown.
    QString restingFace() const { return m_resting; }

    Q_INVOKABLE void ClickedHead() { placebet(QStringLiteral("0")); }
    Q_INVOKABLE void ClickedTail() { placebet(QStringLiteral("1")); }

signals:
    void coinChanged();

protected:
    void revealRound(const RoundStatus &decided, const QJsonObject &raw) override;
    int botArea() override;

private:
    static Routine Diplaywinanim(HTManager &self, QString winning);

    bool m_flipping = false;
    bool m_headUp = true;
    QString m_resting = QStringLiteral("0");
};
