#include "components/create/questionView.h"

namespace vindolo {

QuestionCanvas::QuestionCanvas(Group &parent, const EditorServices &services)
    : CanvasHost(parent, services,
                 {.kind = SurfaceKind::Question,
                  .height = 450,
                  .guideKey = "create_question_here",
                  .guideSize = parent.device().pick({.phone = 40, .tablet = 35}),
                  .guideLift = 10,
                  .frame = "boxQuestion",
                  .frameHeight = 450,
                  .guideKind = ObjectKind::Text,
                  .kinds = {ObjectKind::Sound, ObjectKind::Text, ObjectKind::Image, ObjectKind::Effects}})
{}

void QuestionCanvas::load(const QString &quizId, const Question &question)
{
    surface().questionId = question.id;
    surface().explanation = {question.explanationLinkTitle, question.explanationLinkUrl, question.explanation};
    loadCanvas(quizId, question.canvas);
}

} // namespace vindolo
