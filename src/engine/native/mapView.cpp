/*
 * Draws a Web Mercator map whose view is just a centre in a unit square and a base-two zoom.
 * Dragging, pinching, the wheel, the zoom buttons and the public setters pass through glide() to
 * show(), which clamps both values, redraws grid and tiles and moves the markers. Tiles are cached
 * by zoom, column and row; one that is missing is requested only while no glide is running, and
 * its arrival draws the tile layer again.
 */
#include "engine/native/mapView.h"

#include "engine/input/input.h"
#include "engine/widgets/button.h"

#include <QLineF>
#include <QtMath>

namespace vindolo {

namespace {
constexpr double tileSize = 400;
constexpr double closestZoom = 18;
// Mercator stretches without bound towards the poles; 85 degrees projects to y of about 0.0016,
// just inside the square's top edge.
constexpr double highestLatitude = 85;
// Not a strict ceiling: drawTiles() checks it before it adds the tiles of the current view.
constexpr std::size_t mostTiles = 150;
constexpr double gridPitch = 150;
constexpr double markerHeight = 90;

// Longitude 90 gives x = 0.75 and the equator gives y = 0.5; y grows southwards. Latitude is
// clamped here, longitude is not.
QPointF project(GeoPoint point)
{
    const double latitude = qDegreesToRadians(std::clamp(point.latitude, -highestLatitude, highestLatitude));
    return {(point.longitude + 180) / 360, (1 - std::asinh(std::tan(latitude)) / M_PI) / 2};
}

// The inverse of project(), except that y is not clamped: a view reaching past the world's edge
// yields latitudes beyond 85 degrees, which drawGrid() has to limit.
GeoPoint unproject(QPointF world)
{
    return {qRadiansToDegrees(std::atan(std::sinh(M_PI * (1 - 2 * world.y())))),
            std::clamp(world.x(), 0.0, 1.0) * 360 - 180};
}

/// The smallest round step, of the form 1, 2 or 5 times a power of ten, that is at least this many degrees.
double roundStep(double degrees)
{
    // For 0.03 degrees the decade is 0.01 and the digit 3, which gives 0.05. The argument must be
    // above zero for the logarithm.
    const double decade = std::pow(10, std::floor(std::log10(degrees)));
    const double digit = degrees / decade;
    // The cap of 30 degrees wins over the rounding, so a map zoomed far out still has several
    // lines.
    return std::min(decade * (digit <= 1 ? 1 : digit <= 2 ? 2 : digit <= 5 ? 5 : 10), 30.0);
}

QString degreesText(double degrees, char positive, char negative)
{
    // Rounding first removes floating-point noise, so a tiny negative value becomes zero and gets
    // the positive letter.
    const double rounded = std::round(degrees * 1e6) / 1e6;
    return QString::number(std::abs(rounded), 'g', 9) + u'°' + (rounded < 0 ? negative : positive);
}
} // namespace

// The layers are added from back to front: tiles cover the grid, markers stand on the tiles, and
// the zoom buttons come last.
MapView::MapView(Group &parent, Http &http, const Settings &settings, double width, double height)
    : Container(parent, width, height),
      m_http(http),
      m_settings(settings),
      m_grid(add<Group>()),
      m_tileLayer(add<Group>()),
      m_markerLayer(add<Group>())
{
    setName("map");
    addZoomButton("+", height / 2 - 140, +1);
    addZoomButton(QString(u'−'), height / 2 - 60, -1);
    onTouch([this](const Touch &touch) { return handleTouch(touch); });
    onTap([this](const Tap &tap) {
        tapped.emit(unproject(m_center + fromStage(tap.position) / worldSize()));
        return true;
    });
    onWheel(*this, [this](const Wheel &wheel) {
        // A wheel amount of 240 is one zoom level, so -120 zooms in by half a level.
        zoomAbout(fromStage(wheel.position), -wheel.amount.y() / 240);
        return true;
    });
    show(m_center, m_zoom);
}

void MapView::addZoomButton(const QString &label, double y, double steps)
{
    const ButtonStyle style{.width = 72,
                            .height = 72,
                            .cornerRadius = 12,
                            .fill = white,
                            .pressedFill = grey(0.88),
                            .label = {.size = 48, .color = grey(0.2)}};
    auto &button = add<Button>({.x = width() / 2 - 56, .y = y}, label, style);
    button.box().setStroke(grey(0, 0.25), 2);
    // Counts from the zoom reached at that moment, so a press during a glide does not add to the
    // glide's target.
    button.released.connect(*this, [this, steps] { glide(m_center, m_zoom + steps, true); });
    // Claims the tap, so that pressing a button does not also emit tapped for the map below.
    button.onTap([](const Tap &) { return true; });
}

double MapView::worldSize() const
{
    // Each level doubles the side: 800 units at zoom 1, 3200 at zoom 3.
    return tileSize * std::exp2(m_zoom);
}

GeoPoint MapView::center() const
{
    return unproject(m_center);
}

void MapView::setMapStyle(MapStyle style)
{
    m_style = style;
    // A tile's key does not include the style, so pending downloads and cached pictures of the old
    // style must both go before the redraw.
    m_downloads.release();
    m_tiles.clear();
    show(m_center, m_zoom);
}

void MapView::setRegion(GeoPoint center, double latitudeSpan, double longitudeSpan, bool animated)
{
    // South-east minus north-west, because y grows southwards; both spans come out positive.
    const QPointF span = project({center.latitude - latitudeSpan / 2, center.longitude + longitudeSpan / 2})
                         - project({center.latitude + latitudeSpan / 2, center.longitude - longitudeSpan / 2});
    // The smaller side lets both spans fit, and the floor of 1e-9 avoids dividing by zero. A width
    // of 800 with an x span of 0.25 gives a side of 3200, hence zoom 3.
    const double side = std::min(width() / std::max(span.x(), 1e-9), height() / std::max(span.y(), 1e-9));
    glide(project(center), std::log2(side / tileSize), animated);
}

void MapView::setCenter(GeoPoint center, bool animated)
{
    glide(project(center), m_zoom, animated);
}

void MapView::glide(QPointF center, double zoom, bool animated)
{
    // A new movement replaces the running one; otherwise the old tween would go on overwriting the
    // view.
    m_glide.cancel();
    if (!animated)
        return show(center, zoom);
    // Every frame is computed from the captured start, not from the previous frame. The centre
    // gets an extra ease-out: at progress 0.5 it has covered about 97 percent of its way, the zoom
    // half.
    const auto step = [=, this, from = m_center, fromZoom = m_zoom](double progress) {
        show(from + (center - from) * ease(Easing::OutExpo, progress), std::lerp(fromZoom, zoom, progress));
    };
    // Frames drawn while the glide is active request no tiles, hence one more draw at its end.
    m_glide = clock().tween(
        *this, {.time = 400ms, .easing = Easing::InOutQuad, .onStep = step, .onComplete = [this] { drawTiles(); }});
}

void MapView::zoomAbout(QPointF local, double steps)
{
    // This world point must stay under the same spot. With local x = 200 and zoom going from 1 to
    // 2, it lies 0.25 from the old centre and 0.125 from the new one.
    const QPointF fixed = m_center + local / worldSize();
    // Limited before the centre is worked out; leaving it to show() would make the map slide when
    // zooming in at the closest level.
    const double zoom = std::min(m_zoom + steps, closestZoom);
    glide(fixed - local / (tileSize * std::exp2(zoom)), zoom, false);
}

bool MapView::handleTouch(const Touch &touch)
{
    const QPointF at = fromStage(touch.position);
    if (touch.phase == Phase::Began) {
        input().setFocus(touch, this);
        m_fingers[touch.id] = at;
    } else if (touch.isOver()) {
        m_fingers.erase(touch.id);
    } else if (m_fingers.contains(touch.id)) {
        // Stores the new position and yields the previous one, so each move applies only the
        // difference since the last.
        const QPointF before = std::exchange(m_fingers[touch.id], at);
        const auto other =
            std::ranges::find_if(m_fingers, [&](const auto &finger) { return finger.first != touch.id; });
        // A lone finger pans. With another down, the zoom follows the ratio of their distances:
        // from 99 to 199 units is log2(200 / 100), one level. The added 1 keeps the ratio finite
        // when the fingers meet.
        if (other == m_fingers.end())
            glide(m_center - (at - before) / worldSize(), m_zoom, false);
        else
            zoomAbout(other->second, std::log2((QLineF(other->second, at).length() + 1)
                                               / (QLineF(other->second, before).length() + 1)));
    }
    return true;
}

void MapView::addMarker(const MapMarker &marker)
{
    // The group's origin is the geographic point, so moving the map only needs a new position for
    // the group.
    auto &pin = m_markerLayer.add<Group>();
    const QSizeF size = marker.picture.size().scaled(markerHeight, markerHeight, Qt::KeepAspectRatio);
    pin.add<Image>({.anchor = Anchor::bottom}, marker.picture, size.width(), size.height());
    auto &callout = pin.add<Group>({.y = -markerHeight - 56});
    callout.add<Text>({.y = -16}, marker.title,
                      TextStyle{.font = Font::Bold, .size = 28, .color = grey(0.2), .maxWidth = 520});
    callout.add<Text>({.y = 18}, marker.subtitle, TextStyle{.size = 24, .color = grey(0.4), .maxWidth = 520});
    // Added after the texts because its width depends on theirs, then sent behind them.
    auto &paper = callout.add<Rect>({}, callout.width() + 40, 92, white, 12);
    paper.setStroke(grey(0, 0.2), 2);
    paper.toBack();
    pin.onTap([](const Tap &) { return true; });
    m_markers.emplace_back(project(marker.point), &pin);
    pin.setPosition(toLocal(m_markers.back().first));
}

void MapView::removeAllMarkers()
{
    // The list holds plain pointers to groups in the layer, so the two must be emptied together.
    m_markers.clear();
    m_markerLayer.clear();
}

void MapView::show(QPointF center, double zoom)
{
    // The lower limit keeps the world at least as large as the view's longer side: 1600 units give
    // log2(1600 / 400) = 2.
    m_zoom = std::clamp(zoom, std::log2(std::max(width(), height()) / tileSize), closestZoom);
    // Only the centre is kept inside the world; the view may still reach past its edge.
    m_center = {std::clamp(center.x(), 0.0, 1.0), std::clamp(center.y(), 0.0, 1.0)};
    drawGrid();
    drawTiles();
    for (const auto &[world, pin] : m_markers)
        pin->setPosition(toLocal(world));
}

void MapView::drawGrid()
{
    const bool isDark = m_style == MapStyle::Hybrid;
    const QColor ink = isDark ? grey(1, 0.75) : rgb255(52, 92, 112);
    const QRectF box = localBounds();
    m_grid.clear();
    m_grid.add<Rect>({}, box, isDark ? rgb255(34, 62, 74) : rgb255(218, 235, 240));

    const GeoPoint northWest = unproject(m_center + box.topLeft() / worldSize());
    const GeoPoint southEast = unproject(m_center + box.bottomRight() / worldSize());
    // At zoom 3 the pitch of 150 units is about 16.9 degrees, which becomes a step of 20.
    const double step = roundStep(gridPitch / worldSize() * 360);
    const TextStyle label{.size = 22, .color = ink};
    // Lines are whole multiples of the step, so they stay on round degrees while panning and no
    // rounding error builds up.
    for (auto line = qint64(std::ceil(northWest.longitude / step)); double(line) * step <= southEast.longitude;
         ++line) {
        const double x = toLocal(project({0, double(line) * step})).x();
        m_grid.add<Rect>({.x = x, .alpha = 0.3}, 2, box.height(), ink);
        m_grid.add<Text>({.x = x + 6, .y = box.top() + 6, .anchor = Anchor::topLeft},
                         degreesText(double(line) * step, 'E', 'W'), label);
    }
    // Without these limits, lines beyond 85 degrees would all be projected onto 85.
    const double north = std::min(northWest.latitude, highestLatitude);
    for (auto line = qint64(std::ceil(std::max(southEast.latitude, -highestLatitude) / step));
         double(line) * step <= north; ++line) {
        const double y = toLocal(project({double(line) * step, 0})).y();
        m_grid.add<Rect>({.y = y, .alpha = 0.3}, box.width(), 2, ink);
        // Near the top edge the label would run into those of the meridians.
        if (y > box.top() + 64)
            m_grid.add<Text>({.x = box.left() + 6, .y = y - 4, .anchor = Anchor::bottomLeft},
                             degreesText(double(line) * step, 'N', 'S'), label);
    }
}

void MapView::drawTiles()
{
    m_tileLayer.clear();
    const QString pattern = m_settings.value(m_style == MapStyle::Hybrid ? "mapTilesSatellite" : "mapTiles");
    if (pattern.isEmpty())
        return;
    // Rounding to the nearest level shows tiles at roughly 0.71 to 1.41 times their nominal size.
    const int zoom = qRound(m_zoom);
    if (m_tiles.size() > mostTiles) {
        m_downloads.release();
        m_tiles.clear();
    }
    const int count = 1 << zoom;
    // World 0.6 at zoom 3 is 4.8, so index 4. The clamp drops whatever lies outside the world.
    const auto indexAt = [&](double world) { return std::clamp(int(world * count), 0, count - 1); };
    const QPointF reach = localBounds().bottomRight() / worldSize();
    const double side = worldSize() / count + 1; // a little overlap hides the seams
    for (int row = indexAt(m_center.y() - reach.y()); row <= indexAt(m_center.y() + reach.y()); ++row) {
        for (int column = indexAt(m_center.x() - reach.x()); column <= indexAt(m_center.x() + reach.x()); ++column) {
            const Tile tile{zoom, column, row};
            const QPointF at = toLocal(QPointF(column + 0.5, row + 0.5) / count);
            // Also true for a tile still on its way, whose entry is an empty picture.
            if (m_tiles.contains(tile))
                m_tileLayer.add<Image>({.x = at.x(), .y = at.y()}, m_tiles[tile], side, side);
            else if (!m_glide.isActive())
                fetch(tile, pattern);
        }
    }
}

void MapView::fetch(const Tile &tile, const QString &pattern)
{
    const auto [zoom, column, row] = tile;
    QString address = pattern;
    address.replace("{z}", QString::number(zoom))
        .replace("{x}", QString::number(column))
        .replace("{y}", QString::number(row));
    // Marks the tile as requested, so that redraws before the reply do not send it again.
    m_tiles[tile] = {};
    m_http.send({.address = address}, m_downloads, guard([this, tile](const HttpResponse &response) {
                    // A failed reply leaves an empty picture, and the tile is not asked for again
                    // until the cache is emptied.
                    m_tiles[tile] = Picture(response.isSuccess() ? decodePicture(response.body) : QImage());
                    drawTiles();
                }));
}

} // namespace vindolo
