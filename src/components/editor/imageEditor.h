// The tool panel for photos, icons and the photo credit: four sources and seven tools. It also works without the
// editor's shell, as it does for the avatar.
#pragma once

#include "components/editor/image/picture.h"
#include "components/editor/toolPanel.h"

namespace vindolo {

class Button;
class IconPicker;
class SourceCover;

class ImageEditor : public ToolPanel {
public:
    ImageEditor(Group &parent, const EditorServices &services, CanvasSurface &surface, bool creditOff = false);

    void edit(CanvasElement &element) override;
    void setCanvas(CanvasSurface &surface) override;

    /// Fills the canvas with a picture, without the focus. A file that does not open places nothing.
    void load(const Path &picture);
    /// Places a stored icon or photo credit.
    void load(const CanvasObject &object);
    /// Takes a photo or an icon in hand; null lets go, as before a capture.
    void setFocus(PictureElement *element);

    /// The web search or the credit editor has come over the canvas (true), or has left.
    Signal<bool> covered;

private:
    void opening() override;
    void closing() override;
    void buildSources();
    void buildTools(bool creditOff);
    void offerTools(bool isPickingIcons);

    PictureElement *addPhoto(const Picture &picture);
    void takePhoto(const Picture &picture);
    bool addCaption(const QString &text);
    void fit(PictureElement &element, geometry::Fit fit);

    void openSearch();
    void openCredit();
    template <class Cover, class... Arguments>
    Cover &openCover(Arguments... arguments);
    void closeCover();
    void openIcons(bool slides);
    void closeIcons();

    Group &m_sources;
    Button *m_credit = nullptr;    // null where the credit tool is off for good
    Button *m_toSources = nullptr; // stands in its place there
    Ref<IconPicker> m_icons;
    Ref<SourceCover> m_cover;
    Ref<PictureElement> m_focus;
    Ref<Group> m_gesture;
};

} // namespace vindolo
