// The style sheets on offer, cached for each user together with their logos, and the choices among them.
#pragma once

#include "data/styleSheet.h"
#include "engine/owner.h"

namespace vindolo {

class Storage;
struct Ui;
namespace ws {
class Download;
}

class Stylesheets {
public:
    /// The sheet that the wizard and the statistics work with, or that of the quiz being played.
    enum class Kind { Current, Taker };

    Stylesheets(Ui &ui, Storage &storage, ws::Download &download) : m_ui(ui), m_storage(storage), m_download(download)
    {}

    /// Brings the list up to date, counting in the activity indicator, and makes the default sheet the current one.
    void init(Owner &owner, const Action &done);

    /// The built-in sheet, whose id is empty, serves while there is no other.
    const StyleSheet &get(Kind kind = Kind::Current) const { return kind == Kind::Taker ? m_taker : m_current; }
    const StyleSheet &taker() const { return m_taker; }
    QString getId(Kind kind = Kind::Current) const { return get(kind).id; }
    const std::vector<StyleSheet> &getList() const { return m_list; }

    /// A position (from 0) or an id that matches no sheet selects the default one.
    void set(const StyleSheet &sheet) { m_current = sheet; }
    void set(int position);
    void set(const QString &id);
    /// Fetches the sheet's logos first where they are missing. Nothing stands for the default sheet.
    void setTakerSheet(const std::optional<StyleSheet> &sheet, Owner &owner, const Action &done);

private:
    using List = std::vector<StyleSheet>;

    Path userListFile() const;
    std::optional<List> readCachedList();
    void update(const List &offered, const std::optional<List> &cached, Owner &owner, const Action &done);
    void adopt(List list);
    StyleSheet defaultSheet() const;
    bool hasLogos(const StyleSheet &sheet) const;
    void fetchLogos(const StyleSheet &sheet, Owner &owner, const std::function<void(bool)> &done);

    Ui &m_ui;
    Storage &m_storage;
    ws::Download &m_download;
    List m_list;
    StyleSheet m_current;
    StyleSheet m_taker;
};

} // namespace vindolo
