/*
 * Stands in for the world outside the engine: films, microphone, speech, location, web pages and
 * other applications. What the engine hands out is recorded in StandIn, and what it asks for comes
 * from values that the test sets there. Answers that would take time come through the rig's clock,
 * so they arrive only while the test waits. StandInPage does fetch over the real network, and has
 * its request counted so that the clock stands still meanwhile. Where a real counterpart is set,
 * web pages and microphones come from that instead.
 */
#include "support/standIn.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <numbers>

namespace vindolo::test {

namespace {
constexpr auto filmLength = 1500ms;

QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

class StillFilm : public Film, private Owner {
public:
    StillFilm(Clock &clock, Events events, QImage frame, const QString &error, bool ends)
        : m_clock(clock), m_events(std::move(events)), m_frame(std::move(frame)), m_ends(ends)
    {
        // Reported later, since the caller does not have the film yet while the constructor runs.
        // Either ready or failed is called, not both.
        clock.after(10ms, *this, [this, error] { error.isEmpty() ? m_events.ready() : m_events.failed(error); });
    }

    void play() override
    {
        m_clock.after(10ms, *this, [this] { m_events.frame(m_frame); });
        // A video ends 1500 ms after play; a camera goes on with its single frame.
        if (m_ends)
            m_clock.after(filmLength, *this, [this] { m_events.ended(); });
    }
    void pause() override { release(); }

private:
    Clock &m_clock;
    Events m_events;
    QImage m_frame;
    bool m_ends;
};

struct ToneMicrophone : Microphone {
    ToneMicrophone(Clock &clock, int rate, double tone) : clock(clock), rate(rate), tone(tone), start(clock.now()) {}

    // Makes as many samples as fit the time on the rig's clock since opening: 500 ms at a rate of
    // 8000 gives 4000. A tone of 0 gives an empty recording.
    Samples finish() override
    {
        Samples samples{.rate = rate};
        for (qint64 index = 0; tone > 0 && index < (clock.now() - start).count() * rate / 1000; ++index)
            samples.data.push_back(qint16(12000 * std::sin(2 * std::numbers::pi * tone * double(index) / rate)));
        return samples;
    }

    Clock &clock;
    int rate;
    double tone;
    Millis start;
};

struct Transcript : Speech {
    explicit Transcript(StandIn &outside) : outside(outside) {}
    void speak(const QString &text, const QString &voice) override
    {
        outside.spoken += text;
        outside.lastVoice = voice;
    }
    void stop() override {}

    StandIn &outside;
};

struct FixedLocator : Locator {
    explicit FixedLocator(StandIn &outside) : outside(outside) {}
    // Read anew at each call, so a test can move the device while the locator is open. If the
    // location has been cleared, a default fix is returned.
    LocationFix latest() override { return outside.location.value_or(LocationFix()); }

    StandIn &outside;
};
} // namespace

struct StandInPage::Network {
    QNetworkAccessManager manager;
    QPointer<QNetworkReply> reply;
};

StandInPage::StandInPage(Rig &rig, Events events)
    : m_rig(rig), m_events(std::move(events)), m_network(std::make_unique<Network>())
{
    // The pointer becomes null when the reply is deleted, so a stopped load no longer counts.
    rig.countingRequests.connect(*this, [this](int &count) { count += m_network->reply ? 1 : 0; });
}

// Defaulted here because the unique_ptr can delete Network only where that type is complete.
StandInPage::~StandInPage() = default;

QString StandInPage::link(const QString &label) const
{
    static const QRegularExpression anchor(R"re(<a\b[^>]*href="([^"]*)"[^>]*>(.*?)</a>)re",
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const auto &match : anchor.globalMatch(m_html)) {
        if (plainText(match.captured(2)).contains(label))
            return QUrl(m_address).resolved(QUrl(plainText(match.captured(1)))).toString(QUrl::FullyEncoded);
    }
    return {};
}

void StandInPage::load(const QString &address)
{
    // Goes through the clock, so no event is raised inside the caller's own call.
    m_rig.clock.after(1ms, *this, [this, address] { visit(address); });
}

void StandInPage::stop()
{
    delete m_network->reply;
}

void StandInPage::visit(const QString &address)
{
    // A refused address leaves the page and its address as they were.
    if (!m_events.requested(address))
        return;
    const QUrl former(std::exchange(m_address, address));
    // Going from "/a" to "/a#b" only changes the address: nothing is fetched, and neither changed
    // nor loaded is raised.
    if (QUrl(address).hasFragment() && former.matches(QUrl(address), QUrl::RemoveFragment))
        return;

    stop();
    QNetworkRequest request{QUrl(address)};
    // Redirects are followed by hand below, so that requested is asked about every hop.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network->reply = m_network->manager.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, address] {
        // Cleared before any event is raised, so that a handler calling stop() does not delete the
        // reply whose signal is still running.
        m_network->reply = nullptr;
        reply->deleteLater();
        if (reply->hasRawHeader("Location"))
            return load(QUrl(address).resolved(QUrl(reply->rawHeader("Location"))).toString(QUrl::FullyEncoded));
        // HTTP error statuses end here too, and the text of the former page stays.
        if (reply->error() != QNetworkReply::NoError)
            return m_events.failed(address);
        // Set before the events, so that their handlers already find the new page's links.
        m_html = reply->readAll();
        m_events.changed();
        m_events.loaded(address);
    });
}

void StandInPage::paint(QPainter &painter, const QRectF &target)
{
    painter.setPen(Qt::darkGray);
    painter.drawText(target.adjusted(20, 20, -20, -20), Qt::TextWordWrap, plainText(m_html));
}

bool StandIn::launch(const QString &address)
{
    // Recorded only when the launch succeeds; mail and text messages below work the same way.
    if (opensAddresses)
        opened += address;
    return opensAddresses;
}

bool StandIn::showMail(const Mail &mail)
{
    if (hasMail)
        mails += mail;
    return hasMail;
}

bool StandIn::showTextMessage(const QString &body)
{
    if (hasTextMessages)
        textMessages += body;
    return hasTextMessages;
}

void StandIn::choosePhoto(std::function<void(const QString &)> done)
{
    // photoFile is read when the answer comes, not when the photo is asked for.
    m_rig.clock.after(50ms, m_owner, [this, done = std::move(done)] { done(photoFile); });
}

std::unique_ptr<Film> StandIn::openCamera(Film::Events events)
{
    // Having no camera is told by a null pointer, whereas a missing video file is told through the
    // film's failed event.
    return hasCamera() ? std::make_unique<StillFilm>(m_rig.clock, std::move(events), cameraPicture, "", false)
                       : nullptr;
}

std::unique_ptr<Film> StandIn::openVideo(const QString &file, Film::Events events)
{
    QImage frame(4, 3, QImage::Format_RGB32);
    frame.fill(Qt::darkGray);
    return std::make_unique<StillFilm>(m_rig.clock, std::move(events), frame,
                                       QFile::exists(file) ? videoError : "No such video", true);
}

std::unique_ptr<WebPage> StandIn::openWebPage(WebPage::Events events)
{
    if (real)
        return real->openWebPage(std::move(events));
    auto opening = std::make_unique<StandInPage>(m_rig, std::move(events));
    // The caller owns the page; this refers to the one opened last.
    page = opening.get();
    return opening;
}

std::unique_ptr<Microphone> StandIn::openMicrophone(int rate)
{
    // The tone is copied at opening, so a later change does not affect a recording under way.
    return real ? real->openMicrophone(rate) : std::make_unique<ToneMicrophone>(m_rig.clock, rate, tone);
}

std::unique_ptr<Speech> StandIn::openSpeech()
{
    return std::make_unique<Transcript>(*this);
}

std::unique_ptr<Locator> StandIn::openLocator()
{
    return location ? std::make_unique<FixedLocator>(*this) : nullptr;
}

} // namespace vindolo::test
