/*
 * Gives QML the ticket list and the new-ticket form as properties over plain members. Two signals
 * divide them: rowsChanged covers the list and its loaded flag, formChanged everything in the
 * form. The invokable methods return without a result; the private routines write what they get
 * into the members and then signal.
 */
#pragma once

#include "Services.h"
#include "TicketRecords.h"

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The support tickets: the player's list, fetched each time the panel opens
// and after a new ticket, and the new-ticket form with its category,
// description and an optional picture.
class GenerateTicket : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY rowsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString catagory READ catagory WRITE setCatagory NOTIFY formChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY formChanged)
    Q_PROPERTY(bool createticket READ createticket WRITE setCreateticket NOTIFY formChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY formChanged)
public:
    GenerateTicket(Services &services, QObject *parent = nullptr);

    QVariantList rows() const { return m_rows; }
    bool loaded() const { return m_loaded; }
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    QString catagory() const { return m_catagory; }
    void setCatagory(const QString &label);
    bool hasPicture() const { return !m_picture.isEmpty(); }
    bool createticket() const { return m_createticket; }
    void setCreateticket(bool shown);
    bool sending() const { return m_sending; }

    // Asks for the list again; rowsChanged tells when the new rows are in.
    Q_INVOKABLE void Tickets();
    Q_INVOKABLE void GenerateoneTicket();
    Q_INVOKABLE void choosePicture();

signals:
    void rowsChanged();
    void formChanged();

private:
    static Routine fetch(GenerateTicket &self);
    // The form comes by value because the routine suspends while it is being sent.
    static Routine create(GenerateTicket &self, Form form);

    // Kept by reference, so the services must outlive this object.
    Services &m_services;
    QVariantList m_rows;
    bool m_loaded = false;
    QString m_description;
    // Holds the label, not the number; "Withdraw" is sent as 1.
    QString m_catagory = QStringLiteral("Withdraw");
    QString m_picture; // Base64 of the picked picture as PNG
    // Lowered by create() once a ticket is accepted; a refusal leaves it as it was.
    bool m_createticket = false;
    bool m_sending = false;
};
