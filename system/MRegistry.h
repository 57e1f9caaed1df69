#pragma once

// TMRegistry carries out one configured operation on one registry value each
// time Execute() is called: read the value into a typed property, write a
// typed property to it, delete the value, or delete the whole key. Whether
// the key already existed is told through OnOld or OnNew.
//
// The whole configuration lives in its properties, so a caller sets them,
// calls Execute() and reads the result back. The component holds no registry
// handle between calls; the registry store does the reading and writing.

#include <QObject>
#include <QString>

#include <functional>

// A handler that receives the component that raised the event.
using TNotifyEvent = std::function<void(QObject *Sender)>;

enum class MRegistryRoot : quint8 {
    HKEYCURRENTUSER,
    HKEYCLASSESROOT,
    HKEYLOCALMACHINE,
    HKEYUSERS,
    HKEYCURRENTCONFIG,
    HKEYDYNDATA,
};

enum class MRegistryFonction : quint8 {
    ReadOrWrite,
    Read,
    Write,
    DeleteKey,
    DeleteValue,
};

enum class MRegistryType : quint8 {
    tString,
    tInt,
    tFloat,
    tBool,
};

class RegistryKey;

class TMRegistry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MRegistryRoot Root MEMBER Root)
    Q_PROPERTY(MRegistryFonction Fonction MEMBER Fonction)
    Q_PROPERTY(MRegistryType Type MEMBER Type)
    Q_PROPERTY(QString ValueName MEMBER ValueName)
    Q_PROPERTY(QString vString MEMBER vString)
    Q_PROPERTY(qint32 vInt MEMBER vInt)
    Q_PROPERTY(float vFloat MEMBER vFloat)
    Q_PROPERTY(bool vBool MEMBER vBool)
    Q_PROPERTY(QString Key MEMBER Key)

public:
    explicit TMRegistry(QObject *Owner = nullptr);

    // Performs the operation the properties describe. Throws RegistryError
    // ("Failed to get data for '%s'", "Invalid data type for '%s'", "Failed
    // to set data for '%s'") without firing an event.
    void Execute();

    TNotifyEvent OnNew;
    TNotifyEvent OnOld;
    MRegistryRoot Root = MRegistryRoot::HKEYCURRENTUSER;
    MRegistryType Type = MRegistryType::tString;
    MRegistryFonction Fonction = MRegistryFonction::ReadOrWrite;
    QString Key;
    QString ValueName;
    QString vString;
    qint32 vInt = 0;
    float vFloat = 0;
    bool vBool = false;

private:
    void readByType(const RegistryKey &key);
    void writeByType(const RegistryKey &key) const;
    void fire(const TNotifyEvent &event);
};
