// The user's channel: their own quizzes, latest change first. myChannel.cpp keeps the list in step with the cached
// index; cardActions.cpp has what the cards' buttons and the publish sheet do.
#pragma once

#include "components/mychannel/publish.h"
#include "components/shared/cardList.h"
#include "scenes/appScene.h"

namespace vindolo {

class MyChannelScene : public AppScene {
public:
    MyChannelScene(Group &parent, Context &context);
    ~MyChannelScene() override;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void didHide() override;

    void checkIndex(const std::optional<QuizIndexPage> &old, Action done);
    void buildList(double offset = 0);
    void addCard(const QuizSummary &quiz);
    void setLoading(bool loading);
    void stopPaging();
    void loadMoreIfDue();
    void refreshChannel(bool forgetIndex);
    /// A still picture of the screen over the scene, so that the list can be rebuilt unseen.
    void coverWithSnapshot();
    void removeSnapshot();
    void offerTutorial();

    void act(QuizCard &card, CardButton button);
    void fetchQuiz(const QString &id, const Handle &indicator, const std::function<void(const Quiz &)> &done);
    void edit(const Quiz &fetched);
    void leaveWith(const Quiz &quiz, Screen screen, const SceneChange &change);
    void openSheet(QuizCard &card);
    void changeVisibility(Visibility visibility);
    void showVisibility(QuizCard &card, std::optional<Visibility> visibility);
    void deleteQuiz();
    void removeEntry(const QString &id);
    /// The distance from the card at this position to the next one, as list offsets.
    double pitchOf(std::size_t position) const;
    /// The rebuilt list fades in over the still picture's place, or is there at once where the still shows it.
    void rebuildWithout(const QString &id, double offset, bool fadesIn);
    void presentPublished();

    Text &m_emptyText;
    Group &m_listLayer;
    PublishSheet &m_sheet;
    Ref<CardList> m_list;
    Ref<QuizCard> m_sheetCard;
    Ref<Text> m_activityText;
    Ref<Image> m_snapshot;
    std::optional<QuizIndexPage> m_index;
    bool m_isLoading = false;
    std::optional<Millis> m_lastCheck;
    QString m_shouldPublish;
    bool m_isPaging = false;
    Owner m_paging;
    TouchHold m_removal; ///< from a deletion's start until the rebuilt list shows
};

} // namespace vindolo
