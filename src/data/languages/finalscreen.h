// The texts of the results screen and of the forms behind it. They speak the quiz's language, not the interface's.
#pragma once

#include <QString>

namespace vindolo {

class ResultTexts {
public:
    /// English stands in for any language but Danish and Spanish.
    explicit ResultTexts(QString languageCode) : m_languageCode(std::move(languageCode)) {}

    /// Empty for a key that the language lacks.
    QString operator()(const QString &key) const;

private:
    QString m_languageCode;
};

} // namespace vindolo
