/*
 * Puts web pages together from pieces of markup. Plain text is escaped when it turns into an
 * `Html`, while `fromMarkup` takes its argument as it is and so stays private to the builders
 * here. `page` finally sets the collected pieces into the frame.
 */
#include "demo/html.h"

#include <QUrl>

namespace vindolo::service::demo {
namespace {

// Some pages are opened with a token in their address, hence no referrer.
constexpr auto frame = R"(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<title>%1</title>
<link rel="icon" href="/samples/logo.svg">
<link rel="stylesheet" href="/samples/site.css">
</head>
<body>
<header><img src="/samples/logo.svg" alt="">%2</header>
<main>%3</main>
</body>
</html>
)";

// Starts with a space, so that it can follow the tag name or an attribute directly. Without a
// style nothing is added.
QString classAttribute(const char *style)
{
    return *style ? QString(R"( class="%1")").arg(style) : QString();
}

} // namespace

Html Html::fromMarkup(const QString &markup)
{
    Html html;
    html.m_markup = markup;
    return html;
}

Html Html::element(const char *tag, const Html &content, const char *style)
{
    // One `arg` call with all values fills the places in a single pass, so a "%1" inside the
    // content stays as it is. Chained calls would replace it.
    return fromMarkup(QString("<%1%2>%3</%1>\n").arg(tag, classAttribute(style), content.m_markup));
}

Html Html::link(const QString &text, const QString &address, const char *style)
{
    // Double quotes must stay around the address, as `toHtmlEscaped` escapes those but not single
    // ones.
    return fromMarkup(
        QString(R"(<a href="%1"%2>%3</a>)").arg(address.toHtmlEscaped(), classAttribute(style), text.toHtmlEscaped()));
}

Html Html::image(const QString &address, const char *style)
{
    // An empty address gives no element at all, so `tile` works without a picture.
    if (address.isEmpty())
        return {};
    return fromMarkup(QString(R"(<img src="%1"%2 alt="">)").arg(address.toHtmlEscaped(), classAttribute(style)));
}

Html &Html::operator+=(const Html &more)
{
    m_markup += more.m_markup;
    return *this;
}

Response Html::page(const QString &site, const QString &title, int status) const
{
    // The content is markup already; escaping it here would show its tags as text.
    return Response::html(QString(frame).arg(title.toHtmlEscaped(), site.toHtmlEscaped(), m_markup), status);
}

Html heading(const QString &text)
{
    return Html::element("h1", text);
}

Html paragraph(const Html &content)
{
    return Html::element("p", content);
}

Html note(const QString &text)
{
    return Html::element("p", text, "note");
}

Html button(const QString &text, const QString &address)
{
    return Html::link(text, address, "button");
}

Html quietButton(const QString &text, const QString &address)
{
    return Html::link(text, address, "quiet");
}

Html tile(const char *style, const QString &picture, const Html &link, const QString &remark)
{
    // The link and the remark share an inner block, which keeps them together beside the picture.
    return Html::element(
        "div", Html::image(picture) + Html::element("div", link + Html::element("span", remark, "note")), style);
}

Response notice(const QString &site, const QString &title, const QString &text, int status)
{
    return (heading(title) + paragraph(text)).page(site, title, status);
}

QString percentEncoded(const QString &text)
{
    // The comma is left alone: "a b,c" becomes "a%20b,c".
    return QUrl::toPercentEncoding(text, ",");
}

QString withQuery(const QString &address, const QList<std::pair<QString, QString>> &items)
{
    QStringList pairs;
    // Only values are encoded, so keys must be plain. The address must have no query yet, because
    // a question mark is added whenever there are items.
    for (const auto &[key, value] : items)
        pairs.append(key + '=' + percentEncoded(value));
    return pairs.isEmpty() ? address : address + '?' + pairs.join('&');
}

} // namespace vindolo::service::demo
