#pragma once

#include <QAbstractListModel>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// The chips on a betting table. Each coin knows where it came from, which
// area it lies in (as a point in that area's unit square) and the stage of
// its journey; the view flies it whenever these change.
class CoinTable : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a round")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum class Stage { Fly, Collect, Winner, Payout };
    Q_ENUM(Stage)

    struct Coin
    {
        int serial = 0;
        int chip = 0;        // index into the game's chip values
        int area = -1;       // index into the game's areas; -1 at the collecting point
        QPointF at;          // within the area, 0..1 on both axes
        QString origin;      // "player", "bot:<seat>" or "online"
        bool player = false; // the player's own stake (not decoration)
        Stage stage = Stage::Fly;
        QString target; // in the payout: "player" or "bot:<seat>"
    };

    enum Role { SerialRole = Qt::UserRole + 1, ChipRole, AreaRole, XRole, YRole, OriginRole, StageRole, TargetRole };

    // Decoration chips kept on the table at most: a round left open for long
    // would pile them up without end, so past this the oldest go.
    static constexpr int decorationLimit = 300;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_coins.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_coins.size()); }
    const QList<Coin> &coins() const { return m_coins; }

    int add(int chip, int area, QPointF at, const QString &origin, bool player);
    void removeAt(int row);
    void clear();
    void update(int row, const Coin &coin);
    // The same coins in the same order, any of them changed: one notice for all.
    void updateAll(const QList<Coin> &coins);
    // Takes the listed coins off, a notice for each run of neighbouring rows.
    void removeSerials(const QList<int> &serials);

signals:
    void countChanged();

private:
    QList<Coin> m_coins;
    int m_nextSerial = 1;
};

// The settlement's first step: from a pool of N coins the ones at positions
// 0, 2, 4, ... of the old order go, ⌊(N + 1) / 3⌋ in all; the rest fly.
QList<int> thinnedPositions(int poolSize);
