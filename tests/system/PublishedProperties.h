#pragma once

// The names of the properties a component class publishes itself, in the
// order it declares them (those of its base classes left out).

#include <QMetaProperty>
#include <QObject>
#include <QStringList>

inline QStringList publishedProperties(const QObject &component)
{
    QStringList names;
    const QMetaObject *meta = component.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    return names;
}
