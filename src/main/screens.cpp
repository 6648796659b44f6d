#include "main/screens.h"

#include "scenes/context.h"
#include "scenes/library.h"
#include "scenes/login.h"
#include "scenes/myChannel/myChannel.h"
#include "scenes/share.h"

namespace vindolo {

namespace {
template <class T, class... Arguments>
void define(Context &context, Screen screen, Arguments... arguments)
{
    context.ui.engine.scenes.define(nameOf(screen), [&context, arguments...](Group &parent) -> Scene & {
        return parent.add<T>({}, context, arguments...);
    });
}
} // namespace

void defineScreens(Context &context)
{
    define<LibraryScene>(context, Screen::Library);
    define<LoginScene>(context, Screen::Login);
    define<MyChannelScene>(context, Screen::MyChannel);
    define<ShareScene>(context, Screen::Share);
}

} // namespace vindolo
