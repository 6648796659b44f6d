// Lays out the pages of one sample quiz and writes their pictures, sounds and canvas records.
#pragma once

#include <QJsonObject>
#include <QString>

namespace samples {

// Returns the quiz's description with a `canvas` added to the quiz, each question and each answer.
// `colours` is the settings table of the quiz's style sheet.
QJsonObject writeQuiz(const QJsonObject &description, const QJsonObject &colours, const QString &sourceFolder,
                      const QString &folder);

} // namespace samples
