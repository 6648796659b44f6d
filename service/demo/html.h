// Builds the stand-ins' web pages. Text becomes markup only by being escaped.
#pragma once

#include "http/message.h"

namespace vindolo::service::demo {

class Html {
public:
    Html() = default;
    Html(const QString &text) : m_markup(text.toHtmlEscaped()) {}
    Html(const char *text) : Html(QString(text)) {}

    /// Tag and class names come from code.
    static Html element(const char *tag, const Html &content, const char *style = "");
    static Html link(const QString &text, const QString &address, const char *style = "");
    static Html image(const QString &address, const char *style = "");

    Html &operator+=(const Html &more);
    friend Html operator+(Html first, const Html &second) { return first += second; }

    /// A whole page of the named site, with this as its content.
    Response page(const QString &site, const QString &title, int status = 200) const;

private:
    static Html fromMarkup(const QString &markup);

    QString m_markup;
};

inline constexpr auto productName = "Vindolo";

Html heading(const QString &text);
Html paragraph(const Html &content);
Html note(const QString &text);
Html button(const QString &text, const QString &address);
Html quietButton(const QString &text, const QString &address);
/// A picture, a link and a remark, for a grid. The style is "card" or "person".
Html tile(const char *style, const QString &picture, const Html &link, const QString &remark);

/// A page that is only a heading and a few words.
Response notice(const QString &site, const QString &title, const QString &text, int status = 200);

QString percentEncoded(const QString &text);
QString withQuery(const QString &address, const QList<std::pair<QString, QString>> &items);

} // namespace vindolo::service::demo
