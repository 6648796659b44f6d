/*
 * Gives the demo tests a visitor who moves from page to page: visit() fetches an address, linkOn()
 * finds the next one in the HTML, and queryValue() reads what a reply's address carries.
 */
#include "demo_rig.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace vindolo::service::test {

Reply DemoTest::visit(const QString &address)
{
    return program.fetch("GET", address.startsWith('/') ? program.origin() + address : address);
}

QString DemoTest::linkOn(const Reply &page, const QString &label)
{
    // The label is compared with the raw HTML, so callers pass it already HTML-escaped.
    const QRegularExpression link("<a href=\"([^\"]*)\"[^>]*>" + QRegularExpression::escape(label) + "</a>");
    const QRegularExpressionMatch match = link.match(QString::fromUtf8(page.body));
    EXPECT_TRUE(match.hasMatch()) << "no link " << label.toStdString() << " in " << page.body.toStdString();
    return match.captured(1).replace("&amp;", "&");
}

QString DemoTest::queryValue(const Reply &reply, const QString &key)
{
    return QUrlQuery(reply.address).queryItemValue(key, QUrl::FullyDecoded);
}

User DemoTest::signIn(const QString &username)
{
    const Reply reply =
        program.nobody().attempt("POST", "users/sign_in.json",
                                 QString("{'username': '%1', 'password': '%2'}").arg(username, Program::demoPassword));
    EXPECT_EQ(reply.status, 201) << username.toStdString();
    return userOf(reply);
}

QJsonValue DemoTest::quizTitled(const User &user, const QString &title)
{
    // The title enters the query unescaped, so it has to be a plain word; the first hit is loaded
    // in full.
    return user.get(quizPath(user.get("quizzes.json?visibility=public&q=" + title)["page"][0]));
}

} // namespace vindolo::service::test
