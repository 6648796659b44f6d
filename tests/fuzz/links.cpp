// Links, and the other texts from outside that are taken apart by hand.
#include "library/urlSchemes.h"
#include "library/utils.h"

using namespace vindolo;

extern "C" int LLVMFuzzerTestOneInput(const char *data, std::size_t size)
{
    const QString text = QString::fromUtf8(data, qsizetype(size));
    UrlSchemes::decode(text, "7");
    utils::timeStringToStamp(text);
    if (utils::byteCount(utils::cutText(text, 12)) > 12 || pathSegment(text).contains('/')
        || getResourceNameFromUrl(text).split('/').contains(".."))
        std::abort();
    return 0;
}
