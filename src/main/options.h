// The command line, and the folders and settings that follow from it.
#pragma once

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/files/files.h"

namespace vindolo {

struct Options {
    enum class Task { Run, ShowHelp, ShowVersion };

    Task task = Task::Run;
    Profile profile = Profile::Desktop;
    bool isSimulator = false;
    QString settingsFile;
    QString home;
    QString link;

    /// The arguments after the program's name; on failure `problem` gets one line for the user.
    static std::optional<Options> parse(const QStringList &arguments, QString &problem);
    static QString help();

    /// The given file, else the user's own, else the local service at its usual address.
    std::optional<Settings> settings(QString &problem) const;
    /// `prefix` is the folder that holds "share".
    Files::Roots roots(const QString &prefix) const;
};

} // namespace vindolo
