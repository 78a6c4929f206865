#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A URL-encoded form whose fields keep the order in which they were added.
class Form
{
public:
    Form &add(const QString &name, const QString &value)
    {
        m_fields.append({name, value});
        return *this;
    }
    const QList<QPair<QString, QString>> &fields() const { return m_fields; }
    QString value(const QString &name) const;
    // Every character but the unreserved ones is percent-encoded as UTF-8, so
    // a "+" of Base64 text travels as %2B and never turns into a space.
    QByteArray encoded() const;

private:
    QList<QPair<QString, QString>> m_fields;
};
