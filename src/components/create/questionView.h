// The upper half of a question's page: a canvas for texts, photos and a sound, which also carries the explanation.
#pragma once

#include "components/create/canvasHost.h"
#include "data/quiz.h"

namespace vindolo {

class QuestionCanvas : public CanvasHost {
public:
    QuestionCanvas(Group &parent, const EditorServices &services);

    void load(const QString &quizId, const Question &question);
};

} // namespace vindolo
