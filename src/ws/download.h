// Files, one after another, and the list of style sheets.
#pragma once

#include "data/quiz.h"
#include "ws/reply.h"

namespace vindolo::ws {

/// Addresses by file name without extension. Empty addresses are skipped.
using DownloadMap = QMap<QString, QString>;

struct DownloadItem {
    QString address;
    Path file;

    bool operator==(const DownloadItem &) const = default;
};

class Download {
public:
    /// Called before each download, with its number from 1.
    using Progress = std::function<void(int)>;

    explicit Download(Frame &frame) : m_frame(frame) {}

    /// Stops at the first failure, without an alert. With nothing to fetch it calls back at once.
    void files(const std::vector<DownloadItem> &items, Owner &owner, const Done &done, const Progress &progress = {});
    /// The same, naming each file by its key and `downloadExtension`. The folder's name may be empty.
    void batch(const DownloadMap &map, const Path &folder, Owner &owner, const Done &done,
               const Progress &progress = {});
    /// Saves the quiz, makes it the current one and fetches what its editor needs, counting in the activity indicator.
    void quiz(const Quiz &quiz, Owner &owner, const Done &done);
    /// Whether all of that is on the device; a quiz is also saved without its media.
    bool hasMedia(const Quiz &quiz) const;
    void stylesheets(Owner &owner, const Reply<std::vector<StyleSheet>> &done);

private:
    Frame &m_frame;
};

} // namespace vindolo::ws
