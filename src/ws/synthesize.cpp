/*
 * Saves a title page or a question page as a chain of asynchronous steps planned on PageSave:
 * pictures are captured and uploaded, canvases are stored, and then the quiz or question that
 * refers to them is updated. Steps read what earlier ones left in the drafts and in m_quiz or
 * m_question, so their order matters. commit() carries the result over to the live canvases and
 * marks them as saved. view() picks the kind of save by the type of the page and starts it.
 */
#include "ws/synthesize.h"

#include "data/models.h"
#include "library/storage.h"
#include "ws/client.h"
#include "ws/pageSave.h"

#include <set>

namespace vindolo::ws {

namespace {

class TitleSave : public PageSave {
public:
    TitleSave(const Synthesize &services, const Quiz &quiz, TitlePage page, Owner &owner, Synthesize::Done done)
        : PageSave(services, quiz, page.styleSheet, owner, std::move(done)),
          m_page(std::move(page)),
          m_cover{m_page.cover, "title"}
    {}

private:
    void plan() override
    {
        if (!m_quiz.thumbnailUri.isEmpty())
            m_storage.remove(cardFile(m_quiz.thumbnailUri));
        then([this] { capturePagePreview(m_cover.stem, m_page.showGui); });
        then([this] { captureCanvasImages(m_cover, StyleColor::QuestionBackground); });
        then([this] { addFlattenedImage(m_cover, "canvas image"); });
        then([this] { uploadCanvasPreview(m_cover, "quiz image", true); });
        // The address of the preview is known only after the upload in the step before. Storing
        // the canvas in turn yields the id that updateQuiz() sends.
        then([this] {
            m_quiz.thumbnailUri = m_cover.record.previewUri();
            storeCanvas(m_cover, m_quiz.quizImageCanvasId);
        });
        then([this] { uploadPagePreview(m_cover.stem, m_quiz.titlePreviewUri); });
        then([this] { updateQuiz(); });
    }

    void updateQuiz()
    {
        m_quiz.styleSheetId = m_styleSheet.id;
        m_quiz.quizImageCanvasId = m_cover.record.id;
        m_quiz.title = m_page.title;
        m_quiz.description = m_page.description;
        m_quiz.tags = m_page.tags;
        showFinalizing();
        const auto take = awaiting<Quiz>([this](Quiz stored) { m_quiz = std::move(stored); });
        // A deleted or invalid quiz, or one that comes without an id, counts as refused. Any other
        // reply goes to take, which may then receive nothing.
        m_client.quiz.updateQuiz(m_quiz, m_owner, [this, take](const QuizReply &reply) {
            const bool isRefused = reply.isDeleted || reply.isInvalid || (reply.quiz && reply.quiz->id.isEmpty());
            isRefused ? reportAndFail() : take(reply.quiz);
        });
    }

    void commit() override { markSaved(*m_cover.live); }

    // Must stay declared before m_cover, which is built from it once the page argument has been
    // moved from.
    TitlePage m_page;
    Draft m_cover;
};

// Saves a new or a stored question with its answer boxes. m_question is the version being built,
// and m_reply is what the service made of it. The quiz's list of questions and the live questionId
// change only in commit(), so a failed save leaves both as they were.
class QuestionSave : public PageSave {
public:
    QuestionSave(const Synthesize &services, const Quiz &quiz, QuestionPage page, Owner &owner, Synthesize::Done done)
        : PageSave(services, quiz, page.styleSheet, owner, std::move(done)), m_page(std::move(page))
    {}

private:
    LiveCanvas &live() const { return *m_page.question; }
    auto storedQuestion() { return std::ranges::find(m_quiz.questions, live().questionId, &Question::id); }

    void plan() override
    {
        // Positions count from 0, so a new question in a quiz of 3 gets position 3, behind 0 to 2.
        int position = m_quiz.numberOfQuestions;
        if (live().questionId.isEmpty()) {
            then([this] { createQuestion(); });
        } else if (const auto stored = storedQuestion(); stored != m_quiz.questions.end()) {
            position = int(stored - m_quiz.questions.begin());
            m_question = *stored;
            // With no step planned, m_reply keeps its empty id, by which commit() sees that there
            // is nothing to take over.
            if (!hasChanged())
                return;
            if (m_page.replacesStoredAnswers) // every box is stored afresh, and the old answers go with the update
                m_replaced = std::exchange(m_question.answers, {});
        } else {
            return then([this] { reportAndFail(); });
        }

        m_canvas = {&live(), questionStem(position)};
        then([this] { capturePagePreview(m_canvas.stem, m_page.showGui); });
        then([this] { captureCanvasImages(m_canvas, StyleColor::QuestionBackground); });
        then([this] { addFlattenedImage(m_canvas, "question canvas"); });
        then([this] { uploadSound(); });
        then([this] { uploadCanvasPreview(m_canvas, "question image", false); });
        then([this] { storeCanvas(m_canvas, m_question.canvasId); });
        then([this] { uploadPagePreview(m_canvas.stem, m_question.previewUri); });
        // Boxes without a stored answer are planned even if unchanged: with 2 stored answers, 4
        // boxes and a change in box 1, these are boxes 1, 2 and 3. For a new question or a
        // replaced layout m_question.answers is empty at this point, so all boxes are planned.
        for (int box = 0; box < int(m_page.answers.size()); ++box) {
            if (m_page.answers[box].canvas->update || box >= int(m_question.answers.size()))
                planAnswer(box);
        }
        // Has to follow the answer steps, whose canvas ids it compares, and precede the update,
        // which sends the answer ids it finds.
        then([this] { adoptAnswersOfTheLastTry(); });
        then([this] { updateQuestion(); });
        then([this] { repairDuplicates(); });
    }

    // Compares the page with m_question, which must hold the stored question by now.
    bool hasChanged() const
    {
        return live().update || live().soundUpdate || m_page.replacesStoredAnswers
               || m_question.templateType != m_page.templateType
               || std::ranges::any_of(m_page.answers, [](const AnswerBox &box) { return box.canvas->update; });
    }

    void createQuestion()
    {
        const auto take = awaiting<Question>([this](const Question &created) {
            m_question = created;
            live().createdQuestion = created;
        });
        // questionId stays empty until commit(), so after a failed try the page still looks new.
        // The question remembered from that try is used again, which avoids creating a second one.
        if (live().createdQuestion)
            return take(live().createdQuestion);
        m_client.quiz.createQuestion(m_quiz, m_owner, [this, take](const std::optional<Question> &created) {
            created && created->id.isEmpty() ? reportAndFail() : take(created);
        });
    }

    void uploadSound()
    {
        auto &objects = m_canvas.record.objects;
        const auto sound = std::ranges::find(objects, CanvasObject::Kind::Audio, &CanvasObject::kind);
        // The type follows from the objects on the canvas, so it is set even when there is no new
        // recording to upload.
        m_question.type = sound == objects.end() ? ContentType::Text : ContentType::Audio;
        if (sound == objects.end() || !live().soundUpdate)
            return next();
        // The address goes into the record before storeCanvas() sends it, while the live canvas
        // keeps its old one until commit(). The captured iterator requires that no object is added
        // to or removed from the record during the upload.
        upload(live().recordingName, sound->objectType, "sound file", [this, sound](const QString &address) {
            m_recordingUrl = address;
            sound->resourceUrl = address;
            sound->altResourceUrls.reset();
        });
    }

    void planAnswer(int box)
    {
        // The steps below hold a reference to this draft. A deque keeps it valid when later boxes
        // are appended, which a vector would not.
        Draft &draft = m_answers.emplace_back(m_page.answers[box].canvas, m_canvas.stem + "_a" + QString::number(box));
        const QString number = QString::number(box + 1);
        then([this, &draft] { captureCanvasImages(draft, StyleColor::AnswerBackground); });
        then([this, &draft, number] { addFlattenedImage(draft, "canvas " + number); });
        then([this, &draft, number] { uploadCanvasPreview(draft, "answer " + number, false); });
        // The answer is made when the step runs, as the id of a new question is unknown during
        // planning. Boxes run in rising order and skipped ones have an answer already, so the new
        // one lands at its own index: with 2 answers, box 2 becomes the third.
        then([this, &draft, box] {
            if (box >= int(m_question.answers.size()))
                m_question.answers.push_back(models::newAnswer(box, m_question.id));
            storeCanvas(draft, m_question.answers.at(box).canvasId);
        });
        // A step of its own, because the record has its id only when storeCanvas() is through.
        then([this, &draft, box] {
            m_question.answers.at(box).canvasId = draft.record.id;
            m_question.answers.at(box).canvas = draft.record;
            next();
        });
    }

    /// After a lost answer, the web service may hold the answers that the last try added, with the canvases that
    /// this one has updated: they are changed again rather than added a second time.
    void adoptAnswersOfTheLastTry()
    {
        const bool hasNew =
            std::ranges::any_of(m_question.answers, [](const Answer &answer) { return answer.id.isEmpty(); });
        if (!hasNew || !m_client.isRepeat(m_owner))
            return next();
        // The captured pointer keeps this save alive until the reply has come.
        m_client.quiz.getQuiz(m_quiz.id, m_owner, [self = shared_from_this(), this](const QuizReply &reply) {
            if (!reply.quiz)
                return reply.isDeleted ? reportAndFail() : fail();
            const auto &questions = reply.quiz->questions;
            const auto stored = std::ranges::find(questions, m_question.id, &Question::id);
            for (Answer &answer : m_question.answers) {
                if (stored == questions.end() || !answer.id.isEmpty())
                    continue;
                // If the last try stored an answer with canvas c7 under the id a3, the new answer
                // with canvas c7 takes the id a3. Empty canvas ids are left out, since they would
                // match each other.
                const auto made = std::ranges::find(stored->answers, answer.canvasId, &Answer::canvasId);
                if (made != stored->answers.end() && !answer.canvasId.isEmpty())
                    answer.id = made->id;
            }
            next();
        });
    }

    void updateQuestion()
    {
        m_question.canvasId = m_canvas.record.id;
        m_question.canvas = m_canvas.record;
        m_question.templateType = m_page.templateType;
        // Relies on an answer for each box, either stored before or added by planAnswer().
        for (std::size_t box = 0; box < m_page.answers.size(); ++box)
            m_question.answers.at(box).right = m_page.answers[box].isCorrect;
        if (const auto &info = live().explanation) {
            m_question.explanation = info->explanation;
            m_question.explanationLinkTitle = info->linkTitle;
            m_question.explanationLinkUrl = info->linkUrl;
        }
        showFinalizing();
        // The answers of the layout that was left are deleted by the update that stores the new ones, in the one
        // transaction of the question's save, so that a question left unsaved, or a save that fails, keeps them.
        Question sent = m_question;
        // Works on copies, so m_question keeps only the page's own answers, which
        // repairDuplicates() counts. Old answers a and b before new ones x and y are sent as b, a,
        // x, y.
        for (Answer replaced : m_replaced) {
            replaced.destroy = true;
            sent.answers.insert(sent.answers.begin(), std::move(replaced));
        }
        send(sent);
    }

    void send(const Question &question)
    {
        m_client.quiz.updateQuestion(m_quiz.id, question, m_owner,
                                     awaiting<Question>([this](Question stored) { m_reply = std::move(stored); }));
    }

    /// The web service may hold further answers for a box: from a try whose reply was lost, or from a layout whose
    /// deletion failed. The one that shows this page's canvas stays.
    void repairDuplicates()
    {
        if (m_reply.id.isEmpty())
            return reportAndFail();
        if (m_reply.answers.size() == m_question.answers.size())
            return next();
        std::set<int> taken;
        // Answers with this page's canvases claim their places first, then the others; whoever
        // finds a place taken is deleted. If places 0 and 1 are held by ours and a foreign answer
        // also has place 1, the foreign one goes.
        for (const bool wantsOurs : {true, false}) {
            for (Answer &answer : m_reply.answers) {
                const auto ours = std::ranges::find(m_question.answers, answer.canvasId, &Answer::canvasId);
                if ((ours != m_question.answers.end()) == wantsOurs)
                    answer.destroy = !taken.insert(answer.orderIdx).second;
            }
        }
        send(m_reply);
    }

    void commit() override
    {
        if (m_reply.id.isEmpty())
            return; // nothing had changed
        // The canvases must be copied over before the reply's answers replace those of m_question,
        // as they are found there.
        for (Answer &answer : m_reply.answers) {
            const auto ours = std::ranges::find(m_question.answers, answer.canvasId, &Answer::canvasId);
            if (!answer.canvas && ours != m_question.answers.end())
                answer.canvas = ours->canvas;
        }
        m_question.answers = m_reply.answers;
        m_question.quizId = m_quiz.id;
        // Decides by the live questionId, which must therefore not be set until further down.
        if (live().questionId.isEmpty()) {
            m_quiz.questions.push_back(m_question);
            ++m_quiz.numberOfQuestions;
        } else {
            *storedQuestion() = m_question;
        }

        // Only now, since the recorder plays the file under its first name, and a second try uploads it again.
        if (!m_recordingUrl.isEmpty()) {
            m_storage.renameResourceFile(m_quiz.id, live().recordingName, m_recordingUrl);
            live().soundResourceUrl = m_recordingUrl;
            live().altResourceUrls.reset();
        }
        live().questionId = m_question.id;
        markSaved(live());
        for (const AnswerBox &box : m_page.answers)
            markSaved(*box.canvas);
    }

    QuestionPage m_page;
    Question m_question;
    std::vector<Answer> m_replaced; ///< the stored answers of a layout that was left
    Question m_reply;
    Draft m_canvas;
    std::deque<Draft> m_answers;
    QString m_recordingUrl;
};

} // namespace

void Synthesize::view(const Quiz &quiz, TitlePage page, Owner &owner, Done done) const
{
    // The save must be owned by a shared pointer, since its steps call shared_from_this().
    std::make_shared<TitleSave>(*this, quiz, std::move(page), owner, std::move(done))->start();
}

void Synthesize::view(const Quiz &quiz, QuestionPage page, Owner &owner, Done done) const
{
    std::make_shared<QuestionSave>(*this, quiz, std::move(page), owner, std::move(done))->start();
}

} // namespace vindolo::ws
