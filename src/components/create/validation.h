// What a page of the wizard must hold before it can be saved. Each check gives the translation key of the first thing
// that is missing, or an empty text.
#pragma once

#include <QStringList>

namespace vindolo::validation {

inline const QString noLayout = QStringLiteral("choose_template_and_answers");

struct Box {
    bool isFilled = false;
    bool isRight = false;
};

QString ofFrontPage(bool hasCover, const QString &title, const QString &description, const QStringList &tags);
QString ofQuestion(bool hasQuestion, const QList<Box> &boxes);

} // namespace vindolo::validation
