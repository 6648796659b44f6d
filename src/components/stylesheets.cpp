/*
 * Keeps the list of style sheets and their logos in step with what the service offers. `init`
 * reads the cached list before asking; an offer goes through `update`, sheet by sheet, and no
 * offer leaves the cached list in use. Both ways end in `adopt`, which also resets the current
 * sheet, and only then is the caller told.
 */
#include "components/stylesheets.h"

#include "data/jsonFile.h"
#include "library/storage.h"
#include "library/ui.h"
#include "ws/download.h"

namespace vindolo {

namespace {
std::vector<ws::DownloadItem> logosOf(const StyleSheet &sheet)
{
    std::vector<ws::DownloadItem> logos;
    for (const HeaderLogo logo : {HeaderLogo::Header1, HeaderLogo::Header2, HeaderLogo::Header3}) {
        // A sheet without an id yields no logos, so `hasLogos` holds for it and nothing is
        // fetched.
        if (const auto file = sheet.logoFile(logo); file && !sheet.id.isEmpty())
            logos.push_back({sheet.logoUrl(logo), *file});
    }
    return logos;
}

// A sheet that is new to the cache counts as changed, and so does one cached with a null date
// after a failed fetch, once a real date is offered.
bool isUnchanged(const StyleSheet &sheet, const std::vector<StyleSheet> &cached)
{
    const auto known = std::ranges::find(cached, sheet.id, &StyleSheet::id);
    return known != cached.end() && known->updatedAt == sheet.updatedAt;
}
} // namespace

void Stylesheets::init(Owner &owner, const Action &done)
{
    m_download.stylesheets(owner, [=, this, &owner, cached = readCachedList()](const std::optional<List> &offered) {
        if (offered)
            return update(*offered, cached, owner, done);
        adopt(cached.value_or(List()));
        ws::tell(done);
    });
}

Path Stylesheets::userListFile() const
{
    return inCaches("stylesheets/" + pathSegment(m_storage.user().id) + ".json");
}

std::optional<Stylesheets::List> Stylesheets::readCachedList()
{
    Files &files = m_ui.engine.files;
    // The folder is shared by all users: once it exists, only the user's own list is read, and the
    // bundled default no longer steps in.
    if (m_ui.device.isDesktop() || files.folderExists(inCaches("stylesheets")))
        return readJsonFile<List>(files, userListFile());
    files.unzip(inResources("stylesheets.zip"), inCaches({}));
    return readJsonFile<List>(files, inCaches("stylesheets/default.json"));
}

void Stylesheets::update(const List &offered, const std::optional<List> &cached, Owner &owner, const Action &done)
{
    // Shared, because the steps may finish after this method has returned and must all change the
    // same list.
    const auto list = std::make_shared<List>(offered);
    const QString label = m_ui.text(cached ? "updating_stylesheets" : "downloading_stylesheets");
    const auto updateSheet = [=, this, &owner](int position, const Action &next) {
        m_ui.extension.setActivityIndicator(true, {label + QString(" %1/%2").arg(position + 1).arg(list->size())});
        StyleSheet &sheet = list->at(size_t(position));
        // An unchanged sheet is still fetched again when one of its logo files is missing.
        if (cached && isUnchanged(sheet, *cached) && hasLogos(sheet))
            return next();
        sheet.logoUrls.removeIf([](QMap<QString, QString>::iterator logo) { return *logo == "none"; });
        if (!sheet.id.isEmpty())
            m_ui.engine.files.remove(sheet.logoFolder());
        fetchLogos(sheet, owner, [=](bool isComplete) {
            if (!isComplete)
                list->at(size_t(position)).updatedAt = QJsonValue(); // so that the next start tries again
            next();
        });
    };
    // The list is written only after the last sheet, so an update that is cut short leaves the
    // previous list file as it was.
    ws::inTurn(int(list->size()), updateSheet, [=, this] {
        writeJsonFile(m_ui.engine.files, userListFile(), *list);
        adopt(*list);
        ws::tell(done);
    });
}

void Stylesheets::adopt(List list)
{
    m_list = std::move(list);
    m_current = defaultSheet();
}

StyleSheet Stylesheets::defaultSheet() const
{
    if (const auto marked = std::ranges::find_if(m_list, &StyleSheet::isDefault); marked != m_list.end())
        return *marked;
    return m_list.empty() ? StyleSheet() : m_list.front();
}

void Stylesheets::set(int position)
{
    // With 4 sheets, positions 0 to 3 select one; -1 and 4 give the default.
    m_current = position >= 0 && position < std::ssize(m_list) ? m_list[size_t(position)] : defaultSheet();
}

// An unknown id is found at the end of the list, a position just out of range, which the other
// overload turns into the default.
void Stylesheets::set(const QString &id)
{
    set(int(std::ranges::find(m_list, id, &StyleSheet::id) - m_list.begin()));
}

void Stylesheets::setTakerSheet(const std::optional<StyleSheet> &sheet, Owner &owner, const Action &done)
{
    const StyleSheet chosen = sheet.value_or(defaultSheet());
    // The result of the fetch is ignored: the sheet is taken even if its logos did not arrive.
    const auto take = [this, chosen, done](bool) {
        m_taker = chosen;
        ws::tell(done);
    };
    if (hasLogos(chosen))
        take(true);
    else
        fetchLogos(chosen, owner, take);
}

bool Stylesheets::hasLogos(const StyleSheet &sheet) const
{
    return std::ranges::all_of(logosOf(sheet), [this](const auto &logo) { return m_storage.exists(logo.file); });
}

void Stylesheets::fetchLogos(const StyleSheet &sheet, Owner &owner, const std::function<void(bool)> &done)
{
    m_storage.createFolder(sheet.logoFolder());
    m_download.files(logosOf(sheet), owner, done);
}

} // namespace vindolo
