// The signed-in user's walls on this device, one file for each user, and the count of new ones.
#pragma once

#include "data/wall.h"
#include "engine/files/files.h"
#include "engine/signal.h"

namespace vindolo {

class Notifications {
public:
    /// The highest count that the badge shows.
    static constexpr int largestBadge = 99;

    /// `badgeCount` is the stored state's.
    Notifications(Files &files, int &badgeCount, bool isSimulator)
        : m_files(files), m_badgeCount(badgeCount), m_isSimulator(isSimulator)
    {}

    /// False, and nothing changes, without a user id.
    bool load(const QString &userId);
    bool isLoadedFor(const QString &userId) const { return !userId.isEmpty() && userId == m_userId; }
    /// Writes only the store that was loaded for this user.
    void save(const QString &userId);

    /// Takes in fetched walls, each in place of the stored one with its id, and keeps the newest 50.
    /// Answers with the senders of the walls that were not stored before.
    QStringList merge(std::vector<Wall> incoming);

    // The newest wall is hidden rather than removed: the next fetch starts from its time.
    void clearAll();
    /// The position counts from 0.
    void remove(int position);

    /// Adds to the count that the badge shows; 0 clears it.
    void updateBadge(int count);
    void removeNewMarks();

    std::vector<Wall> data; ///< the latest change first
    bool firstRun = false;  ///< the user had no file; what is fetched meanwhile is not marked as new
    bool askedForPermission = false;

    /// The new count, which is already in the stored state.
    Signal<int> badgeChanged;

private:
    Files &m_files;
    int &m_badgeCount;
    bool m_isSimulator;
    QString m_userId;
};

} // namespace vindolo
