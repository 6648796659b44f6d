/*
 * Holds one user's walls in memory, in a list that is read from and written to a JSON file in the
 * caches. `load` comes first, because it sets the user that `save` checks and the `firstRun` flag
 * that `merge` uses. `merge`, `clearAll` and `remove` change only the list, so the caller has to
 * save afterwards.
 */
#include "data/notifications.h"

#include "data/fileNames.h"
#include "data/jsonFile.h"

namespace vindolo {

namespace {
constexpr size_t wallsKept = 50;

Path fileOf(const QString &userId)
{
    return inCaches("notifications/" + pathSegment(userId) + ".txt");
}
} // namespace

bool Notifications::load(const QString &userId)
{
    if (userId.isEmpty())
        return false;
    auto stored = readJsonFile<std::vector<Wall>>(m_files, fileOf(userId));
    // Set before the `save` below, which would otherwise refuse to write for this user.
    m_userId = userId;
    // Only a missing file is a first run. One that is there but does not decode is an empty store, written again
    // at once so that it decodes next time.
    firstRun = !m_files.exists(fileOf(userId));
    // Moving out of `stored` leaves the optional engaged, so the test that follows still tells
    // whether the file decoded.
    data = std::move(stored).value_or(std::vector<Wall>());
    if (!stored)
        save(userId);
    return true;
}

void Notifications::save(const QString &userId)
{
    if (!isLoadedFor(userId))
        return;
    QJsonArray entries;
    for (const Wall &wall : data) {
        QJsonObject entry = toJson(wall);
        // Numbers the entries from 1 in their current order, replacing an index that the entry may
        // already have.
        entry.insert("index", entries.size() + 1);
        entries.append(entry);
    }
    writeJsonFile(m_files, fileOf(userId), entries);
}

QStringList Notifications::merge(std::vector<Wall> incoming)
{
    QStringList senders;
    for (Wall &wall : incoming) {
        wall.isNew = !firstRun;
        // Searching `data` itself also catches an id that comes twice in `incoming`: the second
        // replaces the first, and the sender is listed once. Two new walls from one sender list
        // that sender twice.
        if (const auto stored = std::ranges::find(data, wall.id, &Wall::id); stored != data.end()) {
            *stored = std::move(wall);
            continue;
        }
        if (!wall.custom.sender.id.isEmpty())
            senders.append(wall.custom.sender.id);
        data.push_back(std::move(wall));
    }
    // Sorting must come before the cut, so that the oldest walls are the ones dropped. The minimum
    // keeps `resize` from padding a short list with empty walls.
    std::ranges::stable_sort(data, std::greater(), &Wall::updatedAt);
    data.resize(std::min(data.size(), wallsKept));
    return senders;
}

void Notifications::clearAll()
{
    if (data.empty())
        return;
    // The reference stays valid long enough, as the new wall is built in full before the
    // assignment replaces the list.
    const Wall &newest = data.front();
    data = {Wall{
        .id = newest.id, .createdAt = newest.createdAt, .updatedAt = newest.updatedAt, .hide = true, .clearAll = true}};
}

void Notifications::remove(int position)
{
    if (position < 0 || position >= std::ssize(data))
        return;
    data[size_t(position)].hide = true;
    // The search starts at the second wall, so removing position 0 only hides it, while position 2
    // is erased. A hidden first wall goes in a later call, once a newer one stands before it.
    data.erase(std::remove_if(data.begin() + 1, data.end(), std::mem_fn(&Wall::hide)), data.end());
}

void Notifications::updateBadge(int count)
{
    m_badgeCount = count == 0 ? 0 : std::min(m_badgeCount, largestBadge) + count;
    badgeChanged.emit(m_badgeCount);
}

void Notifications::removeNewMarks()
{
    if (m_isSimulator)
        return;
    for (Wall &wall : data)
        wall.isNew = false;
}

} // namespace vindolo
