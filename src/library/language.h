// The interface language with its texts, and the languages that a quiz can be written in.
#pragma once

#include "engine/files/files.h"
#include "engine/signal.h"

#include <QHash>

namespace vindolo {

class Language {
public:
    /// Starts with the device's preference when that is supported, else with English.
    Language(const Files &files, const QString &preferred);

    static QStringList supported() { return {"da", "en", "es", "de"}; }
    const QString &code() const { return m_code; }
    /// The language of tags and of new quizzes.
    QString tagsCode() const { return m_code == "es" ? "en" : m_code; }

    /// Switches the language: a code that is not supported means English, and none at all reloads the current one.
    void set(const QString &code = {});

    /// The text of a key that must exist.
    QString text(const QString &key) const;
    /// For keys made from data, which may have no text.
    QString textOr(const QString &key, const QString &fallback) const { return m_ui.value(key, fallback); }

    // The quiz languages; positions count from 0, and an unknown code reads as English.
    static QStringList getList();
    static QString getCodeFromIndex(int index);
    static QString getLanguageFromCode(const QString &code);
    static int getIndexFromCode(const QString &code);

    /// `text` was asked for a key that the table lacks.
    Signal<const QString &> missing;

private:
    const Files &m_files;
    QString m_code = "en";
    QHash<QString, QString> m_ui;
};

} // namespace vindolo
