/*
 * Fills a menu with encodings grouped into submenus, and gives menus accessible names free of
 * accelerator marks.
 */
#include "EncodingMenu.h"

#include <QMenu>
#include <QRegularExpression>

#include <optional>

namespace encodingmenu {

void addEncodings(QMenu *menu, const std::function<void(QMenu *into, const QString &name, textcodec::Encoding)> &add)
{
    QMenu *groupMenu = nullptr;
    std::optional<charset::Group> group;
    for (const charset::Info &info : charset::encodings()) {
        QMenu *into = menu;
        if (info.group != charset::Group::Unicode) {
            // `group` starts empty, so the first legacy encoding opens a submenu. Only the last
            // group is remembered: a group must stay together in the list, or it gets a second
            // submenu.
            if (group != info.group) {
                group = info.group;
                groupMenu = menu->addMenu(textcodec::groupName(info.group));
                nameByTitle(groupMenu);
            }
            into = groupMenu;
        }
        add(into, textcodec::encodingName(info.encoding), info.encoding);
    }
}

void nameByTitle(QMenu *menu)
{
    static const QRegularExpression added(QStringLiteral("\\s*\\(&[^&]\\)"));
    QString name = menu->title().remove(added);
    // A doubled ampersand is a literal one, so it is set aside while single ones go: "R&&D &Tools"
    // becomes "R&D Tools".
    name.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    menu->setAccessibleName(name.replace(QChar(1), QLatin1Char('&')));
}

} // namespace encodingmenu
