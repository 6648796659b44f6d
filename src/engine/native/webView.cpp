/*
 * Shows a web page as a node and passes touches, wheel turns and keys on to it, with positions
 * converted to page pixels. Each address the page asks for goes through one check, which puts it
 * to the listener first and then accepts only web addresses and the view's own file. Without a
 * page no input handlers are installed, requests end in a delayed failure and painting leaves a
 * white box.
 */
#include "engine/native/webView.h"

#include "engine/display/stage.h"
#include "engine/net/address.h"

#include <QPainter>
#include <QUrl>

namespace vindolo {

namespace {
constexpr PerDevice unitsPerCssPixel{.phone = 2, .tablet = 1.5};
}

WebView::WebView(Group &parent, Outside &outside, double width, double height) : Node(parent)
{
    m_size = {width, height};
    // The page needs an answer here, so this handler checks for itself whether the view still
    // exists and refuses when it does not.
    m_page = outside.openWebPage({
        .requested = [self = Ref<WebView>(this)](const QString &address) { return self && self->mayVisit(address); },
        .loaded = guard([this](const QString &address) { loaded.emit(address); }),
        .failed = guard([this](const QString &address) { failed.emit(address); }),
        .changed = guard([this] { willChange(); }),
    });
    if (!m_page)
        return;
    onTouch([this](const Touch &touch) {
        if (touch.phase == Phase::Began) {
            input().setFocus(touch, this);
            input().setKeyboardFocus(this);
        }
        m_page->touch(touch.phase, toPage(touch.position));
        return true;
    });
    onWheel(*this, [this](const Wheel &wheel) {
        m_page->wheel(toPage(wheel.position), wheel.amount);
        return true;
    });
}

void WebView::request(const QString &address)
{
    if (m_page && (isWebAddress(address) || address == m_ownFile))
        m_page->load(address);
    else
        after(0ms, [this, address] { failed.emit(address); });
}

void WebView::requestFile(const QString &file)
{
    // Set before the request, which lets a file address through only when it equals this text.
    m_ownFile = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    request(m_ownFile);
}

void WebView::stop()
{
    if (m_page)
        m_page->stop();
}

bool WebView::mayVisit(const QString &address)
{
    if (allows && !std::function(allows)(address)) // a copy, since the listener may clear itself
        return false;
    if (!isWebAddress(address) && (m_ownFile.isEmpty() || address.section('#', 0, 0) != m_ownFile))
        return false;
    m_address = address;
    return true;
}

bool WebView::handleKey(const Key &key)
{
    if (!isShown() || key.code == Qt::Key_Escape)
        return false;
    m_page->key(key);
    return true;
}

QPointF WebView::toPage(QPointF stagePoint) const
{
    // With a view 300 units wide and a page 600 pixels wide, a point 10 units from the left edge
    // lands on pixel 20.
    return (fromStage(stagePoint) - localBounds().topLeft()) * m_pixels.width() / width();
}

void WebView::paint(const PaintContext &context) const
{
    const QTransform toDevice = context.painter.worldTransform();
    context.painter.fillRect(localBounds(), Qt::white);
    if (!m_page)
        return;
    // The page is laid out at the window's own pixels and copied one to one, which keeps its text sharp.
    const QSize pixels = (size() * stage().pixelsPerUnit()).toSize();
    if (std::exchange(m_pixels, pixels) != pixels)
        m_page->resize(pixels, stage().pixelsPerUnit() * device().pick(unitsPerCssPixel));
    const QRect target = snapped(toDevice.mapRect(localBounds()));
    // Rounding may put the width one pixel off: 601 against 600 gives 1, and the page keeps its
    // own size. A width of 602 gives 4, and the page gets the whole target.
    const bool fits = (target.size() - pixels).width() * (target.size() - pixels).width() <= 1;
    // The target is already in device pixels, so the painter's transform must not apply a second
    // time.
    context.painter.setWorldTransform({});
    m_page->paint(context.painter, fits ? QRect(target.topLeft(), pixels) : target);
}

} // namespace vindolo
