// Replies and cache files: whatever reads as a record can be written and read again.
#include "data/appState.h"
#include "data/json.h"
#include "data/session.h"
#include "data/statistics.h"
#include "data/wall.h"

using namespace vindolo;

namespace {
template <class... Records>
void roundTrip(const QJsonValue &value)
{
    const auto check = [](const auto &record) {
        if (record && !fromJson<std::decay_t<decltype(*record)>>(toJson(*record)))
            std::abort();
    };
    (check(fromJson<Records>(value)), ...);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    roundTrip<AppState, Canvas, DeepLinkPayload, Question, Quiz, QuizIndexPage, QuizStatistics, SessionResult,
              StyleSheet, User, Wall>(json::decode(QByteArray(data, qsizetype(size))));
    return 0;
}
