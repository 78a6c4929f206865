#pragma once

#include "TextBound.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Maps JSON onto plain described structs, field by field and by name, read
// once and straight from the UTF-8 bytes that arrived. Numbers and numeric
// text are taken alike; missing or mistyped fields stay empty.
//
//   struct Wallet { QString message; QString wallet; int code = 0; };
//   BOOST_DESCRIBE_STRUCT(Wallet, (), (message, wallet, code))
//   const std::optional<Wallet> reply = json::parse<Wallet>(body);
namespace json {

// A callable passed down for the length of one call, without an allocation.
template <typename Signature> class Callback;
template <typename R, typename... Args> class Callback<R(Args...)>
{
public:
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Callback>)
        Callback(F &&f) // NOLINT: implicit, so that a lambda can be passed as it is
        : m_object(const_cast<void *>(static_cast<const void *>(&f))), m_call([](void *object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F> *>(object))(std::forward<Args>(args)...);
          })
    { }
    R operator()(Args... args) const { return m_call(m_object, std::forward<Args>(args)...); }

private:
    void *m_object;
    R (*m_call)(void *, Args...);
};

// One value of a document being read. Each value is read once, while the
// read that handed it over lasts; reading it as something it is not gives
// the empty value of that type.
class Value
{
public:
    explicit Value(void *cursor) : m_cursor(cursor) { }

    enum class Kind { Invalid, Null, Flag, Number, String, Array, Object };
    Kind kind();

    // A string is cut to most (see TextBound.h); numbers and flags read whole.
    QString text(qsizetype most = textbound::Notice);
    qint64 integer();
    double real();
    bool flag();
    // Any value as Qt's JSON type, for code that looks fields up by name.
    QJsonValue qt();
    // A string as its UTF-8 text, null as nothing, anything else as its JSON text.
    QByteArray bytes();
    // False when the value is not an array or not an object.
    bool items(Callback<void(Value &)> each);
    bool fields(Callback<void(std::string_view name, Value &)> each);

private:
    void *m_cursor;
};

// Reads text that must hold one JSON object and hands its value to read;
// false when the text is not one well-formed object.
bool readObject(QByteArrayView utf8, Callback<void(Value &)> read);
// The same for text that must hold one JSON array, item by item.
bool readArray(QByteArrayView utf8, Callback<void(Value &)> each);
// Any JSON text as Qt's JSON type; empty when it is not well-formed.
std::optional<QJsonValue> readAny(QByteArrayView utf8);

// A member of this type keeps the fields of its object that no other member
// names, for records whose screens read some fields by a name of their own.
struct OtherFields
{
    QJsonObject fields;
};

// The same readings for values already held as Qt's JSON type.
QString textOf(const QJsonValue &value);
qint64 integerOf(const QJsonValue &value);
double realOf(const QJsonValue &value);
bool flagOf(const QJsonValue &value);

template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};

template <typename T> struct IsList : std::false_type
{
};
template <typename T> struct IsList<QList<T>> : std::true_type
{
};
template <typename T> struct IsList<std::vector<T>> : std::true_type
{
};

template <typename T> void read(Value &value, T &out);

// The most a text member of a record keeps: a notice, unless the record
// names it with JSON_TEXT_BOUND, next to its description.
template <typename T, typename Member> qsizetype textBound(const T *, Member)
{
    return textbound::Notice;
}

template <typename T> void readFields(Value &value, T &out)
{
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
    value.fields([&](std::string_view name, Value &field) {
        bool named = false;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Field = std::decay_t<decltype(out.*member.pointer)>;
            if constexpr (!std::is_same_v<Field, OtherFields>) {
                if (!named && name == member.name) {
                    named = true;
                    if constexpr (std::is_same_v<Field, QString>)
                        out.*member.pointer = field.text(textBound(&out, member.pointer));
                    else
                        read(field, out.*member.pointer);
                }
            }
        });
        if (named)
            return;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if constexpr (std::is_same_v<std::decay_t<decltype(out.*member.pointer)>, OtherFields>)
                (out.*member.pointer).fields.insert(QString::fromUtf8(name.data(), qsizetype(name.size())), field.qt());
        });
    });
}

template <typename T> void read(Value &value, T &out)
{
    if constexpr (std::is_same_v<T, QString>) {
        out = value.text();
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value.flag();
    } else if constexpr (std::is_integral_v<T>) {
        out = T(value.integer());
    } else if constexpr (std::is_floating_point_v<T>) {
        out = T(value.real());
    } else if constexpr (std::is_same_v<T, QJsonValue>) {
        out = value.qt();
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        out = value.qt().toObject();
    } else if constexpr (std::is_same_v<T, QJsonArray>) {
        out = value.qt().toArray();
    } else if constexpr (IsOptional<T>::value) {
        // Present only when the value is of the kind the type reads.
        using Inner = typename T::value_type;
        const Value::Kind kind = value.kind();
        const bool fits = boost::describe::has_describe_members<Inner>::value ? kind == Value::Kind::Object
                                                                              : kind != Value::Kind::Null;
        if (fits) {
            Inner inner{};
            read(value, inner);
            out = std::move(inner);
        }
    } else if constexpr (IsList<T>::value) {
        out.clear();
        value.items([&](Value &item) {
            typename T::value_type element{};
            read(item, element);
            out.push_back(std::move(element));
        });
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        readFields(value, out);
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type");
    }
}

// Parses a reply or event text. Empty when the text is not a JSON object.
template <typename T> std::optional<T> parse(QByteArrayView utf8)
{
    T out{};
    if (!readObject(utf8, [&](Value &value) { read(value, out); }))
        return std::nullopt;
    return out;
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

// Members of a record whose texts keep more than a notice, and how much:
//   JSON_TEXT_BOUND(Legal, textbound::Page, &Legal::terms, &Legal::privacy)
#define JSON_TEXT_BOUND(Record, most, ...)                                                                             \
    inline qsizetype textBound(const Record *, QString Record::*member)                                                \
    {                                                                                                                  \
        for (QString Record::*longer : {__VA_ARGS__}) {                                                                \
            if (member == longer)                                                                                      \
                return most;                                                                                           \
        }                                                                                                              \
        return textbound::Notice;                                                                                      \
    }
