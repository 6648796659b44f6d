// Small shared operations on numbers, points, texts, times and addresses.
#pragma once

#include "engine/time/clock.h"

#include <QColor>
#include <QMap>
#include <QPointF>

namespace vindolo::utils {

/// The bounds may come in either order.
constexpr double clamp(double value, double min, double max)
{
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

double distance(QPointF from, QPointF to);
/// Degrees: 90 when `to` lies to the right, 270 to the left; 360 straight below, 180 straight above, 0 when equal.
double angle(QPointF from, QPointF to);

/// Seeded by the clock's second, so lists of one length are shuffled alike within it.
template <class List>
void shuffle(List &list, const Clock &clock)
{
    std::mt19937 random(quint32(clock.epochSeconds()));
    for (qsizetype last = std::ssize(list) - 1; last > 0; --last)
        std::swap(list[last], list[std::uniform_int_distribution<qsizetype>(0, last)(random)]);
}

/// The size in UTF-8, which is what the limits on texts count.
qsizetype byteCount(const QString &text);
/// At most this many bytes of the text, ending on a whole character.
QString firstBytes(const QString &text, qsizetype bytes);
/// A text longer than (limit - 2) bytes becomes that many bytes and "..".
QString cutText(const QString &text, qsizetype limit);
/// Empty, or only white space.
bool isBlank(const QString &text);
QString upperFirst(const QString &text);
/// How many bytes of the text equal the character's first byte.
qsizetype charCount(const QString &text, const QString &character);

namespace utf8 {
/// `count` characters from the `first`, which counts from 0.
QString sub(const QString &text, qsizetype first, qsizetype count);
qsizetype len(const QString &text);
} // namespace utf8

QColor hexToRGB(const QString &text);
QString rgbToHex(const QColor &color);

/// Seconds since 1970 as "2015-05-19T13:25:45Z".
QString timeStampToString(qint64 seconds);
std::optional<qint64> timeStringToStamp(const QString &text);

struct ParsedUrl {
    QMap<QString, QString> entries;
    QString head;
};
/// Unescapes the address and collects every key=value in it; nothing when it lacks the separator.
std::optional<ParsedUrl> parseUrl(const QString &address, QChar separator = '?');
QString extractFilenameFromUrl(const QString &address, bool stripExtension = false);
QByteArray base64decode(const QString &text);

} // namespace vindolo::utils
