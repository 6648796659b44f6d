#include "components/editor/image/imageviewer.h"

namespace vindolo {

namespace {
constexpr double gap = 30;
constexpr double captionRoom = 44;
constexpr double widestThumbnail = 460;
constexpr auto choiceDelay = 500ms;
constexpr auto samplePeriod = 50ms;
constexpr double flingSpeed = 5; // units a sample period, which a release must pass to fling
constexpr double flingReach = 4; // sample periods of travel
constexpr auto flingTime = 400ms;
constexpr auto snapTime = 500ms;
} // namespace

std::optional<StripGlide> stripGlideAfter(double offset, double velocity, double end)
{
    if (offset > 0 || offset < end)
        return StripGlide{std::clamp(offset, end, 0.0), snapTime};
    if (std::abs(velocity) > flingSpeed)
        return StripGlide{std::clamp(offset + flingReach * velocity, end, 0.0), flingTime};
    return std::nullopt;
}

ImageViewer::ImageViewer(Group &parent, Ui &ui, const QRectF &area, const ws::ImageSearch::Items &items)
    : ScrollView(parent, area, {.vertical = false, .horizontal = true, .flings = false, .endPadding = gap}), m_ui(ui)
{
    dragBegan.connect(*this, [this] {
        m_sampled = offset().x();
        m_velocity = 0;
        m_sampler = clock().every(samplePeriod, *this,
                                  [this] { m_velocity = offset().x() - std::exchange(m_sampled, offset().x()); });
    });
    dragEnded.connect(*this, [this] { letGo(); });
    const QSizeF room(widestThumbnail, area.height() - captionRoom);
    double left = gap;
    for (const ws::ImageSearchItem &item : items) {
        const Picture picture = ui.pictures().file(item.thumbnailFile());
        if (!picture)
            continue;
        const QSizeF size = picture.size().scaled(room, Qt::KeepAspectRatio);
        const double x = left + size.width() / 2;
        auto &thumbnail = content().add<Image>({.x = x, .y = room.height() / 2}, picture, size.width(), size.height());
        thumbnail.setName("thumbnail");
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

void ImageViewer::letGo()
{
    m_sampler.cancel();
    if (const auto glide = stripGlideAfter(offset().x(), m_velocity, endOffset().x()))
        scrollTo({glide->offset, offset().y()}, glide->time);
}

void ImageViewer::enable()
{
    if (Image *choice = std::exchange(m_choice, nullptr))
        choice->setTint(white);
}

} // namespace vindolo
