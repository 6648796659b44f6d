/*
 * Runs a web search and hands over the chosen picture. One button serves both states: submit()
 * searches while the field shows, and goes back to the field while the strip of results shows. A
 * chosen thumbnail is downloaded, opened and emitted as delivered. Client requests and the
 * activity indicator are paired through setBusy(), and both ways out, close() and retire(), go
 * through abandon() first.
 */
#include "components/editor/image/search.h"

#include "library/utils.h"

namespace vindolo {

namespace {
constexpr QColor buttonBlue = rgb(0.102, 0.549, 0.796);
constexpr double stripTop = 84; // below the cross
constexpr double buttonRoom = 125;
constexpr double stripBottom = 175; // from the bottom edge: the captions end above the canvas's add button
} // namespace

WebSearch::WebSearch(Group &parent, Ui &ui, QSizeF size)
    : SourceCover(parent, ui, size,
                  {"search field", {}, 50, ui.text("search"), withAlpha(buttonBlue, 0.8), buttonBlue}),
      m_client(ui.engine),
      m_buttonY(m_button.y())
{
    // Typing starts from an empty field, so an earlier search text does not have to be deleted.
    m_field.began.connect(*this, [this] { m_field.setText({}); });
    m_field.focus();
}

void WebSearch::submit()
{
    if (!m_button.isEnabled()) // neither the button nor Return, once a picture has been chosen
        return;
    if (m_strip)
        return hideResults();
    if (!m_client.isAvailable())
        return m_ui.alertNotSupported(m_ui.text("google"));
    if (!m_ui.reachability.hasConnection)
        return m_ui.dialogs.alert("alert_no_connection", "alert_check_connection_try_again");
    if (utils::isBlank(m_field.text()))
        return m_field.focus();

    input().dismissKeyboard();
    setBusy(true);
    // No value means that the search failed. An empty list counts as a success and opens a strip
    // without thumbnails.
    m_client.search(m_field.text(), [this](const std::optional<ws::ImageSearch::Items> &items) {
        setBusy(false);
        items ? showResults(*items) : fail("alert_unknown_error_try_again");
    });
}

void WebSearch::showResults(const ws::ImageSearch::Items &items)
{
    m_strip = add<ImageViewer>({.alpha = 0}, m_ui, localBounds().adjusted(0, stripTop, 0, -stripBottom), items);
    m_strip->chosen.connect(m_whileOpen, [this](const ws::ImageSearchItem &item) { download(item); });
    m_strip->animate({.alpha = 1, .time = 300ms, .delay = 200ms});
    m_fieldPlate.setVisible(false);
    m_button.toFront();
    // Moves the button below the strip: in a cover 900 high it goes to y = 387.5, which is 62.5
    // above the bottom edge at 450.
    m_button.animate({.y = (height() - buttonRoom) / 2, .time = 600ms, .easing = Easing::OutQuad, .block = true});
}

void WebSearch::hideResults()
{
    m_button.animate({.y = m_buttonY, .time = 400ms, .easing = Easing::OutQuad, .block = true});
    m_strip->remove();
    m_fieldPlate.setVisible(true);
    m_field.focus();
}

void WebSearch::download(const ws::ImageSearchItem &item)
{
    m_button.setEnabled(false);
    setBusy(true);
    m_client.download(item, [this, item](bool arrived) {
        setBusy(false);
        if (!arrived)
            return fail("alert_unknown_error_try_again");
        // A download that arrived can still be no readable picture, which gets a message of its
        // own.
        const Picture picture = m_ui.pictures().file(item.pictureFile());
        picture ? delivered.emit(picture) : fail("error_downloading_image");
    });
}

// A failed search has no strip yet. After a failed download the strip is unlocked, so that another
// thumbnail can be chosen.
void WebSearch::fail(const QString &messageKey)
{
    m_ui.dialogs.alert("warning", messageKey);
    if (m_strip)
        m_strip->enable();
}

void WebSearch::setBusy(bool busy)
{
    // The indicator is switched on a change of state alone, so abandon() leaves it untouched when
    // nothing was running.
    if (std::exchange(m_isBusy, busy) != busy)
        m_ui.extension.setActivityIndicator(busy);
}

// The indicator belongs to the extension and not to this cover, so it has to be put out here: a
// cancelled request cannot be counted on to do it.
void WebSearch::abandon()
{
    m_client.cancel();
    setBusy(false);
}

void WebSearch::close()
{
    abandon();
    SourceCover::close();
}

void WebSearch::retire()
{
    abandon();
    SourceCover::retire();
}

} // namespace vindolo
