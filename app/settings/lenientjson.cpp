// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/lenientjson.h"

#include <QJsonArray>
#include <QString>

#include <cstring>
#include <vector>

namespace noorvale {

namespace {

// Parses JSON text in one forward pass, with every method advancing the same m_pos towards m_end.
// record reads the outer object, members walks its keys and value builds what each key holds,
// calling itself for nested containers. Past the depth limit, skipContainer takes over and only
// checks the grammar. A value that cannot be kept is reported apart from a grammar error: the
// first costs one member or element, the second refuses the whole text.
class Reader
{
public:
    // Only pointers are kept, so the byte array must outlive the reader.
    explicit Reader(const QByteArray &text) : m_pos(text.constData()), m_end(text.constData() + text.size()) {}

    // What reading one value gave.
    enum class Got { Value, Missing, TooDeep, Error };

    std::optional<QJsonObject> record()
    {
        skipSpace();
        if (peek() != '{')
            return std::nullopt;
        QJsonObject out;
        // The record's own members: one that is missing or too deep is left out, the rest stay.
        const bool ok = members([&](const QString &key, int depth) {
            QJsonValue v;
            const Got got = value(depth, v);
            if (got == Got::Value)
                out.insert(key, v);
            // Missing and TooDeep still return true, so reading goes on with the next member;
            // m_pos already stands after the value left out.
            return got != Got::Error;
        }, 1);
        skipSpace();
        // Anything but white space after the closing brace refuses the text, as in {} x.
        if (!ok || m_pos != m_end)
            return std::nullopt;
        return out;
    }

private:
    // The end reads as '\0', which matches no character of the grammar, so callers can compare
    // without a bounds check of their own.
    char peek() const { return m_pos < m_end ? *m_pos : '\0'; }
    void skipSpace()
    {
        while (m_pos < m_end && (*m_pos == ' ' || *m_pos == '\t' || *m_pos == '\n' || *m_pos == '\r'))
            ++m_pos;
    }
    bool take(char c)
    {
        // White space is consumed even when c does not follow.
        skipSpace();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // An object's members after its '{' up to its '}'; each(key, depth) reads the value.
    template <typename Each> bool members(Each each, int depth)
    {
        ++m_pos; // '{'
        if (take('}'))
            return true;
        do {
            skipSpace();
            QString key;
            // The quote is tested first because string steps over its opening byte unchecked. This
            // also refuses a trailing comma: in {"a":1,} a '}' stands where a key must start.
            if (peek() != '"' || !string(&key) || !take(':') || !each(key, depth))
                return false;
        } while (take(','));
        return take('}');
    }

    Got value(int depth, QJsonValue &out)
    {
        skipSpace();
        const char c = peek();
        // The record's members are read at depth 1, so 512 nested containers are built and the
        // 513th is skipped. This also bounds the recursion of value.
        if ((c == '{' || c == '[') && depth > LenientJson::maxMemberDepth)
            return skipContainer() ? Got::TooDeep : Got::Error;
        if (c == '{') {
            QJsonObject o;
            bool tooDeep = false;
            const bool ok = members([&](const QString &key, int d) {
                QJsonValue v;
                const Got got = value(d, v);
                if (got == Got::Value)
                    o.insert(key, v);
                // The flag sticks and climbs through each enclosing container, so the record drops
                // the entire member. The siblings are still read, since a grammar error among them
                // must refuse the text.
                tooDeep = tooDeep || got == Got::TooDeep;
                return got != Got::Error;
            }, depth + 1);
            out = o;
            return !ok ? Got::Error : tooDeep ? Got::TooDeep : Got::Value;
        }
        if (c == '[') {
            ++m_pos;
            QJsonArray a;
            bool tooDeep = false;
            if (!take(']')) {
                do {
                    QJsonValue v;
                    const Got got = value(depth + 1, v);
                    if (got == Got::Error)
                        return Got::Error;
                    // A Missing element closes the gap: [1,1e309,2] becomes [1,2].
                    if (got == Got::Value)
                        a.append(v);
                    tooDeep = tooDeep || got == Got::TooDeep;
                } while (take(','));
                if (!take(']'))
                    return Got::Error;
            }
            out = a;
            return tooDeep ? Got::TooDeep : Got::Value;
        }
        if (c == '"') {
            QString s;
            if (!string(&s))
                return Got::Error;
            out = s;
            return Got::Value;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            const char *start = m_pos;
            if (!number())
                return Got::Error;
            bool ok = false;
            const double d = QByteArray::fromRawData(start, m_pos - start).toDouble(&ok);
            if (!ok)
                return Got::Missing; // beyond a double's range
            out = d;
            return Got::Value;
        }
        for (const auto &[word, meaning] : {std::pair{"true", QJsonValue(true)}, std::pair{"false", QJsonValue(false)},
                                            std::pair{"null", QJsonValue(QJsonValue::Null)}}) {
            if (literal(word)) {
                out = meaning;
                return Got::Value;
            }
        }
        return Got::Error;
    }

    // Matches a prefix only: for truex it succeeds, and the x left over fails where the caller
    // expects a comma or a bracket.
    bool literal(const char *word)
    {
        const qsizetype n = qsizetype(qstrlen(word));
        if (m_end - m_pos < n || qstrncmp(m_pos, word, n) != 0)
            return false;
        m_pos += n;
        return true;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool number()
    {
        const auto digits = [this] {
            const char *start = m_pos;
            while (m_pos < m_end && *m_pos >= '0' && *m_pos <= '9')
                ++m_pos;
            return m_pos > start;
        };
        if (peek() == '-')
            ++m_pos;
        // A leading zero stands alone. For 01 this stops before the 1, which the caller then
        // refuses.
        if (peek() == '0')
            ++m_pos;
        else if (!digits())
            return false;
        if (peek() == '.') {
            ++m_pos;
            if (!digits())
                return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!digits())
                return false;
        }
        return true;
    }

    static int hex(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // A string from its opening quote; into out unless out is null (only checked).
    bool string(QString *out)
    {
        ++m_pos; // '"'
        // Runs break only at a quote or a backslash, both ASCII, so a multi-byte UTF-8 character
        // is never divided between two conversions.
        const char *run = m_pos; // bytes taken as they are, up to the next escape or the end
        const auto flush = [&] {
            if (out && m_pos > run)
                out->append(QString::fromUtf8(run, m_pos - run));
        };
        while (m_pos < m_end) {
            const auto c = static_cast<unsigned char>(*m_pos);
            if (c == '"') {
                flush();
                ++m_pos;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c != '\\') {
                ++m_pos;
                continue;
            }
            flush();
            if (m_end - m_pos < 2)
                return false;
            const char e = m_pos[1];
            m_pos += 2;
            static const char plain[] = "\"\\/bfnrt";
            static const char meant[] = "\"\\/\b\f\n\r\t";
            // The two arrays pair up by index: n is at 5 in plain, and meant[5] is the line feed.
            // strchr also finds the terminator, so a zero byte after the backslash needs the extra
            // test of e.
            if (const char *at = std::strchr(plain, e); at && e) {
                if (out)
                    out->append(QLatin1Char(meant[at - plain]));
            } else if (e == 'u') {
                if (m_end - m_pos < 4)
                    return false;
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = hex(m_pos[i]);
                    if (h < 0)
                        return false;
                    // Four hex digits, highest first: 00e9 gives 14 * 16 + 9 = 233.
                    code = code * 16 + h;
                }
                m_pos += 4;
                if (out)
                    out->append(QChar(static_cast<char16_t>(code))); // a surrogate half as it is, as Qt does
            } else {
                return false;
            }
            // The next run starts after the escape, so its raw bytes are not copied as well.
            run = m_pos;
        }
        return false;
    }

    // Checks a container's grammar without building it or recursing, so no depth can exhaust
    // the stack.
    bool skipContainer()
    {
        std::vector<char> open; // the closing bracket of each container entered
        const auto enter = [&]() -> bool {
            // At '{' or '['; false once the container is empty and closed at once.
            const char close = *m_pos == '{' ? '}' : ']';
            ++m_pos;
            if (take(close))
                return false;
            open.push_back(close);
            return true;
        };
        skipSpace();
        // wantValue tells whether a value must come next or one has just ended. In an object the
        // key is consumed before it is set to true. An empty outer container leaves open empty,
        // and the loop never runs.
        bool wantValue = enter();
        if (wantValue && open.back() == '}' && !key())
            return false;
        while (!open.empty()) {
            if (wantValue) {
                skipSpace();
                const char c = peek();
                if (c == '{' || c == '[') {
                    if (enter()) {
                        if (open.back() == '}' && !key())
                            return false;
                        // A non-empty container was entered, so its first value is wanted next; an
                        // empty one falls through and counts as a finished value.
                        continue;
                    }
                } else if (!scalar()) {
                    return false;
                }
                wantValue = false;
                continue;
            }
            // After a value: the next one, or the end of its container.
            if (take(',')) {
                if (open.back() == '}' && !key())
                    return false;
                wantValue = true;
            } else if (take(open.back())) {
                // The closed container is itself a finished value of its parent, so wantValue
                // stays false.
                open.pop_back();
            } else {
                return false;
            }
        }
        return true;
    }
    bool key()
    {
        skipSpace();
        return peek() == '"' && string(nullptr) && take(':');
    }
    bool scalar()
    {
        const char c = peek();
        if (c == '"')
            return string(nullptr);
        // No conversion happens here, so a number beyond a double's range passes.
        if (c == '-' || (c >= '0' && c <= '9'))
            return number();
        return literal("true") || literal("false") || literal("null");
    }

    const char *m_pos;
    const char *m_end;
};

} // namespace

std::optional<QJsonObject> LenientJson::readObject(const QByteArray &text)
{
    return Reader(text).record();
}

} // namespace noorvale
