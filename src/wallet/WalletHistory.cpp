/*
 * Drives the history panel: it finds a list's shape in the tables of WalletLists and has one
 * loader fetch it. open() picks the page, and on the games page ClickButton() picks a tab;
 * refresh() loads again from the page and tab names kept here. Both choosers store the new names
 * and clear the old rows before they emit pageChanged, and load only afterwards, so old rows do
 * not stand under new columns.
 */
#include "WalletHistory.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHistory, "cardroom.wallet.history")

WalletHistory::WalletHistory(Services &services, QStringList activegamenames, QObject *parent)
    : QObject(parent), m_services(services), m_active(std::move(activegamenames)), m_list(services)
{
    // The panel starts on the table's first entry, the statement.
    open(lists::earnings().first().name);
}

QVariantList WalletHistory::menu() const
{
    QVariantList out;
    for (const lists::Earnings &entry : lists::earnings())
        out << QVariantMap{{QStringLiteral("name"), entry.name}, {QStringLiteral("label"), entry.name}};
    out << QVariantMap{{QStringLiteral("name"), Games}, {QStringLiteral("label"), Games}};
    return out;
}

QList<const lists::GameTab *> WalletHistory::offered() const
{
    QList<const lists::GameTab *> out;
    for (const lists::GameTab &tab : lists::gameTabs()) {
        // The test is on the game, not the tab's name: "andar_bahar" in m_active offers the tab
        // "AB". The pointers lead into the static table and stay valid after the return.
        if (m_active.contains(tab.game))
            out << &tab;
    }
    return out;
}

QVariantList WalletHistory::tabs() const
{
    QVariantList out;
    for (const lists::GameTab *tab : offered())
        // Bracketed, so that no tab's name holds another's ("Roulette", "Car_Roulette").
        out << QVariantMap{{QStringLiteral("name"), QString(QLatin1Char('[') + tab->name + QLatin1Char(']'))},
            {QStringLiteral("label"), tab->label}};
    return out;
}

QStringList WalletHistory::columns() const
{
    QList<lists::Column> columns;
    // The tabs that fetch all get their columns from history(), with the same titles, so "AB" can
    // stand for them even before a tab is chosen. Removing "AB" from the table would make this a
    // null dereference.
    if (m_page == Games)
        columns = lists::gameTab(QStringLiteral("AB"))->shape.columns;
    else if (const lists::Earnings *entry = lists::earningsNamed(m_page))
        columns = entry->shape.columns;
    QStringList titles;
    for (const lists::Column &column : columns)
        titles << column.title;
    return titles;
}

void WalletHistory::open(const QString &page)
{
    m_list.search(-1, QString());
    if (page == Games) {
        m_page = Games;
        m_tab.clear();
        m_title.clear();
        m_list.clear();
        emit pageChanged();
        for (const lists::GameTab *tab : offered()) {
            if (tab->name == QLatin1String("Aviator")) {
                ClickButton(tab->name);
                break;
            }
        }
        return;
    }
    const lists::Earnings *entry = lists::earningsNamed(page);
    // An unknown name keeps the current page, title and rows.
    if (!entry)
        return;
    m_page = entry->name;
    m_title = entry->title;
    m_tab.clear();
    m_list.clear();
    emit pageChanged();
    m_list.load(entry->shape);
}

void WalletHistory::refresh()
{
    if (m_page == Games) {
        // On the games page with no tab chosen m_tab is empty, no entry matches, and nothing is
        // loaded.
        if (const lists::GameTab *tab = lists::gameTab(m_tab); tab && tab->fetches)
            m_list.load(tab->shape);
    } else if (const lists::Earnings *entry = lists::earningsNamed(m_page)) {
        m_list.load(entry->shape);
    }
}

void WalletHistory::ClickButton(const QString &name)
{
    m_title.clear();
    m_tab = name;
    m_list.clear();
    const lists::GameTab *tab = lists::gameTab(name);
    // An unknown name still becomes the current tab, with no title and no rows.
    if (!tab) {
        qCInfo(lcHistory).noquote() << QStringLiteral("Working Game Name::") + name;
        emit pageChanged();
        return;
    }
    m_title = tab->title;
    emit pageChanged();
    if (tab->fetches)
        m_list.load(tab->shape);
}

void WalletHistory::colourTiming(int minutes)
{
    if (minutes == 1 || minutes == 3 || minutes == 5)
        m_list.load(lists::colourTiming(minutes));
}

void WalletHistory::OnSearchValueChanged(const QString &text)
{
    // Counted from 0, column 2 of the deposit bonus list is "Player"; reordering that list's
    // columns means changing this number.
    if (searchable())
        m_list.search(2, text);
}
