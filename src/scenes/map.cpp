/*
 * Lets the user put a quiz on the map, move it or take it off, and saves the place with the web
 * service. On showing, the map is built invisibly while the position is polled; reveal then
 * chooses the first view and fades it in. Taps and search results both pass through choose, which
 * keeps m_marker and the drawn marker in step. Saving compares m_marker with the place in the
 * current quiz, sends a put or a remove, and leaves the screen on success and failure alike.
 */
#include "scenes/map.h"

#include "components/map/placeBar.h"
#include "components/shared/touchShield.h"
#include "data/locations.h"
#include "library/storage.h"
#include "library/utils.h"
#include "ws/client.h"

namespace vindolo {

namespace {
// How much of the world is shown, in degrees.
constexpr double streetSpan = 0.005;
constexpr double townSpan = 0.1;
constexpr double countrySpan = 20;

// Time between the decision to leave and the change of screen.
constexpr auto leaveDelay = 300ms;

// While the side menu is open the map stands aside, dimmed, so that the menu reads clearly over it.
constexpr PerDevice menuShift{.phone = 1.3, .tablet = 1.8};
constexpr auto menuShieldTime = 200ms;
} // namespace

MapScene::MapScene(Group &parent, Context &context, Polling polling)
    : AppScene(parent, context),
      m_polling(polling),
      m_spinner(ui.extension.newSpinner(*this, {.x = device().centerX(), .y = device().centerY() + 60})),
      m_bar(add<PlaceBar>({}, ui))
{
    addBackdrop();
}

void MapScene::willShow()
{
    // Remembered here for goBack; a former screen other than New leads back to the questions.
    m_origin = ui.extension.formerScreen() == Screen::New ? Screen::New : Screen::QuestionsIndex;
    // A new poll for each showing, matched by the reset in willHide.
    m_poll.emplace(ui, m_polling.tries);
    m_bar.reset(m_poll->isAvailable());
    // Held until reveal has finished, since there is no usable map before that.
    m_shield = shieldTouches(ui, whileShown());
    m_spinner.setVisible(true);
    m_spinner.start();
    app.gui.setHeadline(ui.text("set_geo_tag"));
}

void MapScene::didShow()
{
    // Both backdrop and map start transparent; the map fades in first, and the backdrop follows
    // once the map covers it.
    const Placement place{.x = device().centerX(), .y = m_bar.bottom(), .anchor = Anchor::top, .alpha = 0};
    const QSizeF size(device().width(), device().height() - buttonBarHeight - m_bar.bottom());
    m_mapBackdrop = add<Rect>(place, size.width(), size.height(), grey(0.2));
    m_map = add<MapView>(place, ui.engine.http, ui.engine.settings, size.width(), size.height());
    m_map->setMapStyle(app.storage.mapType);
    m_bar.toFront();
    // Read before the poll starts, so that a stored place can take precedence over the device's
    // position.
    m_marker = storedPoint();

    m_map->tapped.connect(whileShown(), [this](GeoPoint point) { choose(point); });
    m_bar.searched.connect(whileShown(), [this](const QString &text) { search(text); });
    m_bar.locatePressed.connect(whileShown(), [this] { locate(); });
    onButton([this](const QString &id) { handleButton(id); });
    onMenu([this](const MenuEvent &event) { makeWayForMenu(event); });
    showButtons();
    app.gui.showButtonBar();
    clock().after(m_polling.delay, whileShown(), [this] {
        // The guard ties the answer to this showing, so a late fix does not reach a map that has
        // been removed.
        m_poll->start(false, whileShown().guard([this](std::optional<GeoPoint> fix) { reveal(fix); }));
    });
}

void MapScene::willHide()
{
    // The save's reply is bound to whileShown and cannot end the indicator after the screen is
    // left, so it is done here. The flag makes sure that an indicator started elsewhere is not
    // touched.
    if (std::exchange(m_isSaving, false))
        ui.engine.alerts.setSystemActivityIndicator(false);
    m_poll.reset();
}

void MapScene::didHide()
{
    m_spinner.stop();
    if (m_map)
        m_map->remove();
    if (m_mapBackdrop)
        m_mapBackdrop->remove();
}

void MapScene::makeWayForMenu(const MenuEvent &event)
{
    const double centre = device().centerX();
    if (event.kind == MenuEvent::Kind::WillShow) {
        input().dismissKeyboard();
        m_bar.showField(false);
        m_menuShield = shieldTouches(ui, whileShown());
        // The shield covers just the first 200 ms of the menu's opening, not the whole time it is
        // open.
        after(menuShieldTime, [this] { m_menuShield.cancel(); });
        // The shift divides the width, so a smaller number moves the map further: at a width of
        // 1000 it goes about 769 to the right on a phone and about 556 on a tablet.
        slideMap({.x = centre + device().width() / device().pick(menuShift), .time = 600ms, .easing = Easing::OutExpo});
        if (m_map)
            m_map->animate({.alpha = 0.3, .time = 600ms, .easing = Easing::OutExpo});
    } else if (event.kind == MenuEvent::Kind::WillHide) {
        m_bar.showField(true);
        // With another screen coming, the map runs fully out of view instead of returning to the
        // centre.
        if (event.sceneWillChange)
            return slideMap({.x = centre + device().width(), .time = 100ms});
        slideMap({.x = centre, .time = 600ms, .easing = Easing::OutExpo});
        if (m_map)
            m_map->animate({.alpha = 1, .time = 200ms, .delay = 300ms});
    }
}

void MapScene::slideMap(const Motion &motion)
{
    // The menu can open before didShow has made these parts, hence the test; running motions are
    // stopped so that two do not pull at one part.
    for (Node *part : std::initializer_list<Node *>{m_map, m_mapBackdrop}) {
        if (part) {
            part->stopAnimations();
            part->animate(motion);
        }
    }
}

std::optional<GeoPoint> MapScene::storedPoint() const
{
    const auto &quiz = app.storage.currentQuizData;
    if (!quiz || !quiz->location)
        return std::nullopt;
    return GeoPoint{quiz->location->latitude, quiz->location->longitude};
}

void MapScene::reveal(std::optional<GeoPoint> fix)
{
    m_map->animate({.alpha = 1, .time = 100ms, .delay = 300ms}, [this] {
        if (m_mapBackdrop)
            m_mapBackdrop->setAlpha(1);
        m_spinner.stop();
        m_spinner.setVisible(false);
        m_shield.cancel();
    });
    // Runs before the delayed fade above has begun, so the map is already at its place when it
    // becomes visible.
    showFirstView(fix);
}

void MapScene::showFirstView(std::optional<GeoPoint> fix)
{
    // A stored place comes first and is shown at once at town scale, then the device's position at
    // street scale, and failing both the user's country.
    if (m_marker) {
        setMarker(m_marker);
        showRegion(*m_marker, townSpan, false);
    } else if (fix) {
        showRegion(*fix, streetSpan);
    } else {
        showRegion(locations::get(device().country), countrySpan);
    }
}

void MapScene::showRegion(GeoPoint centre, double span, bool animated) const
{
    m_map->setRegion(centre, span, span, animated);
}

void MapScene::addMarker(GeoPoint point, const QString &title, const QString &author) const
{
    m_map->addMarker({point, title, ui.text("by") + ' ' + utils::cutText(author, 32), ui.asset("marker")});
}

void MapScene::setMarker(std::optional<GeoPoint> point)
{
    m_marker = point;
    m_map->removeAllMarkers();
    // Title and author come from the quiz, so without one the point is kept but not drawn.
    if (const auto &quiz = app.storage.currentQuizData; point && quiz)
        addMarker(*point, quiz->title, quiz->displayAuthor.displayName);
}

void MapScene::choose(GeoPoint point)
{
    setMarker(point);
    ui.sfx.play(Sound::button5);
    // The timer belongs to the map, the very object that its callback moves.
    m_map->after(device().isAndroid() ? 300ms : 0ms, [this, point] { m_map->setCenter(point, true); });
}

void MapScene::locate()
{
    const auto show = [this](std::optional<GeoPoint> fix) {
        if (fix)
            showRegion(*fix, streetSpan);
    };
    // A position found earlier is used straight away; otherwise a new poll starts, and one that
    // ends without a fix leaves the view as it is.
    m_poll->lastFix() ? show(m_poll->lastFix()) : m_poll->start(true, whileShown().guard(show));
}

void MapScene::search(const QString &text)
{
    if (!ui.engine.geocoder.isAvailable())
        return ui.alertNotSupported(ui.text("place_or_address"));
    // The old marker goes before the answer is known, so a search without a result leaves none.
    setMarker(std::nullopt);
    ui.engine.geocoder.search(text, whileShown(), [this](std::optional<GeoPoint> found) {
        if (found)
            choose(*found);
    });
}

void MapScene::showButtons()
{
    // The label names the style in use, not the one that a press leads to.
    app.gui.setButtonLabels(app.storage.mapType == MapStyle::Hybrid ? bar::hybrid : bar::standard, bar::remove,
                            bar::save);
}

void MapScene::handleButton(const QString &id)
{
    if (id == bar::standard || id == bar::hybrid) {
        // As the button's id is the current style, a press on standard switches to hybrid and the
        // other way round.
        app.storage.mapType = id == bar::standard ? MapStyle::Hybrid : MapStyle::Standard;
        m_map->setMapStyle(app.storage.mapType);
        showButtons();
    } else if (id == bar::remove) {
        setMarker(std::nullopt);
    } else if (id == bar::save) {
        save();
    }
}

void MapScene::save()
{
    m_shield = shieldTouches(ui, whileShown());
    // Two empty places count as equal too, so a quiz that had no place and got none leaves without
    // a request.
    if (m_marker == storedPoint() || !app.storage.currentQuizData)
        return goBack();

    m_isSaving = true;
    ui.engine.alerts.setSystemActivityIndicator(true);
    // Copied, so that the reply can be matched to this quiz even if the current one has changed.
    const QString quizId = app.storage.currentQuizData->id;
    const auto done = [this, quizId](const std::optional<Quiz> &quiz) {
        if (!quiz)
            return adoptStoredPlace(quizId);
        m_isSaving = false;
        ui.engine.alerts.setSystemActivityIndicator(false);
        app.storage.saveQuiz(*quiz);
        app.storage.currentQuizData = quiz;
        goBack();
    };
    app.ws.startAction(whileShown());
    if (m_marker)
        app.ws.location.put(quizId, {.latitude = m_marker->latitude, .longitude = m_marker->longitude}, whileShown(),
                            done);
    else
        app.ws.location.remove(quizId, whileShown(), done);
}

/// A save that failed may have arrived all the same, its answer lost on the way back: the place is what the web service
/// holds, so that the map shows it next time and a Save compares with it.
void MapScene::adoptStoredPlace(const QString &quizId)
{
    app.ws.quiz.lookUpQuiz(quizId, whileShown(), [this, quizId](const ws::QuizReply &reply) {
        m_isSaving = false;
        ui.engine.alerts.setSystemActivityIndicator(false);
        auto &quiz = app.storage.currentQuizData;
        // The place is taken over only if the same quiz is still current; in either case the
        // screen is left below.
        if (reply.quiz && quiz && quiz->id == quizId) {
            quiz->location = reply.quiz->location;
            app.storage.saveQuiz(*quiz);
        }
        goBack();
    });
}

void MapScene::goBack()
{
    // Bound to whileShown, so that leaving by another way during the delay cancels this change of
    // screen.
    clock().after(leaveDelay, whileShown(), [this] { ui.extension.gotoScene(m_origin, slideRight()); });
}

} // namespace vindolo
