#include "MILAssociate.h"

#include "Error.h"
#include "RegistryStore.h"
#include "ShellNotify.h"

#include <QCoreApplication>
#include <optional>

namespace {

// The value beside a type's icon and command that holds what another
// program had registered there before.
const QString kSaved = QStringLiteral("Previous");

// HKEY_CLASSES_ROOT as the association works on it: every read opens the key
// for reading only, every change raises the registry error at once.
class ClassesRoot
{
public:
    bool exists(const QString &path) const { return m_registry.openKey(path, RegistryAccess::Read).has_value(); }

    // The string value, or nothing when the key or value is missing or holds
    // something else than text.
    std::optional<QString> text(const QString &path, const QString &name = {}) const
    {
        const std::optional<RegistryKey> key = m_registry.openKey(path, RegistryAccess::Read);
        const std::optional<RegistryValue> value = key ? key->queryValue(name) : std::nullopt;
        if (!value || (value->type != RegistryType::String && value->type != RegistryType::ExpandString))
            return std::nullopt;
        return QString::fromUtf8(value->data);
    }

    void setText(const QString &path, const QString &name, const QString &value) const
    {
        // Why the key could not be created shows when it cannot be opened.
        const RegistryResult created = m_registry.createKey(path);
        const std::optional<RegistryKey> key = m_registry.openKey(path, RegistryAccess::Full);
        const RegistryResult written = key ? key->setString(name, value) : created;
        if (!key || !written.ok())
            throw setDataError(name, written);
    }

    void removeValue(const QString &path, const QString &name) const
    {
        if (!text(path, name))
            return;
        const std::optional<RegistryKey> key = m_registry.openKey(path, RegistryAccess::Full);
        const RegistryResult removed = key ? key->deleteValue(name) : m_registry.writeAccess();
        if (!key || !removed.ok())
            throw setDataError(name, removed);
    }

    // Removes the key with everything below it.
    void removeTree(const QString &path) const
    {
        const std::optional<RegistryKey> key = m_registry.openKey(path, RegistryAccess::Read);
        if (!key)
            return;
        for (const QString &subkey : key->subkeyNames())
            removeTree(registrypath::join(path, subkey));
        const RegistryResult result = m_registry.deleteKey(path);
        if (!result.ok() && result.status != RegistryStatus::NotFound)
            throw refusedChange(QCoreApplication::translate("TMILAssociate", "Failed to delete key '%1'").arg(path),
                                result);
    }

private:
    Registry m_registry{RegistryRoot::ClassesRoot};
};

QString typeNameFor(const QString &extension)
{
    return (extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension) + QStringLiteral("file");
}

QString iconKey(const QString &type) { return registrypath::join(type, QStringLiteral("DefaultIcon")); }

QString commandKey(const QString &type, const QString &verb)
{
    return registrypath::join(type, QStringLiteral("shell\\%1\\command").arg(verb));
}

QString quickViewKey(const QString &type) { return registrypath::join(type, QStringLiteral("QuickView")); }

} // namespace

TMILAssociate::TMILAssociate(QObject *Owner)
    : QObject(Owner)
{}

void TMILAssociate::Associate(const QString &Extension)
{
    m_doubts.clear();
    const ClassesRoot classes;
    QString type = classes.text(Extension).value_or(QString());
    if (type.isEmpty())
        type = typeNameFor(Extension);
    classes.setText(Extension, QString(), type);

    const bool typeExisted = classes.exists(type);
    if (!typeExisted || classes.text(type).value_or(QString()).isEmpty())
        classes.setText(type, QString(), TypeName);

    const QString icon = IconPath + QLatin1Char(',') + QString::number(Icon);
    const QString command = commandKey(type, ShellCmd);
    if (typeExisted) {
        // Another program's icon and command are kept for Unassociate, once:
        // a second Associate finds its own values and saves nothing.
        const QString oldIcon = classes.text(iconKey(type)).value_or(QString());
        const QString oldCommand = classes.text(command).value_or(QString());
        const bool saved = classes.text(iconKey(type), kSaved) || classes.text(command, kSaved);
        if (!oldIcon.isEmpty() && !oldCommand.isEmpty() && !saved && (oldIcon != icon || oldCommand != Shell)) {
            classes.setText(iconKey(type), kSaved, oldIcon);
            classes.setText(command, kSaved, oldCommand);
        }
    }
    classes.setText(iconKey(type), QString(), icon);
    classes.setText(command, QString(), Shell);

    if (QuickView)
        classes.setText(quickViewKey(type), QString(), QStringLiteral("*"));
    else if (typeExisted)
        classes.removeTree(quickViewKey(type));
    if (ShowInNew)
        classes.setText(registrypath::join(Extension, QStringLiteral("ShellNew")), QStringLiteral("NullFile"),
                        QString());

    shellnotify::associationsChanged();
    // An association the desktop ignores is an error, not a success.
    m_doubts = shellnotify::verifyAssociation(Extension);
}

void TMILAssociate::Unassociate(const QString &Extension)
{
    const ClassesRoot classes;
    const QString type = classes.text(Extension).value_or(QString());
    if (!type.isEmpty() && classes.exists(type)) {
        const QString command = commandKey(type, ShellCmd);
        const std::optional<QString> savedIcon = classes.text(iconKey(type), kSaved);
        const std::optional<QString> savedCommand = classes.text(command, kSaved);
        if (savedIcon || savedCommand) {
            // Another program's registration was there first: it comes back.
            if (savedIcon) {
                classes.setText(iconKey(type), QString(), *savedIcon);
                classes.removeValue(iconKey(type), kSaved);
            }
            if (savedCommand) {
                classes.setText(command, QString(), *savedCommand);
                classes.removeValue(command, kSaved);
            }
        } else {
            // The registration is the program's own: the type's key (with its
            // icon, command and Quick View mark) and the extension's key (with
            // its New-menu entry) go.
            classes.removeTree(type);
            classes.removeTree(Extension);
        }
    }
    shellnotify::associationsChanged();
}
