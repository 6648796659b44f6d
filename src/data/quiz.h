// A quiz with its questions and answers, as the web service stores it.
#pragma once

#include "data/canvas.h"
#include "data/styleSheet.h"

namespace vindolo {

enum class AnswerLayout { List2, List3, Grid2, Grid4 };
constexpr auto spellings(AnswerLayout)
{
    return std::array{"List2", "List3", "Grid2", "Grid4"};
}

/// Parent is the author's school, Group a class, and Waiting not yet published.
enum class Visibility { Public, Parent, Group, Channel, Private, Waiting };
constexpr auto spellings(Visibility)
{
    return std::array{"public", "parent", "group", "channel", "private", "waiting"};
}

enum class QuizState { Editing, Finalized };
constexpr auto spellings(QuizState)
{
    return std::array{"editing", "finalized"};
}

enum class Ordering { Ordered, Random };
constexpr auto spellings(Ordering)
{
    return std::array{"ordered", "Random"};
}

enum class ContentType { Text, Audio };
constexpr auto spellings(ContentType)
{
    return std::array{"text", "audio"};
}

struct Answer : Record {
    QString id;
    ContentType type = ContentType::Text;
    int orderIdx = 0; ///< the box, from 0
    QString questionId;
    QString canvasId;
    std::optional<Canvas> canvas;
    bool right = false;
    bool destroy = false; ///< the next update of the question deletes this answer
    bool wrong = false;   ///< local: picked wrongly in this run
};

struct Question : Record {
    QString id;
    ContentType type = ContentType::Text;
    AnswerLayout templateType = AnswerLayout::List2;
    int orderIdx = 0; ///< only the order counts: from 0 when created, from 1 after a reorder
    QString previewUri;
    QString canvasId;
    std::optional<Canvas> canvas;
    std::vector<Answer> answers;
    QString explanation;
    QString explanationLinkTitle;
    QString explanationLinkUrl;
    QString quizId; ///< local
};

/// A band of results, from and to a percentage of right answers, both included.
struct ResultValue : Record {
    QString name;
    QString explanation;
    double from = 0;
    double to = 0;
};

struct Prize : Record {
    QString id;
    QString status;
    QString name;
    QString description;
    QString thumbnailUri;
    QString ctaUrl;
    QString terms;
    bool collectNames = false;
    bool collectEmails = false;
    bool collectTitles = false;
    bool collectPhoneNumbers = false;
    QString validFrom; ///< an ISO time text
    QString validTo;

    bool isActive() const { return status == "active"; }
};

struct DisplayAuthor : Record {
    QString displayName;
    QString channelShortName;
    QString avatarUri;
};

struct QuizLocation : Record {
    QString type = "Point";
    double latitude = 0;
    double longitude = 0;
};

struct Quiz : Record {
    QString id;
    QString title;
    QString description;
    QStringList tags;
    QString languageCode;
    QString channelId;
    QString styleSheetId;
    std::optional<StyleSheet> activeStyleSheet;
    QString thumbnailUri;
    QString titlePreviewUri;
    QString quizImageCanvasId;
    std::optional<Canvas> quizImageCanvas;
    std::optional<Canvas> activeCountdownImageCanvas;
    bool showCorrectAnswers = false;
    std::optional<Ordering> questionOrder;
    std::optional<Ordering> shuffleAnswers;
    bool poll = false;
    std::optional<Visibility> visibility;
    std::optional<QuizState> state;
    std::optional<Timestamp> publishedAt;
    std::optional<Timestamp> expiredAt;
    Timestamp updatedAt = 0;
    Timestamp createdAt = 0;
    std::optional<QuizLocation> location;
    std::vector<Question> questions;
    int numberOfQuestions = 0;
    int numberOfTakes = 0;
    double numberOfStars = 0;
    DisplayAuthor displayAuthor;
    QString authorId;                      ///< "author._id"
    std::vector<ResultValue> resultValues; ///< "active_result_value_table.result_values"
    std::optional<Prize> prize;
    bool shouldUpdate = false; ///< local: the card picture must be fetched again

    /// The author has switched `showCorrectAnswers` off, as opposed to never having set it.
    bool hidesCorrectAnswers() const;
};

/// A list's entry is a quiz without questions and canvases; in the own channel a saved quiz may take its place whole.
using QuizSummary = Quiz;
using QuizIndexPage = Page<QuizSummary>;

} // namespace vindolo
