// The page serialiser: saves one page of the wizard, with its pictures and its recording, at the web service.
#pragma once

#include "ws/livePage.h"

namespace vindolo {

class Storage;
struct Ui;

namespace ws {

class Client;

/// The caller shows the activity indicator first. A save that succeeds hides it again; after a failure, which has been
/// reported by then, the caller does. A save ends with its owner, which the page's canvases must not die before.
/// It does not need this object to stay.
class Synthesize {
public:
    /// The quiz as it is after the save; nothing after a failure, and the same page can then be saved again.
    using Done = std::function<void(std::optional<Quiz>)>;

    Synthesize(Ui &ui, Storage &storage, Client &client) : ui(ui), storage(storage), client(client) {}

    void view(const Quiz &quiz, TitlePage page, Owner &owner, Done done) const;
    void view(const Quiz &quiz, QuestionPage page, Owner &owner, Done done) const;

    Ui &ui;
    Storage &storage;
    Client &client;
};

} // namespace ws
} // namespace vindolo
