#pragma once

#include "ListLoader.h"
#include "Services.h"
#include "WalletLists.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The history panel: the statement, the six earnings lists and the game
// history tabs, one list at a time over one loader.
class WalletHistory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QVariantList menu READ menu CONSTANT)
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(QStringList columns READ columns NOTIFY pageChanged)
    Q_PROPERTY(bool searchable READ searchable NOTIFY pageChanged)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(QString tab READ tab NOTIFY pageChanged)
    Q_PROPERTY(bool timingShown READ timingShown NOTIFY pageChanged)
    Q_PROPERTY(ListLoader *list READ list CONSTANT)
public:
    static inline const QString Games = QStringLiteral("Game history");

    WalletHistory(Services &services, QStringList activegamenames, QObject *parent = nullptr);

    QVariantList menu() const;
    QString page() const { return m_page; }
    QString title() const { return m_title; }
    QStringList columns() const;
    bool searchable() const { return m_page == QLatin1String("Deposit bonus"); }
    // The offered tabs, named for the tab strip as "[AB]".
    QVariantList tabs() const;
    QString tab() const { return m_tab; }
    bool timingShown() const { return m_page == Games && m_tab == QLatin1String("color_prediction_vertical"); }
    ListLoader *list() { return &m_list; }

    // One of the menu's lists, fetched afresh; the game history opens on
    // the "Aviator" tab when it is offered.
    Q_INVOKABLE void open(const QString &page);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void ClickButton(const QString &tab);
    Q_INVOKABLE void colourTiming(int minutes);
    Q_INVOKABLE void OnSearchValueChanged(const QString &text);

signals:
    void pageChanged();

private:
    QList<const lists::GameTab *> offered() const;

    Services &m_services;
    QStringList m_active;
    ListLoader m_list;
    QString m_page;
    QString m_title;
    QString m_tab;
};
