// A quiz in a list: its cover, title, author, counts and tags, and large buttons that slide in over the cover.
#pragma once

#include "data/quiz.h"
#include "library/ui.h"

namespace vindolo {

/// What can be touched on a card. Scores only keeps its place free; the test button reports Play.
enum class CardButton { Publish, Share, Edit, Play, Scores, Stats, ShowAuthor };

struct CardOptions {
    std::vector<CardButton> buttons; ///< top to bottom
    bool showsStars = false;
    bool touchableAuthor = false;
    bool statsEnabled = false; ///< the statistics icon and the test button may show
};

/// "999", "1.2 k", "12 k".
QString takesText(int takes);
QString tagsText(const QStringList &tags);

/// Its origin is the centre of the cover.
class QuizCard : public Group {
public:
    QuizCard(Group &parent, Ui &ui, const QuizSummary &quiz, const CardOptions &options);

    /// The owner keeps it up to date; the test button follows it at the next `showButtons`.
    QuizSummary data;

    void showButtons(bool immediate = false);
    void hideButtons(bool immediate = false);
    /// Moves all but the first button out.
    void showPublish();
    /// Flips the publish button to its overlay with this label, or back to its plain label.
    void setPublished(bool published, const QString &label = {});
    bool isPublished() const { return m_isPublished; }

    Signal<CardButton> event;

private:
    void addTexts(bool hasStats, const CardOptions &options);
    void addStatsIcon();
    void loadThumbnail();
    void showThumbnail(const Picture &picture);
    void addButton(CardButton id);
    void addTestButton();
    void makePressable(Node &target, Node &growing, CardButton id, const QString &spoken);
    void showOverlay(bool published, const QString &label);
    void moveOut(std::size_t first, bool immediate);
    bool isPlayable() const;

    Ui &m_ui;
    bool m_statsEnabled;
    Rect &m_shadow;
    Group &m_cover;
    Container &m_window;
    Ref<Spinner> m_spinner;
    std::vector<Group *> m_buttons;
    Group *m_test = nullptr;
    Text *m_plainLabel = nullptr;
    Group *m_overlay = nullptr;
    Text *m_overlayLabel = nullptr;
    bool m_showsButtons = false;
    bool m_isPublished = false;
};

/// A card on its plate, with the author's picture in the plate's round window. Its origin is the card's.
class HeldCard : public Group {
public:
    HeldCard(Group &parent, Ui &ui, const QuizSummary &quiz, const CardOptions &options);

    QuizCard &card() const { return *m_card; }
    /// A null picture gives the default one.
    void setAvatar(const Picture &picture);

private:
    Ui &m_ui;
    Image &m_avatar;
    QuizCard *m_card = nullptr;
};

} // namespace vindolo
