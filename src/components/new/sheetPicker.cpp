/*
 * Shows a tile for each style sheet over a backdrop and fades the tiles in and out at random
 * moments. The node becomes visible before the fade-in and invisible only after the fade-out,
 * whereas `isOpen` changes as soon as `open` or `close` is called. Picking a tile just emits its
 * id; closing is up to whoever listens.
 */
#include "components/new/sheetPicker.h"

#include "engine/widgets/scrollView.h"

namespace vindolo {

namespace {
constexpr int columns = 3;
constexpr double side = Device::designWidth / columns;
constexpr double labelMargin = 14;
constexpr auto scatterTime = 600ms;
constexpr auto closingTime = 1200ms;
} // namespace

SheetPicker::SheetPicker(Group &parent, const std::vector<StyleSheet> &sheets)
    : Group(parent),
      m_backdrop(add<Rect>({.alpha = 0}, QRectF(device().offsetX(), 0, Device::designWidth, device().height())))
{
    setVisible(false);
    setSwallowsTouches(true);
    auto &grid = add<ScrollView>({}, m_backdrop.boundsInParent().adjusted(0, headerHeight, 0, -buttonBarHeight));
    for (const StyleSheet &sheet : sheets) {
        // The number of tiles so far is the new tile's index. The fifth has index 4, so row 1 and
        // column 1, with its middle at 1.5 sides both across and down.
        const int row = int(m_tiles.size()) / columns;
        const int column = int(m_tiles.size()) % columns;
        auto &tile = grid.content().add<Group>({.x = side * (column + 0.5), .y = side * (row + 0.5), .alpha = 0});
        tile.add<Rect>({}, side, side, sheet.color(StyleColor::BackgroundBottom));
        tile.add<Text>(
            {}, sheet.name,
            TextStyle{.size = 35, .color = sheet.color(StyleColor::Text), .maxWidth = side - 2 * labelMargin});
        tile.onPress({.pressed = [&tile] { tile.setAlpha(0.7); },
                      .released =
                          [this, &tile, id = sheet.id] {
                              tile.setAlpha(1);
                              picked.emit(id);
                          },
                      .cancelled = [&tile] { tile.setAlpha(1); }});
        m_tiles.push_back(&tile);
        grid.setScrollHeight(side * (row + 1));
    }
}

void SheetPicker::open(const QColor &backdrop)
{
    m_isOpen = true;
    // A close still under way would otherwise hide the picker again in the middle of its opening.
    // Its `gone` action is dropped with it.
    m_leaving.cancel();
    setVisible(true);
    m_backdrop.setFill(backdrop);
    m_backdrop.animate({.alpha = 1, .time = 200ms, .block = true});
    for (Group *tile : m_tiles)
        tile->animate({.alpha = 1, .time = 100ms, .delay = 300ms + clock().random(0ms, scatterTime), .block = true});
}

void SheetPicker::close(const QColor &backdrop, Action gone)
{
    m_isOpen = false;
    m_backdrop.setFill(backdrop);
    m_backdrop.animate({.alpha = 0, .time = 300ms, .delay = 800ms, .block = true});
    for (Group *tile : m_tiles)
        tile->animate({.alpha = 0, .time = 50ms, .delay = clock().random(0ms, scatterTime), .block = true});
    // The wait must outlast both fades: the backdrop is done after 800 + 300 = 1100ms, the last
    // tile after at most 600 + 50 = 650ms.
    m_leaving = animate({.time = closingTime, .block = true}, [this, gone] {
        setVisible(false);
        if (gone)
            gone();
    });
}

void SheetPicker::hideAtOnce()
{
    m_isOpen = false;
    setVisible(false);
    // The alphas go back to 0 as well, so that the next `open` has something to fade in.
    m_backdrop.setAlpha(0);
    for (Group *tile : m_tiles)
        tile->setAlpha(0);
}

} // namespace vindolo
