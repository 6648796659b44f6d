/*
 * Lays out the search results from left to right and turns a press on one into the chosen signal.
 * The pressed thumbnail stays in m_choice, which shuts out further presses until enable() clears
 * it and takes the grey tint off, so the owner has to call enable() when a choice comes to
 * nothing.
 */
#include "components/editor/image/imageviewer.h"

namespace vindolo {

namespace {
constexpr double gap = 30;
constexpr double captionRoom = 44;
constexpr double widestThumbnail = 460;
constexpr auto choiceDelay = 500ms;
} // namespace

ImageViewer::ImageViewer(Group &parent, Ui &ui, const QRectF &area, const ws::ImageSearch::Items &items)
    : ScrollView(parent, area, {.vertical = false, .horizontal = true, .fling = fling, .endPadding = gap}), m_ui(ui)
{
    const QSizeF room(widestThumbnail, area.height() - captionRoom);
    double left = gap;
    for (const ws::ImageSearchItem &item : items) {
        const Picture picture = ui.pictures().file(item.thumbnailFile());
        if (!picture)
            continue;
        // Fits both limits and keeps the proportions: a 920x400 thumbnail in a room of 460x400
        // becomes 460x200.
        const QSizeF size = picture.size().scaled(room, Qt::KeepAspectRatio);
        const double x = left + size.width() / 2;
        auto &thumbnail = content().add<Image>({.x = x, .y = room.height() / 2}, picture, size.width(), size.height());
        thumbnail.setName("thumbnail");
        // The item is captured by copy, because a press comes long after the constructor's
        // reference to the list has ended.
        thumbnail.onPress({.released = [this, &thumbnail, item] { choose(thumbnail, item); }});
        content().add<Text>({.x = x, .y = room.height() + captionRoom / 2},
                            QString("%1x%2 px").arg(item.size.width()).arg(item.size.height()),
                            TextStyle{.size = 22, .color = black});
        left += size.width() + gap;
    }
}

void ImageViewer::choose(Image &thumbnail, const ws::ImageSearchItem &item)
{
    if (m_choice)
        return;
    m_choice = &thumbnail;
    thumbnail.setTint(grey(0.5));
    m_ui.sfx.play(Sound::button2);
    after(choiceDelay, [this, item] { chosen.emit(item); });
}

void ImageViewer::enable()
{
    if (Image *choice = std::exchange(m_choice, nullptr))
        choice->setTint(white);
}

} // namespace vindolo
