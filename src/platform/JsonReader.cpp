#include "Json.h"

#include "JsonNumbers.h"

#include <simdjson.h>

#include <cstring>
#include <limits>

// The reader is simdjson's on-demand parser: it checks the structure and the
// UTF-8 of a whole text at once and then hands out each value as the mapper
// walks to it, so a record is filled in one pass without a document in
// between. It needs a few bytes of padding past the text, hence the copy
// into a buffer of its own (the texts are small next to what reading costs).
namespace json {
namespace od = simdjson::ondemand;

namespace {

// The largest text read; anything longer is refused rather than held.
constexpr std::size_t MaxText = 64 * 1024 * 1024;
// Values nested deeper than this are refused rather than followed down.
constexpr int MaxDepth = 512;
// A numeric text is read whole, so that a cut never makes another number.
constexpr qsizetype Whole = std::numeric_limits<qsizetype>::max();

struct Cursor
{
    od::value value;
    bool &failed;
};

od::value &valueOf(void *cursor)
{
    return static_cast<Cursor *>(cursor)->value;
}

bool &failedOf(void *cursor)
{
    return static_cast<Cursor *>(cursor)->failed;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A string value as the records hold it: texts from outside are cut to a
// bound, so that no view is handed megabytes to lay out.
QString bounded(std::string_view text, qsizetype most = textbound::Notice)
{
    return textbound::fromUtf8(QByteArrayView(text.data(), qsizetype(text.size())), most);
}

// One reader per thread, reused, so its buffers are allocated once.
struct Reader
{
    od::parser parser{MaxText};
    std::vector<char> padded;

    simdjson::padded_string_view pad(QByteArrayView text)
    {
        const std::size_t size = std::size_t(text.size());
        if (padded.size() < size + simdjson::SIMDJSON_PADDING)
            padded.resize(size + simdjson::SIMDJSON_PADDING);
        if (size)
            std::memcpy(padded.data(), text.data(), size);
        return simdjson::padded_string_view(padded.data(), size, padded.size());
    }
};

// Past the whole text: every value was read or skipped and nothing follows.
bool atEnd(od::document &document)
{
    const char *at = nullptr;
    return document.current_location().get(at) == simdjson::OUT_OF_BOUNDS;
}

Reader &reader()
{
    thread_local Reader instance;
    return instance;
}

QJsonValue toQt(od::value &value, bool &failed, int depth = 0)
{
    od::json_type type;
    if (depth > MaxDepth || value.type().get(type)) {
        failed = true;
        return {};
    }
    switch (type) {
    case od::json_type::object: {
        QJsonObject object;
        od::object fields;
        if (value.get_object().get(fields)) {
            failed = true;
            return object;
        }
        for (auto field : fields) {
            std::string_view name;
            od::value item;
            if (field.unescaped_key().get(name) || field.value().get(item)) {
                failed = true;
                break;
            }
            const QString key = fromUtf8(name);
            object.insert(key, toQt(item, failed, depth + 1));
            if (failed)
                break;
        }
        return object;
    }
    case od::json_type::array: {
        QJsonArray array;
        od::array items;
        if (value.get_array().get(items)) {
            failed = true;
            return array;
        }
        for (auto element : items) {
            od::value item;
            if (element.get(item)) {
                failed = true;
                break;
            }
            array.append(toQt(item, failed, depth + 1));
            if (failed)
                break;
        }
        return array;
    }
    case od::json_type::string: {
        std::string_view text;
        if (value.get_string().get(text)) {
            failed = true;
            return {};
        }
        return bounded(text);
    }
    case od::json_type::number: {
        od::number number;
        if (value.get_number().get(number)) {
            failed = true;
            return {};
        }
        if (number.is_int64())
            return qint64(number.get_int64());
        return number.as_double();
    }
    case od::json_type::boolean: {
        bool flag = false;
        if (value.get_bool().get(flag))
            failed = true;
        return flag;
    }
    case od::json_type::null: return QJsonValue(QJsonValue::Null);
    }
    return {};
}

} // namespace

Value::Kind Value::kind()
{
    od::json_type type;
    if (valueOf(m_cursor).type().get(type))
        return Kind::Invalid;
    switch (type) {
    case od::json_type::null: return Kind::Null;
    case od::json_type::boolean: return Kind::Flag;
    case od::json_type::number: return Kind::Number;
    case od::json_type::string: return Kind::String;
    case od::json_type::array: return Kind::Array;
    case od::json_type::object: return Kind::Object;
    }
    return Kind::Invalid;
}

QString Value::text(qsizetype most)
{
    od::value &value = valueOf(m_cursor);
    // Once the kind is known, a value that does not read as it is broken.
    const auto broken = [this] {
        failedOf(m_cursor) = true;
        return QString();
    };
    od::json_type type;
    if (value.type().get(type))
        return broken();
    switch (type) {
    case od::json_type::string: {
        std::string_view text;
        return value.get_string().get(text) ? broken() : bounded(text, most);
    }
    case od::json_type::number: {
        od::number number;
        if (value.get_number().get(number))
            return broken();
        if (number.is_int64())
            return QString::number(number.get_int64());
        if (number.is_uint64())
            return QString::number(number.get_uint64());
        return wholeOrShortest(number.get_double());
    }
    case od::json_type::boolean: {
        bool flag = false;
        if (value.get_bool().get(flag))
            return broken();
        return flag ? QStringLiteral("true") : QStringLiteral("false");
    }
    case od::json_type::null: {
        bool null = false;
        if (value.is_null().get(null) || !null)
            return broken();
        return {};
    }
    default: return {};
    }
}

qint64 Value::integer()
{
    switch (kind()) {
    case Kind::Number: {
        od::number number;
        if (valueOf(m_cursor).get_number().get(number)) {
            failedOf(m_cursor) = true;
            return 0;
        }
        return number.is_int64() ? number.get_int64() : clampedWhole(number.as_double());
    }
    case Kind::Flag: return flag() ? 1 : 0;
    case Kind::String: {
        const QString text = this->text(Whole).trimmed();
        bool ok = false;
        const qint64 whole = text.toLongLong(&ok);
        if (ok)
            return whole;
        const double real = text.toDouble(&ok);
        return ok ? clampedWhole(real) : 0;
    }
    case Kind::Null: (void)text(); return 0;
    case Kind::Invalid: failedOf(m_cursor) = true; return 0;
    default: return 0;
    }
}

double Value::real()
{
    switch (kind()) {
    case Kind::Number: {
        od::number number;
        if (valueOf(m_cursor).get_number().get(number)) {
            failedOf(m_cursor) = true;
            return 0.0;
        }
        return number.as_double();
    }
    case Kind::String: return text(Whole).trimmed().toDouble();
    case Kind::Invalid: failedOf(m_cursor) = true; return 0.0;
    case Kind::Null:
    case Kind::Flag: (void)text(); return 0.0;
    default: return 0.0;
    }
}

bool Value::flag()
{
    switch (kind()) {
    case Kind::Flag: {
        bool flag = false;
        if (valueOf(m_cursor).get_bool().get(flag))
            failedOf(m_cursor) = true;
        return flag;
    }
    case Kind::Number: return real() != 0.0;
    case Kind::String: {
        const QString text = this->text(Whole).trimmed();
        return text == QLatin1String("true") || text == QLatin1String("1");
    }
    case Kind::Null: (void)text(); return false;
    case Kind::Invalid: failedOf(m_cursor) = true; return false;
    default: return false;
    }
}

QJsonValue Value::qt()
{
    return toQt(valueOf(m_cursor), failedOf(m_cursor));
}

QByteArray Value::bytes()
{
    od::value &value = valueOf(m_cursor);
    od::json_type type;
    if (value.type().get(type))
        return {};
    std::string_view text;
    bool failed = false;
    switch (type) {
    case od::json_type::string: failed = value.get_string().get(text) != simdjson::SUCCESS; break;
    case od::json_type::object: {
        od::object object;
        failed = value.get_object().get(object) || object.raw_json().get(text);
        break;
    }
    case od::json_type::array: {
        od::array array;
        failed = value.get_array().get(array) || array.raw_json().get(text);
        break;
    }
    case od::json_type::null: return {};
    default: text = value.raw_json_token(); break;
    }
    if (failed) {
        failedOf(m_cursor) = true;
        return {};
    }
    // A scalar's token runs up to the next one, white space included.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
        text.remove_suffix(1);
    return QByteArray(text.data(), qsizetype(text.size()));
}

bool Value::items(Callback<void(Value &)> each)
{
    od::array array;
    if (valueOf(m_cursor).get_array().get(array))
        return false;
    bool &failed = failedOf(m_cursor);
    for (auto element : array) {
        Cursor cursor{{}, failed};
        if (element.get(cursor.value)) {
            failed = true;
            return false;
        }
        Value item(&cursor);
        each(item);
    }
    return true;
}

bool Value::fields(Callback<void(std::string_view name, Value &)> each)
{
    od::object object;
    if (valueOf(m_cursor).get_object().get(object))
        return false;
    bool &failed = failedOf(m_cursor);
    for (auto field : object) {
        std::string_view name;
        Cursor cursor{{}, failed};
        if (field.unescaped_key().get(name) || field.value().get(cursor.value)) {
            failed = true;
            return false;
        }
        Value item(&cursor);
        each(name, item);
    }
    return true;
}

namespace {

// Reads a text whose root is an object or an array and hands the root over.
bool readRoot(QByteArrayView utf8, od::json_type wanted, Callback<void(Value &)> read)
{
    if (std::size_t(utf8.size()) > MaxText)
        return false;
    Reader &r = reader();
    od::document document;
    if (r.parser.iterate(r.pad(utf8)).get(document))
        return false;
    od::json_type type;
    if (document.type().get(type) || type != wanted)
        return false;
    bool failed = false;
    Cursor cursor{{}, failed};
    if (document.get_value().get(cursor.value))
        return false;
    Value value(&cursor);
    read(value);
    // A field that was never read is skipped, not checked: make sure the
    // root closed and nothing but white space follows it.
    return !failed && atEnd(document);
}

} // namespace

bool readObject(QByteArrayView utf8, Callback<void(Value &)> read)
{
    return readRoot(utf8, od::json_type::object, read);
}

bool readArray(QByteArrayView utf8, Callback<void(Value &)> each)
{
    bool array = false;
    const bool read = readRoot(utf8, od::json_type::array, [&](Value &root) { array = root.items(each); });
    return read && array;
}

std::optional<QJsonValue> readAny(QByteArrayView utf8)
{
    if (std::size_t(utf8.size()) > MaxText)
        return std::nullopt;
    Reader &r = reader();
    od::document document;
    if (r.parser.iterate(r.pad(utf8)).get(document))
        return std::nullopt;
    bool scalar = false;
    if (document.is_scalar().get(scalar))
        return std::nullopt;
    bool failed = false;
    QJsonValue out;
    if (scalar) {
        // The on-demand reader hands out a lone scalar only from the document itself.
        od::json_type type;
        if (document.type().get(type))
            return std::nullopt;
        switch (type) {
        case od::json_type::string: {
            std::string_view text;
            failed = document.get_string().get(text) != simdjson::SUCCESS;
            out = bounded(text);
            break;
        }
        case od::json_type::number: {
            od::number number;
            failed = document.get_number().get(number) != simdjson::SUCCESS;
            out = number.is_int64() ? QJsonValue(qint64(number.get_int64())) : QJsonValue(number.as_double());
            break;
        }
        case od::json_type::boolean: {
            bool flag = false;
            failed = document.get_bool().get(flag) != simdjson::SUCCESS;
            out = flag;
            break;
        }
        default: {
            bool null = false;
            failed = document.is_null().get(null) || !null;
            out = QJsonValue(QJsonValue::Null);
        }
        }
    } else {
        od::value value;
        if (document.get_value().get(value))
            return std::nullopt;
        out = toQt(value, failed);
    }
    if (failed || !atEnd(document))
        return std::nullopt;
    return out;
}

} // namespace json
