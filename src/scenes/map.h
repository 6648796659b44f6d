// The map on which the author sets, moves or removes the current quiz's geo tag.
#pragma once

#include "components/map/locationPoll.h"
#include "engine/native/mapView.h"
#include "scenes/appScene.h"

namespace vindolo {

class PlaceBar;

class MapScene : public AppScene {
public:
    MapScene(Group &parent, Context &context) : MapScene(parent, context, {.delay = 200ms, .tries = 6}) {}

protected:
    struct Polling {
        Millis delay;
        int tries;
    };
    MapScene(Group &parent, Context &context, Polling polling);

    /// The first poll has ended, and the map is fading in.
    virtual void showFirstView(std::optional<GeoPoint> fix);
    /// The user has tapped a point, or a search has found one.
    virtual void choose(GeoPoint point);

    MapView &map() const { return *m_map; }
    void showRegion(GeoPoint centre, double span, bool animated = true) const;
    void addMarker(GeoPoint point, const QString &title, const QString &author) const;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    std::optional<GeoPoint> storedPoint() const;
    void setMarker(std::optional<GeoPoint> point);
    void reveal(std::optional<GeoPoint> fix);
    void locate();
    void search(const QString &text);
    void handleButton(const QString &id);
    void makeWayForMenu(const MenuEvent &event);
    void slideMap(const Motion &motion);
    void showButtons();
    void save();
    void adoptStoredPlace(const QString &quizId);
    void goBack();

    Polling m_polling;
    Spinner &m_spinner;
    PlaceBar &m_bar;
    Ref<MapView> m_map;
    Ref<Rect> m_mapBackdrop; ///< dark behind the map, where it stands aside

    std::optional<LocationPoll> m_poll;
    std::optional<GeoPoint> m_marker;
    Screen m_origin = Screen::QuestionsIndex;
    Handle m_shield;
    Handle m_menuShield;
    bool m_isSaving = false;
};

} // namespace vindolo
