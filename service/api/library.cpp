#include "api/library.h"

#include "api/friends.h"
#include "api/quizzes.h"
#include "api/users.h"
#include "core/popularity.h"

#include <QRegularExpression>
#include <QtMath>

namespace vindolo::service::api::library {
namespace {

constexpr qsizetype maxSearchWords = 12;

constexpr auto newestFirst = "published_at DESC, seq DESC";
constexpr std::pair<const char *, const char *> sortOrders[] = {
    {"published_at:desc", newestFirst},
    {"featured_at:desc", "featured_at DESC, published_at DESC, seq DESC"},
    {"updated_at:desc", "updated_at DESC, seq DESC"},
};

/// A piece of SQL with the values of its marks.
struct Clause {
    QString sql;
    Bindings values;
};

Clause allOf(const QList<Clause> &clauses)
{
    Clause all;
    for (const Clause &clause : clauses) {
        all.sql += (all.sql.isEmpty() ? "(" : " AND (") + clause.sql + ')';
        all.values += clause.values;
    }
    return all;
}

Clause inOwnSchool(Call &call)
{
    return {"visibility = 'parent' AND q.school_id = ?", {call.user()["school_id"]}};
}

/// Of the classes asked for (none: all), only the user's own count.
Clause inOwnClasses(Call &call, const QStringList &wanted = {})
{
    QJsonArray ids;
    for (const Row &group : call.accounts().classesOf(call.user().id())) {
        if (wanted.isEmpty() || wanted.contains(group.id()))
            ids.append(group.id());
    }
    return {"visibility = 'group' AND class_id IN (SELECT value FROM json_each(?))", {ids}};
}

/// Everything of one author that this user may find in a list.
Clause listedOnChannel(Call &call)
{
    const Clause school = inOwnSchool(call);
    const Clause classes = inOwnClasses(call);
    return {QString("+visibility IN ('public', 'channel') OR (%1) OR (%2)").arg(school.sql, classes.sql),
            school.values + classes.values};
}

/// Every word must begin a word of the title, description or tags. Quoting keeps the index's operators out.
Clause matching(const QString &text)
{
    static const QRegularExpression separators(R"([^\p{L}\p{N}\p{M}]+)");
    const QStringList words = text.split(separators, Qt::SkipEmptyParts).mid(0, maxSearchWords);
    if (words.isEmpty())
        return {"FALSE"};
    return {"seq IN (SELECT rowid FROM quiz_search WHERE quiz_search MATCH ?)",
            {QString('"' + words.join("\"* \"") + "\"*")}};
}

/// The filters that leave few quizzes, however many there are.
QList<Clause> narrowFilters(Call &call)
{
    const Query &query = call.query();
    QList<Clause> filters;
    if (query.has("author_id"))
        filters.append({"author_id = ?", {query.value("author_id")}});
    if (query.has("channel[short_name]")) {
        filters.append({"author_id = (SELECT _id FROM users WHERE channel_short_name = ?)",
                        {query.value("channel[short_name]").trimmed().toLower()}});
    }
    if (query.value("from_friends") == "true")
        filters.append({"author_id IN (SELECT value FROM json_each(?))", {friends::ids(call)}});
    if (!query.value("q").trimmed().isEmpty())
        filters.append(matching(query.value("q")));
    if (query.has("near_location[]"))
        filters.append({"location IS NOT NULL"});
    return filters;
}

/// Which quizzes this user gets to see in the list asked for; nothing stands for the public ones.
std::optional<Clause> audience(Call &call)
{
    const Query &query = call.query();
    const QString visibility = query.value("visibility");
    if (query.has("group_ids[]") || visibility == "group")
        return inOwnClasses(call, query.values("group_ids[]"));
    if (visibility == "parent")
        return inOwnSchool(call);
    if (visibility.isEmpty() && (query.has("author_id") || query.has("channel[short_name]")))
        return listedOnChannel(call);
    if (visibility.isEmpty() || visibility == "public")
        return std::nullopt;
    return Clause{"FALSE"};
}

Clause nearestFirst(const quizzes::Place &place)
{
    // Flat geometry is good enough to rank by; a degree of longitude shrinks towards the poles.
    return {"pow(location ->> '$.coordinates[0]' - ?, 2) + pow((location ->> '$.coordinates[1]' - ?) * ?, 2)",
            {place.latitude, place.longitude, std::cos(qDegreesToRadians(place.latitude))}};
}

Clause order(Call &call, const QString &defaultSort)
{
    if (call.query().has("near_location[]"))
        return nearestFirst(quizzes::placeIn(call, "near_location[]"));
    if (const auto seconds = call.number("most_popular_since")) {
        popularity::countSince(call.db(), *seconds * 1000);
        return {QString("recent_takes DESC, ") + newestFirst};
    }
    const QString sort = call.query().has("sort") ? call.query().value("sort") : defaultSort;
    for (const auto &[name, sql] : sortOrders) {
        if (sort == QLatin1String(name))
            return {sql};
    }
    throw Refusal::malformed("Quizzes cannot be sorted that way.");
}

qint64 count(Call &call, const Clause &where)
{
    return call.db().value("SELECT count(*) FROM quizzes q WHERE " + where.sql, where.values).toInteger();
}

QJsonObject page(Call &call, const Clause &where, const Clause &orderBy, qint64 total)
{
    const Slice slice = Slice::byPage(call);
    const QString sql =
        QString("%1 WHERE %2 ORDER BY %3 LIMIT ? OFFSET ?").arg(quizzes::selectWithAuthor, where.sql, orderBy.sql);
    QJsonArray entries;
    for (const Row &quiz : call.db().rows(sql, where.values + orderBy.values + Bindings{slice.limit, slice.offset}))
        entries.append(quizzes::summary(quiz));
    return pageOf(entries, total);
}

} // namespace

QJsonValue list(Call &call)
{
    QList<Clause> filters = narrowFilters(call);
    const std::optional<Clause> restricted = audience(call);
    const bool isWholeLibrary = filters.isEmpty() && !restricted;
    const QString language = call.query().value("language_code");

    // The indexes on visibility and language are for paging through the whole library. With a narrow filter at hand,
    // the "+" keeps SQLite from walking them.
    const QString unindexed = isWholeLibrary ? "" : "+";
    filters.append(restricted.value_or(Clause{unindexed + "visibility = 'public'"}));
    if (!language.isEmpty())
        filters.append({unindexed + "q.language_code = ?", {language}});

    const Clause where = allOf(filters);
    const qint64 total =
        isWholeLibrary
            ? call.db()
                  .value("SELECT sum(total) FROM public_quiz_counts WHERE ? IN (language_code, '')", {language})
                  .toInteger()
            : count(call, where);
    return page(call, where, order(call, "published_at:desc"), total);
}

QJsonValue ownChannel(Call &call)
{
    if (call.query().has("channel_id"))
        users::requireOwnChannel(call, call.query().value("channel_id"));
    const Clause where{"author_id = ?", {call.user().id()}};
    return page(call, where, order(call, "updated_at:desc"), count(call, where));
}

} // namespace vindolo::service::api::library
