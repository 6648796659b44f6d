// The sheet with the current quiz's settings. Closing it saves them.
#pragma once

#include "components/shared/bottomSheet.h"
#include "data/quiz.h"

namespace vindolo {

class LanguagePicker;
class Storage;
class ToggleRow;
namespace ws {
class Client;
}

class QuizSettings : public BottomSheet {
public:
    QuizSettings(Group &parent, Ui &ui, Storage &storage, ws::Client &client, const Quiz &quiz);

    void saveAndClose();
    /// Sends the settings when they have changed, and calls back afterwards whatever the outcome.
    void save(Action done = {});

    Signal<> languageListOpened;
    Signal<> geoTagPressed;

private:
    struct Values {
        bool showCorrectAnswers = false;
        std::optional<Ordering> questionOrder;
        std::optional<Ordering> shuffleAnswers;
        QString languageCode;

        bool operator==(const Values &) const = default;
        void applyTo(Quiz &quiz) const;
    };

    Values shownValues() const;

    Ui &m_ui;
    Storage &m_storage;
    ws::Client &m_client;
    const QString m_quizId;
    Values m_values; ///< as the quiz holds them
    ToggleRow *m_validation = nullptr;
    ToggleRow *m_questionOrder = nullptr;
    ToggleRow *m_answerOrder = nullptr;
    LanguagePicker *m_language = nullptr;
    Ref<Node> m_languageList;
};

} // namespace vindolo
