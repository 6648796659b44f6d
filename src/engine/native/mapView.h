// A map that can be panned, zoomed and tapped. Its tiles come from the addresses in the settings ("mapTiles" and
// "mapTilesSatellite", each with {z}, {x} and {y}); without them it shows a labelled grid.
#pragma once

#include "engine/device/settings.h"
#include "engine/display/group.h"
#include "engine/display/pictures.h"
#include "engine/net/http.h"
#include "engine/outside/outside.h"

namespace vindolo {

enum class MapStyle { Standard, Hybrid };

struct MapMarker {
    GeoPoint point;
    QString title;
    QString subtitle;
    Picture picture; ///< its bottom edge stands on the point
};

class MapView : public Container {
public:
    MapView(Group &parent, Http &http, const Settings &settings, double width, double height);

    void setMapStyle(MapStyle style);
    /// Shows at least these spans, in degrees, around the point.
    void setRegion(GeoPoint center, double latitudeSpan, double longitudeSpan, bool animated);
    void setCenter(GeoPoint center, bool animated);
    GeoPoint center() const;

    void addMarker(const MapMarker &marker);
    void removeAllMarkers();

    Signal<GeoPoint> tapped;

private:
    using Tile = std::tuple<int, int, int>; // zoom, column, row

    /// The world is a square from 0 to 1; this is its side in units.
    double worldSize() const;
    QPointF toLocal(QPointF world) const { return (world - m_center) * worldSize(); }
    void show(QPointF center, double zoom);
    void glide(QPointF center, double zoom, bool animated);
    void zoomAbout(QPointF local, double steps);
    bool handleTouch(const Touch &touch);
    void addZoomButton(const QString &label, double y, double steps);
    void drawGrid();
    void drawTiles();
    void fetch(const Tile &tile, const QString &pattern);

    Http &m_http;
    const Settings &m_settings;
    MapStyle m_style = MapStyle::Standard;
    QPointF m_center{0.5, 0.5};
    double m_zoom = 1;
    Group &m_grid;
    Group &m_tileLayer;
    Group &m_markerLayer;
    std::vector<std::pair<QPointF, Group *>> m_markers;
    std::map<Tile, Picture> m_tiles;
    std::map<int, QPointF> m_fingers;
    Handle m_glide;
    Owner m_downloads;
};

} // namespace vindolo
