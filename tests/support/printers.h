// Readable failure messages for Qt's value types, and JSON written with single quotes.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>

#include <gmock/gmock.h>

// Writes the bare text, for messages put together with <<; PrintTo below adds quotes, so that an
// empty or padded value shows in a failed comparison.
inline std::ostream &operator<<(std::ostream &stream, const QString &text)
{
    return stream << text.toStdString();
}
inline void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text << '"';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *stream)
{
    *stream << '"' << bytes.left(2000).toStdString() << '"';
}
// A document holds an array or an object, so a bare value is wrapped and the brackets are cut off
// again: true is written as [true] and printed as true.
inline void PrintTo(const QJsonValue &value, std::ostream *stream)
{
    *stream << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1).toStdString();
}
inline void PrintTo(const QJsonObject &value, std::ostream *stream)
{
    PrintTo(QJsonValue(value), stream);
}
inline void PrintTo(const QJsonArray &value, std::ostream *stream)
{
    PrintTo(QJsonValue(value), stream);
}
inline void PrintTo(const QPointF &point, std::ostream *stream)
{
    *stream << '(' << point.x() << ", " << point.y() << ')';
}
inline void PrintTo(const QRectF &rect, std::ostream *stream)
{
    *stream << rect.width() << 'x' << rect.height() << " at " << rect.x() << ", " << rect.y();
}

namespace vindolo::test {

// Brackets let a bare value parse as well: 'a' becomes ["a"] and gives "a". Each single quote is
// replaced, so a text cannot contain an apostrophe. Bad input fails the test but still returns,
// with an undefined value.
inline QJsonValue json(QString text)
{
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.replace('\'', '"').toUtf8() + ']');
    EXPECT_FALSE(document.isNull()) << "not JSON: " << text;
    return document[0];
}

} // namespace vindolo::test
