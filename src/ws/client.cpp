#include "ws/client.h"

#include "ws/frame.h"

namespace vindolo::ws {

Client::Client(Ui &ui, Storage &storage) : m_frame(std::make_unique<Frame>(ui, storage)) {}

Client::~Client() = default;

} // namespace vindolo::ws
