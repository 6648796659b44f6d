/*
 * Connects the sources and tools on the sheet with the element in focus on the canvas. Photos from
 * the camera, the library and the web search meet in takePhoto(), while icons and credits are
 * placed by their own handlers. The focus, its gesture overlay, the cover and the icon picker are
 * weakly linked states: setFocus() swaps the first two together, openCover() and closeCover() pair
 * the covered signal, and openIcons() and closeIcons() trade the source buttons for the picker.
 * Each opener expects the earlier cover or picker to be closed first.
 */
#include "components/editor/imageEditor.h"

#include "components/editor/image/icons.h"
#include "components/editor/image/photoSources.h"
#include "components/editor/image/search.h"
#include "components/editor/image/tag.h"
#include "components/editor/shared/controls.h"
#include "components/editor/shared/pinch.h"
#include "components/editor/shared/scaleAndRotate.h"
#include "components/editor/shared/toolBox.h"
#include "library/utils.h"

namespace vindolo {

namespace {
constexpr QSizeF sourceSize{368, 160};
constexpr QPointF firstSource{-194, 120};
constexpr QPointF sourcePitch{388, 180};
constexpr double symbolGap = 22;
constexpr double pickerTop = 20;
constexpr double pageTop = 262.5; // below the header and the style sheet's logos
constexpr double restingToolAlpha = 0.3;
constexpr auto pickerTime = 500ms;
constexpr auto fitTime = 300ms;

/// Centres a symbol and the label together on a button.
void addSymbol(Button &button, const Picture &symbol)
{
    // With a button 368 wide, a symbol 60 wide and a label 200 wide, room is 82 and the label may
    // take up to 242. The label's centre goes to 41 and the symbol's to -111, so the pair spans
    // -141 to 141 with the gap of 22 between them.
    Text &label = button.labelText();
    const double room = symbol.size().width() + symbolGap;
    label.setMaxWidth(button.width() - room - 2 * symbolGap);
    label.setX(room / 2);
    button.add<Image>({.x = -(label.width() + symbolGap) / 2}, symbol);
}
} // namespace

ImageEditor::ImageEditor(Group &parent, const EditorServices &services, CanvasSurface &surface, bool creditOff)
    : ToolPanel(parent, services, surface), m_sources(sheet().add<Group>({.y = device().offsetY() / 4}))
{
    buildSources();
    buildTools(creditOff);
}

void ImageEditor::buildSources()
{
    const auto addSource = [this](int column, int row, const QString &key, const Action &open) -> Button & {
        // Column 1, row 1 gives x = -194 + 388 = 194 and y = 120 + 180 = 300.
        const Placement place{.x = firstSource.x() + column * sourcePitch.x(),
                              .y = firstSource.y() + row * sourcePitch.y()};
        return controls::addButton(m_sources, m_ui, place, m_ui.text(key),
                                   controls::darkButton(sourceSize.width(), sourceSize.height()), Sound::button4,
                                   [this, open] {
                                       // Every source starts from a clear canvas: the gesture
                                       // overlay and an open cover go before the source opens.
                                       // That also keeps two covers from lying on top of each
                                       // other.
                                       setFocus(nullptr);
                                       closeCover();
                                       if (surface())
                                           open();
                                   });
    };
    const auto onPicture = [this](const Picture &picture) { takePhoto(picture); };
    addSymbol(addSource(0, 0, "camera", [=, this] { photoSources::camera(m_ui, *this, onPicture); }),
              m_ui.frame("image_camera"));
    addSymbol(addSource(1, 0, "library", [=, this] { photoSources::library(m_ui, *this, onPicture); }),
              m_ui.frame("image_library"));
    addSource(0, 1, "google", [this] { openSearch(); });
    addSource(1, 1, "icons", [this] { openIcons(true); });
}

void ImageEditor::buildTools(bool creditOff)
{
    // Wraps an action so that it gets the element in focus at the time of the press, and does
    // nothing without one.
    const auto addTool = [this](int position, const QString &frame, const std::function<void(PictureElement &)> &use) {
        controls::addTool(sheet(), m_ui, position, frame, [this, use] {
            if (m_focus)
                use(*m_focus);
        });
    };
    addTool(0, "layerUp", toolBox::layerUp);
    addTool(1, "layerDown", toolBox::layerDown);
    addTool(2, "stretch", [this](PictureElement &element) { fit(element, geometry::Fit::Stretch); });
    addTool(3, "letterbox", [this](PictureElement &element) { fit(element, geometry::Fit::Letterbox); });
    addTool(4, "fill", [this](PictureElement &element) { fit(element, geometry::Fit::Fill); });
    addTool(6, "thrash", [this](PictureElement &element) {
        // The gesture overlay refers to the element, so it has to go before the element does. The
        // focus then passes to what thrash() returns, or to nothing when that is not a picture.
        setFocus(nullptr);
        setFocus(dynamic_cast<PictureElement *>(toolBox::thrash(element)));
    });
    if (!creditOff) {
        m_credit = &controls::addTool(sheet(), m_ui, 5, "tag", [this] { openCredit(); });
        return;
    }
    // Elsewhere the icon picker goes with the sheet, but this sheet never sinks.
    m_toSources = &controls::addTool(sheet(), m_ui, 5, "image_camera", [this] {
        setFocus(nullptr);
        closeIcons();
    });
    m_toSources->setName("photo sources");
    // The picker is closed at first, so the way back to the sources starts out disabled.
    offerTools(false);
}

// The two tools are opposites: the credit is offered while the sources show, the way back while
// the icons show. Just one of the two exists in a given panel, and the null one is skipped.
void ImageEditor::offerTools(bool isPickingIcons)
{
    for (const auto &[tool, enabled] : {std::pair(m_credit, !isPickingIcons), std::pair(m_toSources, isPickingIcons)}) {
        if (tool) {
            tool->setEnabled(enabled);
            tool->setAlpha(enabled ? 1 : restingToolAlpha);
        }
    }
}

void ImageEditor::opening()
{
    closeIcons(); // the picker stays on the sheet while that sinks
}

// Takes away what this panel has laid over the canvas, which would otherwise stay there after the
// sheet has gone.
void ImageEditor::closing()
{
    setFocus(nullptr);
    closeCover();
}

// Brings up the half of the sheet that suits the element: the sources for a photo, the picker for
// an icon. The focus comes last, so that the gesture overlay is added once the cover is gone. An
// element that is not a picture leaves the focus empty.
void ImageEditor::edit(CanvasElement &element)
{
    show();
    closeCover();
    element.isPhoto() ? closeIcons() : openIcons(false);
    setFocus(dynamic_cast<PictureElement *>(&element));
}

void ImageEditor::setCanvas(CanvasSurface &surface)
{
    // An open cover was sized and placed for the old canvas, so it goes before the canvas changes.
    closeCover();
    ToolPanel::setCanvas(surface);
}

// Replaces the gesture overlay on each call, even for the same element: a marker with handles on a
// desktop, a pinch area elsewhere, nothing for null. The selection signal goes out in all three
// cases, with null when the focus is let go.
void ImageEditor::setFocus(PictureElement *element)
{
    if (m_gesture)
        m_gesture->remove();
    m_focus = element;
    if (element && device().isDesktop()) {
        QRectF room = element->surface().localBounds();
        if (element->surface().kind() == SurfaceKind::Cover) { // the avatar's reaches behind the header and the sheet
            // Narrows the marker's room to the part of the canvas that can be seen: a canvas from
            // -500 to 500 with the header ending at -420 and the sheet starting at 180 leaves -420
            // to 180.
            room.setTop(std::max(room.top(), overlay().fromStage({0, headerHeight}).y()));
            room.setBottom(std::min(room.bottom(), restingTop() - overlay().y()));
        }
        m_gesture = overlay().add<TransformMarker>({}, m_ui, *element, room);
    } else if (element) {
        m_gesture = overlay().add<Pinch>({}, *element);
    }
    selection.emit(element);
}

void ImageEditor::fit(PictureElement &element, geometry::Fit fit)
{
    element.fit(fit, fitTime);
    // The element is still moving for that time, so the marker stays out of sight until the fit
    // has ended.
    if (auto *marker = dynamic_cast<TransformMarker *>(m_gesture.get()))
        marker->hideFor(fitTime);
}

PictureElement *ImageEditor::addPhoto(const Picture &picture)
{
    if (!picture || !surface())
        return nullptr;
    auto &photo = surface()->add<PictureElement>({}, picture);
    toolBox::place(photo);
    photo.fit(geometry::Fit::Fill, 0ms);
    return &photo;
}

void ImageEditor::takePhoto(const Picture &picture)
{
    PictureElement *photo = addPhoto(picture);
    if (!photo)
        return;
    // Set here and not in addPhoto(), because load() uses that too, for pictures that the user did
    // not just add.
    surface()->update = true;
    closeCover();
    closeIcons();
    // A photo arrives some time after the request, and the panel may have been closed meanwhile.
    // The photo is still placed then, but without a gesture overlay.
    if (isUp())
        setFocus(photo);
}

// False means that nothing was placed, which openCredit() takes as the sign to keep its editor
// open.
bool ImageEditor::addCaption(const QString &text)
{
    if (utils::isBlank(text) || !surface())
        return false;
    toolBox::place(surface()->add<CreditCaption>({}, m_ui, text));
    return true;
}

void ImageEditor::load(const Path &picture)
{
    addPhoto(m_ui.pictures().file(picture));
}

void ImageEditor::load(const CanvasObject &object)
{
    // Whatever is not a caption is tried as an icon; a name without a picture places nothing.
    if (object.kind() == CanvasObject::Kind::Caption)
        addCaption(object.content);
    else if (PictureElement *icon = surface() ? PictureElement::addStoredIcon(*surface(), object) : nullptr)
        toolBox::place(*icon);
}

// Needs a canvas, and an earlier cover already closed. The cover fills the height between top and
// bottom, in overlay coordinates, and is placed by its middle: from -420 to 180 it is 600 high
// with its centre at -120.
template <class Cover, class... Arguments>
Cover &ImageEditor::openCover(Arguments... arguments)
{
    const double belowHeader = overlay().fromStage({0, headerHeight}).y(); // the avatar's canvas starts behind it
    // An answer box is too small for it, so there it takes all the room above the sheet.
    const double top = surface()->isAnswer() ? overlay().fromStage({0, pageTop - m_ui.extension.logoOffset()}).y()
                                             : std::max(-surface()->height() / 2, belowHeader);
    const double bottom = restingTop() - overlay().y();
    auto &cover = overlay().add<Cover>({.x = device().centerX() - overlay().x(), .y = (top + bottom) / 2}, m_ui,
                                       QSizeF(Device::designWidth, bottom - top), arguments...);
    cover.cancelled.connect(*this, [this] { closeCover(); });
    m_cover = cover;
    covered.emit(true);
    return cover;
}

void ImageEditor::closeCover()
{
    // m_cover is emptied before close() runs, so a nested call finds nothing to close and
    // covered(false) goes out once for each covered(true).
    if (SourceCover *cover = std::exchange(m_cover, {})) {
        cover->close();
        covered.emit(false);
    }
}

void ImageEditor::openSearch()
{
    openCover<WebSearch>().delivered.connect(*this, [this](const Picture &picture) { takePhoto(picture); });
}

void ImageEditor::openCredit()
{
    if (!surface())
        return;
    setFocus(nullptr);
    closeCover();
    // Starts from the text of the topmost credit on the canvas, or from an empty field when there
    // is none.
    const auto *caption = dynamic_cast<CreditCaption *>(surface()->topmost(ObjectKind::Tag));
    openCover<CreditEditor>(caption ? caption->text() : QString()).saved.connect(*this, [this](const QString &text) {
        if (addCaption(text))
            closeCover();
    });
}

void ImageEditor::openIcons(bool slides)
{
    // Also resets the source buttons if they are still sliding. It has to come before
    // offerTools(true), since it ends by offering the tools the other way round.
    closeIcons();
    offerTools(true);
    m_icons = sheet().add<IconPicker>({.y = pickerTop + m_sources.y()}, m_services);
    m_icons->colorChosen.connect(*this, [this](const QColor &color) {
        if (m_focus)
            m_focus->setColor(color);
    });
    m_icons->picked.connect(*this, [this](const QString &name, const QColor &color) {
        if (PictureElement *icon = surface() ? PictureElement::addIcon(*surface(), name, color) : nullptr) {
            toolBox::place(*icon);
            // The new icon takes the focus, so the next colour chosen in the picker applies to it.
            setFocus(icon);
        }
    });
    if (!slides)
        return m_sources.setVisible(false);
    // The picker comes in from the right while the sources leave to the left; they are hidden once
    // they are out of sight.
    m_icons->setX(device().width());
    m_icons->animate({.x = 0, .time = pickerTime, .easing = Easing::OutQuad});
    m_sources.animate({.x = -device().width(), .time = pickerTime, .easing = Easing::OutQuad, .block = true},
                      [this] { m_sources.setVisible(false); });
}

void ImageEditor::closeIcons()
{
    if (m_icons)
        m_icons->remove();
    // Runs even without a picker. A slide that is still under way has to stop first, or it would
    // carry the sources off again after they were put back.
    m_sources.stopAnimations();
    m_sources.setX(0);
    m_sources.setVisible(true);
    offerTools(false);
}

} // namespace vindolo
