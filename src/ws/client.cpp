/*
 * Makes the frame that all request members share, and forwards action calls to it.
 */
#include "ws/client.h"

#include "ws/frame.h"

namespace vindolo::ws {

Client::Client(Ui &ui, Storage &storage) : m_frame(std::make_unique<Frame>(ui, storage)) {}

// Defined here, where Frame is a complete type, as the unique_ptr's deletion needs.
Client::~Client() = default;

bool Client::isRepeat(const Owner &owner) const
{
    return m_frame->isRepeat(owner);
}

void Client::startAction(const Owner &owner)
{
    m_frame->startAction(owner);
}

} // namespace vindolo::ws
