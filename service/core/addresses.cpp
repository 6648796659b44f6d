/*
 * Walks a JSON record to any depth and rewrites the strings under address keys: toStored cuts our
 * origin off, toPublic puts one in front. Both share one walk and differ in the conversion they
 * pass to it, so a new address key added to holdsAddresses takes effect in both directions.
 */
#include "core/addresses.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>

namespace vindolo::service::addresses {
namespace {

using Conversion = std::function<QString(const QString &)>;

bool holdsAddresses(const QString &key)
{
    return key.endsWith(u"uri") || key.endsWith(u"_urls") || key == u"resource_url" || key == u"cta_url"
           || key == u"upload_url" || key == u"target_url";
}

QJsonValue converted(const QJsonValue &value, const Conversion &convert, bool isAddress = false)
{
    if (value.isString())
        return isAddress ? convert(value.toString()) : value;
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue item : value.toArray())
            array.append(converted(item, convert, isAddress));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        // The mark is handed down: under a key ending in "_urls", the strings of the array are
        // converted although they have no keys of their own.
        const bool memberIsAddress = isAddress || holdsAddresses(member.key());
        if (memberIsAddress || member->isArray() || member->isObject())
            *member = converted(*member, convert, memberIsAddress);
    }
    return object;
}

} // namespace

QJsonValue toStored(const QJsonValue &record, const QString &origin)
{
    return converted(record, [&origin](const QString &address) {
        // The slash is part of the test, so a host whose name merely begins like ours does not
        // match. It stays in the result, which toPublic recognises by it.
        if (address.startsWith(origin + '/'))
            return address.mid(origin.size());
        // A client may send back what it cached while the service was somewhere else.
        static const QRegularExpression media(R"(\Ahttps?://[^/]+(/media/(own|converted)/[0-9a-f_]{24,}\.\w{3})\z)");
        const QRegularExpressionMatch match = media.match(address);
        return match.hasMatch() ? match.captured(1) : address;
    });
}

QJsonValue toPublic(const QJsonValue &record, const QString &origin)
{
    return converted(
        record, [&origin](const QString &address) { return address.startsWith('/') ? origin + address : address; });
}

} // namespace vindolo::service::addresses
