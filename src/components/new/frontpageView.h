// The quiz's cover on the front page: a canvas for texts and photos.
#pragma once

#include "components/create/canvasHost.h"
#include "data/quiz.h"

namespace vindolo {

class FrontpageView : public CanvasHost {
public:
    FrontpageView(Group &parent, const EditorServices &services);

    void load(const Quiz &quiz) { loadCanvas(quiz.id, quiz.quizImageCanvas); }
    void updateStylesheet(const StyleSheet &sheet) override;

private:
    Rect *m_strip = nullptr;
};

} // namespace vindolo
