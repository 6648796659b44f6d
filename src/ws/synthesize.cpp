#include "ws/synthesize.h"

namespace vindolo::ws {

void Synthesize::view(const Quiz &, TitlePage, Owner &, Done done) const
{
    done(std::nullopt);
}

void Synthesize::view(const Quiz &, QuestionPage, Owner &, Done done) const
{
    done(std::nullopt);
}

} // namespace vindolo::ws
