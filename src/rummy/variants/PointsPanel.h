#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The points panel of a series table, built afresh each time it opens from
// the points the table hands it.
class PointsPanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QStringList headers READ headers CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
public:
    // `points`: maps with user_id, name, points, total_points; `cell`: its format.
    explicit PointsPanel(const QVariantMap &arguments, QObject *parent = nullptr);

    QStringList headers() const { return m_headers; }
    QVariantList rows() const { return m_rows; }

private:
    QStringList m_headers;
    QVariantList m_rows;
};
