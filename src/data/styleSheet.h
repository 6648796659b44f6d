// A quiz's look: named colours and up to three header logos.
#pragma once

#include "data/record.h"
#include "engine/files/files.h"

#include <QColor>
#include <QMap>

namespace vindolo {

enum class StyleColor {
    Header,             ///< h_bg
    Text,               ///< g_txt_c
    BackgroundTop,      ///< g_answ_bg_t
    BackgroundBottom,   ///< g_answ_bg_b
    QuestionBackground, ///< g_q_bg_c
    AnswerBackground,   ///< g_a_bg_c
    Overlay,            ///< g_trns_ovrl_c
    TranslucentOverlay, ///< g_trns_ovrl_c_opacity
    QuestionText,       ///< question_text_color; Text where a sheet has none
    AnswerText,         ///< answer_text_color; Overlay where a sheet has none
};
constexpr auto spellings(StyleColor)
{
    return std::array{"h_bg",     "g_txt_c",       "g_answ_bg_t",           "g_answ_bg_b",         "g_q_bg_c",
                      "g_a_bg_c", "g_trns_ovrl_c", "g_trns_ovrl_c_opacity", "question_text_color", "answer_text_color"};
}

/// The places on the header bar: centre, left and right.
enum class HeaderLogo { Header1, Header2, Header3 };
constexpr auto spellings(HeaderLogo)
{
    return std::array{"header1", "header2", "header3"};
}

/// An empty sheet is the built-in one: plain colours and no logos.
struct StyleSheet : Record {
    QString id;
    QString name;
    bool isDefault = false;
    QJsonValue updatedAt; ///< only ever compared
    QMap<QString, QColor> settings;
    QMap<QString, QString> logoUrls;

    /// The built-in colour stands in for one that the sheet lacks.
    QColor color(StyleColor key) const;
    bool has(StyleColor key) const { return settings.contains(spell(key)); }

    /// Empty where the sheet has no logo.
    QString logoUrl(HeaderLogo logo) const;
    Path logoFolder() const;
    /// Where the logo lies once it has been downloaded.
    std::optional<Path> logoFile(HeaderLogo logo) const;
};

} // namespace vindolo
