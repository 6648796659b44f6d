/*
 * Lists the user's finished runs under their totals, fetched page by page as the list is scrolled
 * to its end. An empty m_list means that nothing has been loaded: didShow then calls
 * loadFirstPage, which builds the list and fills it through addRows. m_offset counts the runs
 * asked for, m_rows those that were listed, so the two can differ.
 */
#include "scenes/sessions.h"

#include "components/mychannel/statsRules.h"
#include "components/quizOpener.h"
#include "library/mouseScrollView.h"
#include "ws/client.h"

namespace vindolo {

namespace {
constexpr int pageSize = 50;
constexpr double retreat = 260; // the totals wait behind the application's header
constexpr PerDevice listTop{.phone = 396, .tablet = 371};
constexpr PerDevice firstRowY{.phone = 80, .tablet = 70};
constexpr PerDevice rowPitch{.phone = 120, .tablet = 105};
constexpr double nextPageAdvance = 450;
constexpr double endRoom = 700; // below the last row
constexpr auto nextPageTime = 600ms;
constexpr auto countDelay = 100ms;
constexpr auto rowStagger = 30ms;
} // namespace

// m_header lives inside m_page, so m_page has to be declared, and thereby initialised, before it.
SessionsScene::SessionsScene(Group &parent, Context &context)
    : AppScene(parent, context), m_page(add<Group>()), m_header(m_page.add<TotalsHeader>({}, ui))
{
    addBackdrop();
}

void SessionsScene::willShow()
{
    // The exchange clears the flag even when there is no list to drop, since the first page is
    // loaded afresh then anyway.
    if (std::exchange(app.storage.updateSessionIndex, false) && m_list) {
        // The rows are plain pointers to children of the list, so they must be forgotten before it
        // goes.
        m_rows.clear();
        m_list->remove();
    }
    app.gui.setHeadline(ui.text("quiz_sessions"));
    if (!m_list) {
        // A slide still running from an earlier visit would otherwise move the page out of its
        // waiting place.
        m_page.stopAnimations();
        m_page.setY(-retreat);
        ui.extension.setActivityIndicator(true);
    } else if (!params<Back>()) {
        // Set back so that didShow can count them up again; on the way back from another scene
        // both steps are skipped.
        std::ranges::for_each(m_rows, &RunRow::reset);
    }
}

void SessionsScene::didShow()
{
    app.gui.hideButtonBar();
    if (!m_list)
        loadFirstPage();
    else if (!params<Back>())
        countUpAll();
}

void SessionsScene::willHide()
{
    // The reply that clears this is tied to the showing. Left true, it would keep loadNextPage
    // from ever loading again.
    m_isLoading = false;
    ui.extension.setActivityIndicator(false);
}

void SessionsScene::loadFirstPage()
{
    app.ws.sessions.get(pageSize, 0, whileShown(), [this](const std::optional<HistoryPage> &history) {
        ui.extension.setActivityIndicator(false);
        // Without a list, the next didShow tries the first page again.
        if (!history)
            return;
        m_offset = pageSize;
        m_totalCount = history->totalCount;
        m_header.show(history->stats);
        buildList();
        addRows(history->page);
        m_page.animate({.y = 0, .time = 500ms, .delay = 400ms, .easing = Easing::OutQuad}, [this] { countUpAll(); });
    });
}

void SessionsScene::loadNextPage()
{
    // With 120 runs, pages are fetched at offsets 0, 50 and 100; the offset is then 150 and the
    // loading ends.
    if (m_isLoading || m_offset >= m_totalCount || !isCurrent())
        return;
    m_isLoading = true;
    ui.extension.setActivityIndicator(true);
    app.ws.sessions.get(pageSize, m_offset, whileShown(), [this](const std::optional<HistoryPage> &history) {
        m_isLoading = false;
        ui.extension.setActivityIndicator(false);
        if (!history)
            return;
        m_offset += pageSize;
        const std::size_t known = m_rows.size();
        addRows(history->page);
        // Just the new rows count up, the first after 630 ms, the second after 660 ms, once the
        // scrolling below is done.
        for (std::size_t index = known; index < m_rows.size(); ++index)
            m_rows[index]->countUp(nextPageTime + int(index - known + 1) * rowStagger);
        if (m_rows.size() > known + 1) {
            // Offsets fall as the list moves on, so the larger value is the one less far down:
            // from -1000 the aim is -1450, but with the end at -1300 it stops there.
            const double y = m_list->offset().y() - nextPageAdvance - 2 * device().offsetY();
            m_list->scrollTo(QPointF(0, std::max(y, m_list->endOffset().y())), nextPageTime);
        }
    });
}

void SessionsScene::buildList()
{
    const double top = device().pick(listTop);
    m_list = m_page.add<ScrollView>({}, QRectF(device().offsetX(), top, Device::designWidth, device().height() - top),
                                    ScrollStyle{.friction = 0.9, .maxVelocity = 10});
    // Added after the header, the list would otherwise cover it.
    m_list->toBack();
    m_list->limitReached.connect(*m_list, [this](Edge edge) {
        if (edge == Edge::Bottom)
            loadNextPage();
    });
    if (device().isDesktop())
        mouseScrollView::add(*m_list,
                             {.isLoading = [this] { return m_isLoading; }, .limitReached = [this] { loadNextPage(); }});
}

void SessionsScene::addRows(const std::vector<HistoryEntry> &entries)
{
    // Counts listed rows and not entries, so runs left out leave no gap and a later page carries
    // on below the last row. On phones the third row lies at 80 + 2 * 120 = 320.
    const auto nextY = [this] { return device().pick(firstRowY) + double(m_rows.size()) * device().pick(rowPitch); };
    const auto lastY = [this] { return m_rows.empty() ? 0.0 : m_rows.back()->y(); };
    for (const HistoryEntry &entry : entries) {
        if (!stats::isListed(entry))
            continue;
        auto &row = m_list->content().add<RunRow>({.x = Device::designWidth / 2, .y = nextY()}, ui, entry);
        // The entry is captured by copy, because the page it comes from lasts no longer than the
        // reply.
        row.opened.connect(row,
                           [this, entry] { app.opener.openSessionResult(entry.quizId, entry.id, Screen::Sessions); });
        m_rows.push_back(&row);
    }
    // The last row can be pushed well up the screen. Even a page of few finished runs has an end to scroll to, or
    // the pages after it could never be reached.
    const double height = m_rows.empty() ? m_list->height() : lastY() + endRoom - device().offsetY();
    m_list->setScrollHeight(std::max(height, m_list->height() + 1));
}

void SessionsScene::countUpAll()
{
    for (RunRow *row : m_rows)
        row->countUp(countDelay + int(m_rows.size()) * rowStagger);
}

} // namespace vindolo
