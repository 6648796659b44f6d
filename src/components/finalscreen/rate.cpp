#include "components/finalscreen/rate.h"

#include "components/shared/labels.h"
#include "components/taker/stars.h"
#include "library/googleAnalytics.h"
#include "ws/client.h"

namespace vindolo::finalscreen {

namespace {
constexpr double partHeight = 200;
constexpr double starPitch = 80;
constexpr auto sendDelay = 2000ms; // only the last of several quick taps is sent
constexpr auto thanksTime = 2000ms;
constexpr auto fadeTime = 100ms;
} // namespace

Rate::Rate(Group &parent, Ui &ui, const Results &results, ws::Client &client, GoogleAnalytics &analytics)
    : Part(parent, ui, results), m_client(client), m_analytics(analytics)
{
    setExtent(device().width(), partHeight);
    m_heading = &add<Text>(
        {.y = 50}, results.text("rate_quiz"),
        TextStyle{.font = Font::Bold, .size = 45, .color = color(StyleColor::Text), .maxWidth = width() - 40});
    spoken(*m_heading, ui);

    for (int rating = 1; Image * &star : m_stars) {
        star = &add<Image>({.x = (rating - 3) * starPitch, .y = 150}, pictureOf(Star::Empty, ui));
        star->setName(QString("star %1").arg(rating));
        star->setHitArea(starPitch, starPitch);
        // On release, so that scrolling the page from a star rates nothing.
        star->onPress({.released = [this, rating] { pick(rating); }});
        ++rating;
    }
}

void Rate::pick(int rating)
{
    showRating(rating);

    Image &picked = *m_stars.at(std::size_t(rating - 1));
    picked.animate({.scale = 1.4, .time = 300ms, .delay = 100ms, .easing = Easing::OutBack});
    picked.animate({.scale = 1, .time = 300ms, .delay = 420ms, .easing = Easing::OutBack});
    m_ui.sfx.play(Sound::button4);
    if (!m_results.isPreview)
        sendLater(rating);
}

void Rate::showRating(int rating)
{
    m_headingChanges.release();
    m_heading->setText(m_results.text("rate_quiz"));
    m_heading->setAlpha(1);
    for (int count = 1; Image * star : m_stars)
        star->setPicture(pictureOf(count++ <= rating ? Star::Full : Star::Empty, m_ui));
}

void Rate::sendLater(int rating)
{
    // A rating that is tapped just before leaving is still sent, so nothing here may rely on this part.
    const auto send = [self = Ref<Rate>(this), &client = m_client, &analytics = m_analytics, quizId = m_results.quiz.id,
                       rating] {
        if (self && self->m_accepted == rating)
            return;
        analytics.track("Rated Quiz", QString::number(rating));
        client.feedback.rate(quizId, rating, [self, rating](bool accepted) {
            if (self)
                accepted ? self->accept(rating) : self->refused();
        });
    };
    m_sendTimer.cancel();
    m_sendTimer = clock().after(sendDelay, m_client.background, send);
}

void Rate::accept(int rating)
{
    m_accepted = rating;
    m_headingChanges.release();
    changeHeading("thankyou",
                  [this] { clock().after(thanksTime, m_headingChanges, [this] { changeHeading("you_rated_quiz"); }); });
}

/// The user has been told; the stars go back to what the web service holds, unless a newer rating is on its way.
void Rate::refused()
{
    if (!m_sendTimer.isActive())
        showRating(m_accepted);
}

void Rate::changeHeading(const QString &key, Action changed)
{
    m_heading->animate({.alpha = 0, .time = fadeTime, .owner = &m_headingChanges},
                       [this, key, changed = std::move(changed)] {
                           m_heading->setText(m_results.text(key));
                           m_heading->animate({.alpha = 1, .time = fadeTime, .owner = &m_headingChanges});
                           if (changed)
                               changed();
                       });
}

} // namespace vindolo::finalscreen
