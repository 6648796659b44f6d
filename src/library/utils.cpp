/*
 * Calculates with points, texts, colours, times and addresses, keeping no results between calls.
 * Limits on texts count UTF-8 bytes, while the utf8 functions count Unicode code points. A time or
 * an address that does not fit its form gives nothing, but unreadable colour digits count as 0.
 */
#include "library/utils.h"

#include "engine/display/color.h"
#include "engine/net/address.h"

#include <QRegularExpression>
#include <QtMath>

namespace vindolo::utils {

double distance(QPointF from, QPointF to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

double angle(QPointF from, QPointF to)
{
    const QPointF offset = to - from;
    if (offset.x() == 0)
        return offset.y() == 0 ? 0 : offset.y() > 0 ? 360 : 180;
    return qRadiansToDegrees(std::atan(offset.y() / offset.x())) + (offset.x() > 0 ? 90 : 270);
}

qsizetype byteCount(const QString &text)
{
    return text.toUtf8().size();
}

QString firstBytes(const QString &text, qsizetype bytes)
{
    const QByteArray encoded = text.toUtf8();
    if (bytes >= encoded.size())
        return text;
    // Steps back while the cut would fall on a continuation byte. "aé" takes three bytes, so a
    // limit of 2 lands inside the "é", moves back to 1 and leaves "a".
    while (bytes > 0 && (encoded[bytes] & 0xc0) == 0x80)
        --bytes;
    return QString::fromUtf8(encoded.first(std::max<qsizetype>(bytes, 0)));
}

QString cutText(const QString &text, qsizetype limit)
{
    return byteCount(text) > limit - 2 ? firstBytes(text, limit - 2) + ".." : text;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QString upperFirst(const QString &text)
{
    return text.left(1).toUpper() + text.mid(1);
}

qsizetype charCount(const QString &text, const QString &character)
{
    return character.isEmpty() ? 0 : text.toUtf8().count(character.toUtf8().front());
}

QString utf8::sub(const QString &text, qsizetype first, qsizetype count)
{
    // UCS-4 makes a character outside the basic plane, which takes two units in a QString, count
    // as one. A negative count is raised to 0, since mid would read -1 as "up to the end".
    const QList<uint> characters = text.toUcs4().mid(std::max<qsizetype>(first, 0), std::max<qsizetype>(count, 0));
    return QString::fromStdU32String({characters.begin(), characters.end()});
}

qsizetype utf8::len(const QString &text)
{
    return text.toUcs4().size();
}

QColor hexToRGB(const QString &text)
{
    const QString digits = text.startsWith('#') ? text.mid(1) : text;
    // Each pair becomes a share rounded to three decimals: "80" is 128, and 128 / 255 gives 0.502.
    const auto pair = [&](int at) { return std::round(digits.mid(at, 2).toInt(nullptr, 16) * 1000.0 / 255) / 1000; };
    return rgb(pair(0), pair(2), pair(4));
}

QString rgbToHex(const QColor &color)
{
    const auto byte = [](float share) { return int(share * 255 + 0.01F); }; // colours are stored in 16 bits
    return QString::asprintf("#%02X%02X%02X", byte(color.redF()), byte(color.greenF()), byte(color.blueF()));
}

QString timeStampToString(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

std::optional<qint64> timeStringToStamp(const QString &text)
{
    static const QRegularExpression form(
        R"((\d{1,4})-(\d\d?)-(\d\d?)[A-Za-z](\d\d?):(\d\d?):(\d\d?)(?:\.\d*)?([Z[:punct:]]?)(\d{0,2}):?(\d{0,2}))");
    const auto match = form.match(text);
    const auto field = [&](int index) { return match.captured(index).toInt(); };
    // After a failed match the fields are all 0, which makes an invalid date; the test below
    // covers both cases.
    const QDateTime time({field(1), field(2), field(3)}, {field(4), field(5), field(6)}, Qt::UTC);
    if (!match.hasMatch() || !time.isValid())
        return std::nullopt;
    // An offset ahead of UTC is subtracted: 13:25:45+02:00 becomes 11:25:45. With "Z" or no mark
    // the time is taken as UTC.
    const int sign = match.captured(7) == "+" ? -1 : match.captured(7) == "-" ? 1 : 0;
    return time.toSecsSinceEpoch() + sign * (field(8) * 3600 + field(9) * 60);
}

std::optional<ParsedUrl> parseUrl(const QString &address, QChar separator)
{
    const QString plain = urlUnescape(address);
    if (!plain.contains(separator))
        return std::nullopt;
    // "page?a=1&b=2" gives the head "page" and the entries a and b. A key with an empty value is
    // left out, and of a repeated key the last value stays.
    static const QRegularExpression entry("(?<![^&=?])([^&=?]++)=([^&=?]+)");
    ParsedUrl parsed{.head = plain.section(separator, 0, 0)};
    for (const auto &match : entry.globalMatch(plain))
        parsed.entries[match.captured(1)] = match.captured(2);
    return parsed;
}

QString extractFilenameFromUrl(const QString &address, bool stripExtension)
{
    const QString name = address.section('/', -1);
    return stripExtension ? name.section('.', 0, 0) : name;
}

QByteArray base64decode(const QString &text)
{
    // Characters after the last full group of four are dropped: of 10, the first 8 are decoded.
    return QByteArray::fromBase64(text.left(text.size() / 4 * 4).toLatin1());
}

} // namespace vindolo::utils
