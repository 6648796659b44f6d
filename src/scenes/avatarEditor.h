// Making a new profile picture with the editor's image tools: what lies inside the frame becomes the avatar.
#pragma once

#include "scenes/appScene.h"

namespace vindolo {

class CanvasElement;
class CanvasSurface;
class ImageEditor;

class AvatarEditorScene : public AppScene {
public:
    AvatarEditorScene(Group &parent, Context &context);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void offerAllBut(const CanvasElement *inHand);
    QImage captureFramed();
    void save();
    void upload();
    void leave();

    CanvasSurface *m_canvas = nullptr;
    Image *m_frame = nullptr;
    ImageEditor *m_tools = nullptr;
    Owner m_offers;
};

} // namespace vindolo
