#include "store/schema.h"

#include "store/database.h"

#include <array>
#include <stdexcept>

namespace vindolo::service {
namespace {

// Columns carry the names that the interface uses. Times are milliseconds since 1970; `seq` is the order of creation.
constexpr auto firstVersion = R"sql(
CREATE TABLE schools (_id TEXT PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE classes (_id TEXT PRIMARY KEY, school_id TEXT NOT NULL REFERENCES schools, title TEXT NOT NULL);

CREATE TABLE users (
    _id TEXT PRIMARY KEY, username TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL, email TEXT UNIQUE,
    password_hash TEXT, provider_name TEXT NOT NULL, provided_id TEXT, role TEXT NOT NULL,
    channel_id TEXT NOT NULL UNIQUE, channel_short_name TEXT NOT NULL UNIQUE, school_id TEXT REFERENCES schools,
    language_code TEXT, avatar_uri TEXT, si_count INTEGER NOT NULL DEFAULT 0,
    UNIQUE (provider_name, provided_id));
CREATE TABLE class_members (
    seq INTEGER PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users, class_id TEXT NOT NULL REFERENCES classes,
    UNIQUE (user_id, class_id));
CREATE INDEX class_members_by_class ON class_members (class_id, user_id);
-- A token with an expiry is short-lived: it is good for one exchange against a lasting one.
CREATE TABLE tokens (digest TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users, expires_at INTEGER);
CREATE INDEX tokens_by_user ON tokens (user_id);
CREATE TABLE devices (token TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users, device_type TEXT, device_id TEXT);
CREATE INDEX devices_by_user ON devices (user_id);
CREATE TABLE friends (
    user_id TEXT NOT NULL REFERENCES users, friend_id TEXT NOT NULL REFERENCES users, PRIMARY KEY (user_id, friend_id));

CREATE TABLE uploads (
    name TEXT PRIMARY KEY, slot_digest TEXT UNIQUE, expires_at INTEGER NOT NULL, quiz_id TEXT, converted_name TEXT);
CREATE INDEX uploads_by_quiz ON uploads (quiz_id);
CREATE INDEX unused_slots ON uploads (expires_at) WHERE slot_digest IS NOT NULL;
CREATE TABLE canvases (
    _id TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users, effect JSON TEXT,
    objects JSON TEXT NOT NULL DEFAULT '[]', previews JSON TEXT NOT NULL DEFAULT '[]');

CREATE TABLE quizzes (
    seq INTEGER PRIMARY KEY, _id TEXT NOT NULL UNIQUE, author_id TEXT NOT NULL REFERENCES users,
    title TEXT NOT NULL DEFAULT '', description TEXT, tags JSON TEXT NOT NULL DEFAULT '[]',
    language_code TEXT NOT NULL DEFAULT 'en', style_sheet_id TEXT, thumbnail_uri TEXT, title_preview_uri TEXT,
    quiz_image_canvas_id TEXT, countdown_canvas_id TEXT, show_correct_answers BOOLEAN, question_order TEXT,
    shuffle_answers TEXT, poll BOOLEAN NOT NULL DEFAULT 0, result_values JSON TEXT, location JSON TEXT,
    visibility TEXT NOT NULL DEFAULT 'waiting', state TEXT NOT NULL DEFAULT 'editing', school_id TEXT, class_id TEXT,
    app TEXT, app_version TEXT, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, published_at INTEGER,
    expired_at INTEGER, featured_at INTEGER,
    -- Figures kept up to date as things happen, so that no list has to count.
    number_of_questions INTEGER NOT NULL DEFAULT 0, number_of_takes INTEGER NOT NULL DEFAULT 0,
    number_of_stars REAL NOT NULL DEFAULT 0, recent_takes INTEGER NOT NULL DEFAULT 0);
CREATE INDEX quizzes_by_author ON quizzes (author_id, updated_at);
CREATE INDEX quizzes_by_school ON quizzes (school_id, visibility, published_at);
CREATE INDEX quizzes_by_class ON quizzes (class_id, visibility, published_at);
CREATE INDEX quizzes_recent ON quizzes (visibility, language_code, published_at);
CREATE INDEX quizzes_featured ON quizzes (visibility, language_code, featured_at, published_at);
CREATE INDEX quizzes_popular ON quizzes (visibility, language_code, recent_takes, published_at);

-- `recent_takes` counts the runs closed at or after this time.
CREATE TABLE popularity_window (since INTEGER NOT NULL);
INSERT INTO popularity_window VALUES (0);

CREATE TABLE public_quiz_counts (language_code TEXT PRIMARY KEY, total INTEGER NOT NULL);
CREATE TRIGGER count_new_quiz AFTER INSERT ON quizzes WHEN new.visibility = 'public' BEGIN
    INSERT INTO public_quiz_counts VALUES (new.language_code, 1) ON CONFLICT DO UPDATE SET total = total + 1;
END;
CREATE TRIGGER count_moved_quiz AFTER UPDATE OF visibility, language_code ON quizzes BEGIN
    UPDATE public_quiz_counts SET total = total - 1
        WHERE language_code = old.language_code AND old.visibility = 'public';
    INSERT INTO public_quiz_counts SELECT new.language_code, 1 WHERE new.visibility = 'public'
        ON CONFLICT DO UPDATE SET total = total + 1;
END;
CREATE TRIGGER count_deleted_quiz AFTER DELETE ON quizzes WHEN old.visibility = 'public' BEGIN
    UPDATE public_quiz_counts SET total = total - 1 WHERE language_code = old.language_code;
END;

CREATE VIRTUAL TABLE quiz_search USING fts5 (title, description, tags, tokenize = 'unicode61 remove_diacritics 2');
CREATE TRIGGER index_new_quiz AFTER INSERT ON quizzes BEGIN
    INSERT INTO quiz_search (rowid, title, description, tags) VALUES (new.seq, new.title, new.description, new.tags);
END;
CREATE TRIGGER index_changed_quiz AFTER UPDATE OF title, description, tags ON quizzes BEGIN
    UPDATE quiz_search SET title = new.title, description = new.description, tags = new.tags WHERE rowid = new.seq;
END;
CREATE TRIGGER index_deleted_quiz AFTER DELETE ON quizzes BEGIN
    DELETE FROM quiz_search WHERE rowid = old.seq;
END;
CREATE TABLE quiz_tags (
    quiz_id TEXT NOT NULL REFERENCES quizzes (_id) ON DELETE CASCADE, folded TEXT NOT NULL, tag TEXT NOT NULL,
    PRIMARY KEY (quiz_id, folded));
CREATE INDEX quiz_tags_by_word ON quiz_tags (folded);

CREATE TABLE questions (
    seq INTEGER PRIMARY KEY, _id TEXT NOT NULL UNIQUE, quiz_id TEXT NOT NULL REFERENCES quizzes (_id) ON DELETE CASCADE,
    type TEXT NOT NULL DEFAULT 'text', template_type TEXT NOT NULL DEFAULT 'List2', order_idx INTEGER NOT NULL,
    preview_uri TEXT, canvas_id TEXT, explanation TEXT, explanation_link_title TEXT, explanation_link_url TEXT);
CREATE INDEX questions_by_quiz ON questions (quiz_id, order_idx);
CREATE TABLE answers (
    seq INTEGER PRIMARY KEY, _id TEXT NOT NULL UNIQUE,
    question_id TEXT NOT NULL REFERENCES questions (_id) ON DELETE CASCADE, type TEXT NOT NULL DEFAULT 'text',
    order_idx INTEGER NOT NULL, canvas_id TEXT, "right" BOOLEAN NOT NULL DEFAULT 0);
CREATE INDEX answers_by_question ON answers (question_id, order_idx);

CREATE TABLE ratings (
    quiz_id TEXT NOT NULL REFERENCES quizzes (_id) ON DELETE CASCADE, user_id TEXT NOT NULL REFERENCES users,
    rating INTEGER NOT NULL, PRIMARY KEY (quiz_id, user_id));
CREATE TABLE feedback (
    quiz_id TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES users, flagged BOOLEAN, flagged_reason TEXT, message TEXT,
    created_at INTEGER NOT NULL);
CREATE TABLE prizes (
    _id TEXT PRIMARY KEY, quiz_id TEXT NOT NULL UNIQUE REFERENCES quizzes (_id) ON DELETE CASCADE,
    details JSON TEXT NOT NULL);
CREATE TABLE prize_submissions (
    prize_id TEXT NOT NULL REFERENCES prizes ON DELETE CASCADE, user_id TEXT NOT NULL REFERENCES users,
    details JSON TEXT NOT NULL, created_at INTEGER NOT NULL, PRIMARY KEY (prize_id, user_id));

-- Runs, battles and walls outlive their quiz, so they keep its title.
CREATE TABLE runs (
    seq INTEGER PRIMARY KEY, _id TEXT NOT NULL UNIQUE, quiz_id TEXT NOT NULL, quiz_title TEXT NOT NULL,
    user_id TEXT NOT NULL REFERENCES users, battle_code TEXT, app TEXT, app_version TEXT, created_at INTEGER NOT NULL,
    aborted_at INTEGER, closed_at INTEGER, score INTEGER, correctness_rate INTEGER, inputs_count INTEGER,
    correct_inputs_count INTEGER, time INTEGER, result_value JSON TEXT);
CREATE INDEX runs_by_user ON runs (user_id, closed_at);
CREATE INDEX runs_by_quiz ON runs (quiz_id, user_id, closed_at);
CREATE INDEX runs_by_closing ON runs (closed_at, quiz_id);
CREATE INDEX runs_by_battle ON runs (battle_code) WHERE battle_code IS NOT NULL;
CREATE TABLE inputs (
    seq INTEGER PRIMARY KEY, run_id TEXT NOT NULL REFERENCES runs (_id), question_id TEXT NOT NULL, answer_id TEXT,
    correct BOOLEAN NOT NULL, time REAL NOT NULL, UNIQUE (run_id, question_id));
CREATE TABLE battles (
    reference_code TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users, quiz_id TEXT NOT NULL,
    run_id TEXT REFERENCES runs (_id), created_at INTEGER NOT NULL);
CREATE INDEX battles_by_user ON battles (user_id);
CREATE INDEX battles_by_run ON battles (run_id);

CREATE TABLE walls (
    _id TEXT PRIMARY KEY, owner_id TEXT NOT NULL REFERENCES users, action TEXT NOT NULL, quiz_id TEXT NOT NULL,
    quiz_title TEXT NOT NULL, channel_short_name TEXT NOT NULL, battle_code TEXT REFERENCES battles,
    created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL);
CREATE INDEX walls_by_battle ON walls (battle_code) WHERE battle_code IS NOT NULL;
CREATE TABLE wall_members (
    seq INTEGER PRIMARY KEY, wall_id TEXT NOT NULL REFERENCES walls, user_id TEXT NOT NULL REFERENCES users,
    hidden BOOLEAN NOT NULL DEFAULT 0, UNIQUE (wall_id, user_id));
CREATE INDEX wall_members_by_user ON wall_members (user_id);
CREATE TABLE wall_messages (
    seq INTEGER PRIMARY KEY, wall_id TEXT NOT NULL REFERENCES walls, user_id TEXT NOT NULL REFERENCES users,
    message TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE INDEX wall_messages_by_wall ON wall_messages (wall_id);
)sql";

// The answer given to each idempotency key of each caller, for a repeat of the request to get it again. The caller is
// the user's id, or empty for those who have not signed in. The key is kept as its digest, the request as a digest
// keyed with it, and the answer sealed with it.
constexpr auto keptAnswers = R"sql(
CREATE TABLE kept_answers (
    caller TEXT NOT NULL, key TEXT NOT NULL, request_digest TEXT NOT NULL, status INTEGER NOT NULL,
    content_type TEXT NOT NULL, body TEXT NOT NULL, created_at INTEGER NOT NULL, PRIMARY KEY (caller, key));
CREATE INDEX kept_answers_by_age ON kept_answers (created_at);
)sql";

// The devices on which each user has signed in, by the digest of the device token that each was given. A sign-in
// from one of them is not held up by the guesses of others at the account.
constexpr auto signInDevices = R"sql(
CREATE TABLE sign_in_devices (
    digest TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users, used_at INTEGER NOT NULL);
CREATE INDEX sign_in_devices_by_user ON sign_in_devices (user_id, used_at);
)sql";

// A copy of a write whose answer grows with what it writes to gets that answer again from the current state of its
// result, so only the result's id is kept and `body` is empty. `size` is what the row takes. The table becomes a log
// without an index, in the order of its rows: keeping an answer then writes about one page, and the service finds
// answers by their keys in memory (core/kept_answers).
constexpr auto smallKeptAnswers = R"sql(
CREATE TABLE kept_answer_log (
    caller TEXT NOT NULL, key TEXT NOT NULL, request_digest TEXT NOT NULL, status INTEGER NOT NULL,
    content_type TEXT NOT NULL, body TEXT NOT NULL, result_id TEXT, size INTEGER NOT NULL, created_at INTEGER NOT NULL);
INSERT INTO kept_answer_log (caller, key, request_digest, status, content_type, body, size, created_at)
    SELECT caller, key, request_digest, status, content_type, body,
           length(caller) + length(key) + length(request_digest) + length(content_type) + length(body), created_at
    FROM kept_answers ORDER BY created_at;
DROP TABLE kept_answers;
ALTER TABLE kept_answer_log RENAME TO kept_answers;
)sql";

// The addresses (callers' networks) from which each user has signed in, and when last. A sign-in from one of them
// within a month is not held up by the guesses of others at the address or at the account.
constexpr auto signInAddresses = R"sql(
CREATE TABLE sign_in_addresses (
    user_id TEXT NOT NULL REFERENCES users, address TEXT NOT NULL, used_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, address)) WITHOUT ROWID;
)sql";

// Step n takes a database from version n to n + 1. A released step is never edited; a change is a new step.
constexpr std::array steps{firstVersion, keptAnswers, signInDevices, smallKeptAnswers, signInAddresses};

} // namespace

void migrate(Database &db)
{
    const auto found = std::size_t(db.value("PRAGMA user_version").toInteger());
    if (found > steps.size())
        throw std::runtime_error("the data folder was written by a newer version of the service");
    for (std::size_t version = found; version < steps.size(); ++version) {
        Transaction transaction(db);
        db.script(steps[version]);
        db.run(QString("PRAGMA user_version = %1").arg(version + 1));
        transaction.commit();
    }
}

} // namespace vindolo::service
