#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <optional>
#include <type_traits>
#include <vector>

// Maps JSON onto plain described structs, field by field and by name. Numbers
// and numeric text are taken alike; missing or mistyped fields stay empty.
//
//   struct Wallet { QString message; QString wallet; int code = 0; };
//   BOOST_DESCRIBE_STRUCT(Wallet, (), (message, wallet, code))
namespace json {

QString textOf(const QJsonValue &value);
qint64 integerOf(const QJsonValue &value);
double realOf(const QJsonValue &value);
bool flagOf(const QJsonValue &value);

template <typename T> struct IsList : std::false_type
{
};
template <typename T> struct IsList<QList<T>> : std::true_type
{
};
template <typename T> struct IsList<std::vector<T>> : std::true_type
{
};

template <typename T> void read(const QJsonValue &value, T &out);

template <typename T> T from(const QJsonValue &value)
{
    T out{};
    read(value, out);
    return out;
}

template <typename T> void read(const QJsonValue &value, T &out)
{
    if constexpr (std::is_same_v<T, QString>) {
        out = textOf(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = flagOf(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = T(integerOf(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = T(realOf(value));
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        out = value.toObject();
    } else if constexpr (std::is_same_v<T, QJsonValue>) {
        out = value;
    } else if constexpr (IsList<T>::value) {
        out.clear();
        const QJsonArray array = value.toArray();
        for (const QJsonValue &item : array)
            out.push_back(from<typename T::value_type>(item));
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        const QJsonObject object = value.toObject();
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            const auto found = object.constFind(QLatin1String(member.name));
            if (found != object.constEnd())
                read(*found, out.*member.pointer);
        });
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type");
    }
}

template <typename T> QJsonValue write(const T &in)
{
    if constexpr (
        std::is_same_v<T,
            QString> || std::is_same_v<T, bool> || std::is_same_v<T, QJsonObject> || std::is_same_v<T, QJsonValue>) {
        return QJsonValue(in);
    } else if constexpr (std::is_integral_v<T>) {
        return QJsonValue(qint64(in));
    } else if constexpr (std::is_floating_point_v<T>) {
        return QJsonValue(double(in));
    } else if constexpr (IsList<T>::value) {
        QJsonArray array;
        for (const auto &item : in)
            array.append(write(item));
        return array;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        QJsonObject object;
        using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>(
            [&](auto member) { object.insert(QLatin1String(member.name), write(in.*member.pointer)); });
        return object;
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type");
    }
}

// Parses a reply or event text. Empty when the text is not a JSON object.
template <typename T> std::optional<T> parse(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return from<T>(document.object());
}

template <typename T> QByteArray serialise(const T &in)
{
    return QJsonDocument(write(in).toObject()).toJson(QJsonDocument::Compact);
}

// Text fields as one JSON object with its keys in the order given, for peers
// that are told the order of a record's fields (QJsonObject sorts its keys).
using Fields = QList<std::pair<QString, QString>>;
QString objectText(const Fields &fields);

// A described record of text fields the same way, in the record's order; an
// unset optional field is left out.
template <typename T> QString recordText(const T &record)
{
    Fields fields;
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
        const auto &value = record.*member.pointer;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::optional<QString>>) {
            if (value)
                fields.append({QLatin1String(member.name), *value});
        } else {
            fields.append({QLatin1String(member.name), value});
        }
    });
    return objectText(fields);
}

} // namespace json
